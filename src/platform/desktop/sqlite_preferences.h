#pragma once

#include <filesystem>
#include <memory>
#include <set>

#include "platform/memory_preferences.h"

struct sqlite3;

namespace QorLib {

/// The preferences in one SQLite file, read once when it is opened and written a frame at a time.
class SqlitePreferences final : public IPreferenceStore {
public:
    static constexpr const char* FileName = "preferences.db";

    /// Creates the folder and the file as needed; a damaged file is set aside under another name. Raises an error when
    /// the folder cannot be written or another copy of the game is using it.
    explicit SqlitePreferences(const std::filesystem::path& folder);
    ~SqlitePreferences() override;

    /// Made with the file and kept in it, so progress that is keyed by it survives a move to another machine.
    const std::string& DeviceId() const { return _deviceId; }

    std::optional<std::string> GetString(const std::string& key) override { return _cache.GetString(key); }
    std::optional<int> GetInt(const std::string& key) override { return _cache.GetInt(key); }
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    void Delete(const std::string& key) override;
    void Commit() override;

private:
    class FolderLock;

    void Open();
    void SetDamagedFileAside();
    void WriteUnsaved();

    std::filesystem::path _file;
    std::unique_ptr<FolderLock> _lock;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
    std::string _deviceId;
    MemoryPreferences _cache;
    std::set<std::string> _unsavedKeys;
    bool _isFailing = false;
};

}  // namespace QorLib
