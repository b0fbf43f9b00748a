/*
 * Drives SqlitePreferences against real folders on disk and checks what is left there after a
 * copy, a kill, a full disk, a damaged database and a refused opening. The tests mostly write
 * through one store and read back through another, because a value read from the same store need
 * not have reached the disk. A folder can be held by one store at a time, so each test closes the
 * first store before it opens the folder again, or else opens a copy.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <algorithm>
#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/folder_resources.h"
#include "support/temporary_folder.h"

namespace QorLib {
namespace {

namespace fs = std::filesystem;

// The fixture does not create "new/ramvel" under the temporary root, so the first store opened on
// it also has to make both levels.
class SavedPreferences : public testing::Test {
protected:
    // Returns the message of the refusal, or an empty string when the folder opens. A store that
    // does open is closed again within the try block, so a successful check does not hold the
    // folder.
    std::string OpeningError(const fs::path& path) {
        try {
            SqlitePreferences store(path);
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return "";
    }

    TemporaryFolder root;
    fs::path folder = root.Path() / "new/ramvel";
    fs::path file = folder / SqlitePreferences::FileName;
};

/// While it lives, no file can grow.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Keeps the hard limit as it was. Without privileges a process cannot raise that one
        // again, and the destructor could not restore the old state.
        const rlimit tiny{1024, _before.rlim_max};
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Once it is
        // ignored, the write just fails and the store gets to see the error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_before); }

private:
    rlimit _before{};
};

TEST_F(SavedPreferences, ValuesTypesAndTheDeviceIdTravelWithTheFolder) {
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end: 30 characters, the zero, 0xFF and two characters of three bytes make 38.
    const std::string awkward("'); DROP TABLE preferences; --\0\xFF坦克", 38);
    std::string deviceId;
    {
        SqlitePreferences store(folder);
        deviceId = store.DeviceId();
        store.SetString(awkward, awkward);
        store.SetString("digits", "12");
        store.SetString("empty", "");
        store.SetInt("number", INT_MIN);
        store.SetInt("gone", 1);
        store.Commit();
        // No commit follows, so the copy lacks "gone" only if closing the store writes what is
        // still pending.
        store.Delete("gone");
    }
    fs::copy(folder, root.Path() / "copy");
    SqlitePreferences store(root.Path() / "copy");
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("digits"), "12");
    EXPECT_EQ(store.GetInt("digits"), std::nullopt);
    EXPECT_EQ(store.GetString("empty"), "");
    EXPECT_EQ(store.GetInt("number"), INT_MIN);
    EXPECT_EQ(store.GetInt("gone"), std::nullopt);
    EXPECT_EQ(store.DeviceId(), deviceId);
    EXPECT_NE(SqlitePreferences(root.Path() / "other").DeviceId(), deviceId);
}

TEST_F(SavedPreferences, AKillLeavesWholeFramesOnly) {
    const auto writeUntilKilled = [&](int microseconds) {
        SqlitePreferences store(folder);
        for (int frame = 0;; ++frame) {
            for (const char* key : {"a", "b", "c"}) store.SetInt(key, frame);
            store.Commit();
            // Armed only after the first commit, so even the shortest delay leaves a whole frame
            // to find.
            if (frame == 0) ualarm(microseconds, 0);
        }
    };
    for (const int microseconds : {100, 700, 1900, 4300, 9100}) {
        // The endless loop runs in a child process, so the signal ends the child alone and its
        // hold on the folder goes with it.
        EXPECT_EXIT(writeUntilKilled(microseconds), testing::KilledBySignal(SIGALRM), "");
        SqlitePreferences store(folder);
        EXPECT_TRUE(store.GetInt("a"));
        // Had a kill split a frame, "a" could stand at 12 while "b" was still at 11.
        EXPECT_EQ(store.GetInt("a"), store.GetInt("b"));
        EXPECT_EQ(store.GetInt("a"), store.GetInt("c"));
    }
}

TEST_F(SavedPreferences, AFailedWriteIsReportedOnceAndTriedAgain) {
    SqlitePreferences store(folder);
    store.SetInt("gold", 500);
    testing::internal::CaptureStderr();
    {
        const FullDisk full;
        store.Commit();
        store.Commit();
    }
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(report, '\n'), 1) << report;
    EXPECT_EQ(store.GetInt("gold"), 500);

    // Nothing was set since the failure, so this commit has to write the value that the failed
    // ones kept.
    store.Commit();
    fs::copy(folder, root.Path() / "copy");
    EXPECT_EQ(SqlitePreferences(root.Path() / "copy").GetInt("gold"), 500);
}

TEST_F(SavedPreferences, EveryDamagedFileIsKeptAndTheGameStartsFresh) {
    // The temporary store closes at the end of the statement, so the file is complete before it is
    // read.
    SqlitePreferences(folder).SetInt("gold", 500);
    FolderResources files(folder);
    const std::string whole = files.Read(SqlitePreferences::FileName);
    // The second case keeps the first 4096 bytes, SQLite's header among them, so the damage shows
    // only further in.
    const std::pair<std::string, std::string> cases[] = {
        {"This is a letter to my aunt, and no database at all.", "preferences.db.damaged"},
        {whole.substr(0, 4096) + std::string(whole.size() - 4096, '?'), "preferences.db.damaged2"},
    };
    for (const auto& [bytes, keptAs] : cases) {
        std::ofstream(file, std::ios::binary) << bytes;
        testing::internal::CaptureStderr();
        EXPECT_EQ(SqlitePreferences(folder).GetInt("gold"), std::nullopt);
        EXPECT_NE(testing::internal::GetCapturedStderr().find(keptAs), std::string::npos);
    }
    // Looked at after both rounds, to show that the second damaged file did not replace the first.
    for (const auto& [bytes, keptAs] : cases) EXPECT_EQ(files.TryRead(keptAs), bytes);
}

TEST_F(SavedPreferences, AFolderThatIsHeldOrCannotBeWrittenIsRefused) {
    {
        const SqlitePreferences running(folder);
        EXPECT_TRUE(OpeningError(folder).starts_with("another running copy"));
    }
    EXPECT_EQ(OpeningError(folder), "");
    EXPECT_TRUE(OpeningError(file / "below-a-file").starts_with("cannot write to the data folder"));
    EXPECT_TRUE(OpeningError("/proc").starts_with("cannot write to the data folder"));
}

}  // namespace
}  // namespace QorLib
