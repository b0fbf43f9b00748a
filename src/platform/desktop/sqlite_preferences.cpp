/*
 * Keeps the preferences in memory and mirrors them in an SQLite database. Open reads the table
 * into _cache, which answers the getters. The setters and Delete change _cache and note the key in
 * _unsavedKeys, and Commit writes the noted keys in one transaction. After a failure the keys stay
 * noted, so the next Commit tries again. The folder lock is taken before the database opens and
 * released after it closes.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <cstring>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

namespace QorLib {
namespace {

namespace fs = std::filesystem;

constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL);
    CREATE TABLE IF NOT EXISTS device (id TEXT NOT NULL);
    INSERT INTO device SELECT lower(hex(randomblob(16))) WHERE NOT EXISTS (SELECT 1 FROM device);
    COMMIT;
)";

struct DatabaseError : std::runtime_error {
    // Message and code describe the connection's latest call, so the error must be made before
    // another call on it.
    explicit DatabaseError(sqlite3* database)
        : std::runtime_error(sqlite3_errmsg(database)), Code(sqlite3_errcode(database)) {}

    /// The plain error comes from tables that are not ours.
    bool MeansDamage() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT || Code == SQLITE_ERROR; }

    int Code;
};

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw DatabaseError(database);
}

class Statement {
public:
    // Binds the values to the question marks from left to right. SQLite numbers these from 1,
    // hence the increment before each use of _bound.
    template <class... Values>
    Statement(sqlite3* database, const char* sql, const Values&... values) : _database(database) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        // Owned before anything is bound, so the statement is finalized even when a Bind throws.
        _statement.reset(statement);
        (Bind(values), ...);
    }

    /// False when there is no further row.
    bool Step() {
        const int result = sqlite3_step(_statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw DatabaseError(_database);
        return result == SQLITE_ROW;
    }

    bool IsInt(int column) const { return sqlite3_column_type(_statement.get(), column) == SQLITE_INTEGER; }
    int Int(int column) const { return sqlite3_column_int(_statement.get(), column); }
    std::string Text(int column) const {
        // The text is fetched before its length, because fetching may convert the value and so
        // change the number of bytes. A NULL gives a null pointer.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : std::string();
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) throw DatabaseError(_database);
    }
    void Bind(int value) { Check(sqlite3_bind_int(_statement.get(), ++_bound, value)); }
    void Bind(const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string need not outlive this call.
        Check(sqlite3_bind_text64(_statement.get(), ++_bound, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> _statement{nullptr, sqlite3_finalize};
    int _bound = 0;
};

std::runtime_error Unwritable(const fs::path& folder, const std::string& cause) {
    return std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), cause));
}

}  // namespace

/// Keeps a second copy of the game out. The system lifts it when the process ends, however it ends.
class SqlitePreferences::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error) throw Unwritable(folder, error.message());
        // Asked separately, because the open below only reads and would succeed on a
        // write-protected folder.
        if (access(folder.c_str(), W_OK) != 0) throw Unwritable(folder, std::strerror(errno));
        // O_CLOEXEC keeps the descriptor from programs that the game starts, which would otherwise
        // hold the lock on after it ends.
        _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_descriptor < 0) throw Unwritable(folder, std::strerror(errno));
        if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // Closed by hand, as the destructor does not run when the constructor throws.
            close(_descriptor);
            throw std::runtime_error("another running copy of the game is using the data folder " + folder.string());
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(_descriptor); }

private:
    int _descriptor = -1;
};

SqlitePreferences::SqlitePreferences(const fs::path& folder)
    : _file(fs::absolute(folder) / FileName),
      _lock(std::make_unique<FolderLock>(folder)),
      _database(nullptr, sqlite3_close) {
    try {
        Open();
    } catch (const DatabaseError& error) {
        // Other errors, such as a full disk, say nothing against the data, so the file stays where
        // it is.
        if (!error.MeansDamage()) throw Unwritable(folder, error.what());
        SetDamagedFileAside();
        Open();
    }
}

SqlitePreferences::~SqlitePreferences() {  // NOLINT(bugprone-exception-escape): Commit catches the database's errors.
    Commit();
    if (_isFailing) std::fprintf(stderr, "ramvel: the latest progress could not be saved to %s\n", _file.c_str());
}

void SqlitePreferences::SetString(const std::string& key, const std::string& value) {
    _cache.SetString(key, value);
    _unsavedKeys.insert(key);
}

void SqlitePreferences::SetInt(const std::string& key, int value) {
    _cache.SetInt(key, value);
    _unsavedKeys.insert(key);
}

void SqlitePreferences::Delete(const std::string& key) {
    _cache.Delete(key);
    // The key is noted although it has left _cache: WriteUnsaved takes its absence there as the
    // order to delete the row.
    _unsavedKeys.insert(key);
}

void SqlitePreferences::Commit() {
    if (_unsavedKeys.empty()) return;
    try {
        WriteUnsaved();
        // Reached only once COMMIT has succeeded, so no change is forgotten before it is stored.
        _unsavedKeys.clear();
        _isFailing = false;
    } catch (const DatabaseError& error) {
        // The result is ignored: if BEGIN itself failed there is nothing to roll back.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        // Only the first of a run of failures is reported; a success in between allows a new
        // report.
        if (std::exchange(_isFailing, true)) return;
        std::fprintf(stderr, "ramvel: cannot save to %s (%s); will keep trying\n", _file.c_str(), error.what());
    }
}

void SqlitePreferences::Open() {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(_file.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. It must be closed, and the
    // error below reads its message from it.
    _database.reset(database);
    if (result != SQLITE_OK) throw DatabaseError(database);
    // SQLite puts off reading the file until it is needed, so one that is no database fails here
    // and not in sqlite3_open.
    Execute(database, Schema);

    Statement device(database, "SELECT id FROM device");
    if (device.Step()) _deviceId = device.Text(0);

    // A first Open that broke off halfway may have left rows of the damaged file here.
    _cache.Values.clear();
    for (Statement rows(database, "SELECT key, value FROM preferences"); rows.Step();) {
        if (rows.IsInt(1)) {
            _cache.SetInt(rows.Text(0), rows.Int(1));
        } else {
            _cache.SetString(rows.Text(0), rows.Text(1));
        }
    }
}

void SqlitePreferences::SetDamagedFileAside() {
    // Closing would fold the log into the damaged file. Whoever tries a rescue is better off with both as they are.
    sqlite3_db_config(_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Must close before the files are renamed. The failed Open's statements were finalized as the
    // error left it, so none keeps the connection open.
    _database.reset();

    const std::string file = _file.string();
    std::string keptAs = file + ".damaged";
    // Earlier rescues are not overwritten: the names run .damaged, .damaged2, .damaged3.
    for (int number = 2; fs::exists(keptAs); ++number) keptAs = fmt::format("{}.damaged{}", file, number);
    // The log moves along under the matching name, such as preferences.db.damaged-wal. Left
    // behind, it would lie beside the new database under the name that SQLite looks for.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(file + suffix)) fs::rename(file + suffix, keptAs + suffix);
    }
    fmt::print(stderr, "ramvel: the saved data is damaged; it is kept as {} and the game starts fresh\n", keptAs);
}

void SqlitePreferences::WriteUnsaved() {
    sqlite3* database = _database.get();
    Execute(database, "BEGIN IMMEDIATE");
    for (const std::string& key : _unsavedKeys) {
        const auto write = [&](const auto& value) {
            Statement(database, "INSERT OR REPLACE INTO preferences VALUES (?, ?)", key, value).Step();
        };
        if (const auto found = _cache.Values.find(key); found != _cache.Values.end()) {
            // The variant's type chooses the Bind overload, and with it the type stored in the
            // row.
            std::visit(write, found->second);
        } else {
            Statement(database, "DELETE FROM preferences WHERE key = ?", key).Step();
        }
    }
    Execute(database, "COMMIT");
}

}  // namespace QorLib
