// The save store's SQLite connection: records, the side table, settings, and the care of damaged files.
//
// Used by the writer thread only. Tables:
// - records (key, value, saved_at): one record per key.
// - unreadable (id, key, value, reason, kept_at): bytes that could not be read as a record, kept aside.
// - lost (key, reason): keys whose record could not be read when the file was salvaged or read; a read of
//   such a key fails (it is never absent) until the key is written again. Their readable bytes are in
//   `unreadable`.
// - settings (key, value): small integers.
//
// A damaged file (PRAGMA quick_check at open, or SQLITE_CORRUPT / SQLITE_NOTADB from any statement) is
// renamed aside with its -wal and -shm companions, every row that can still be read is copied into a
// new file under the old name, and one error line names the keys that were lost.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class SaveDatabase {
  public:
    SaveDatabase() = default;
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;
    ~SaveDatabase() { CloseNow(); }

    // Opens `file`, checks it and salvages it when it is damaged; when nothing can be opened the store
    // lives in memory. Problems go to `errors`, one line each.
    void Open(const std::filesystem::path& file, std::vector<std::string>& errors);

    // Each gives an empty text on success, else the error line. A statement that finds the file damaged
    // sets Damaged(); the caller then calls Recover and runs the statement again.
    std::string Write(const std::string& key, const std::string& text);
    std::string Aside(const std::string& key, const std::string& bytes, const std::string& reason);
    std::string Setting(const std::string& key, int64_t value);
    // The record of `key` into `out` (none when absent). A record that cannot be read is an error, and
    // what can be read of it is kept aside first.
    std::string Read(const std::string& key, std::optional<std::string>& out);
    // True also for a key whose record is lost (something is stored, it cannot be read).
    std::string Exists(const std::string& key, bool& out);
    std::string LoadSettings(std::map<std::string, int64_t>& out);
    // Syncs the log and copies it into the database file.
    std::string Checkpoint();

    bool Damaged() const { return damaged_; }
    // Lines about files kept aside while running statements, for the log.
    void MoveNotes(std::vector<std::string>& to);
    // Keeps the damaged file aside and salvages it into a new one (see the file comment).
    void Recover(const std::string& why, std::vector<std::string>& errors);

    void CloseNow();

  private:
    struct Salvaged;

    // Opens, checks (quick_check) and sets up `file`; SQLITE_CORRUPT when the check finds problems.
    // reason_ holds the reason of a failure.
    int Connect(const std::string& file);
    int Setup();
    void LoadLost();
    Salvaged SalvageCopy(const std::filesystem::path& copy);
    std::string StoreSalvaged(const Salvaged& s, const std::string& why, const std::filesystem::path& kept);
    // What can be read of `key` after its read failed, into the side table; false when it could not be kept.
    bool KeepAfterFailure(const std::string& key, const std::string& reason);
    // Copies the database files to a new name beside them; the name, or empty on failure.
    std::filesystem::path CopyFilesAside();
    std::filesystem::path FreeAsideName() const;

    std::string StepDone(sqlite3_stmt* stmt, const std::string& what);
    // Notes damage codes; the error text with SQLite's message.
    std::string Fail(int code);
    std::string LastError(int code) const;

    std::filesystem::path file_;
    bool damaged_ = false;
    bool inMemory_ = false;
    std::string reason_;
    // Keys of the table `lost`, with their reasons.
    std::map<std::string, std::string> lost_;
    // Keys whose read failed and whose bytes could not be kept aside: their next write copies the files
    // first.
    std::set<std::string> unkept_;
    std::vector<std::string> notes_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* exists_ = nullptr;
    sqlite3_stmt* aside_ = nullptr;
    sqlite3_stmt* setting_ = nullptr;
    sqlite3_stmt* settingsAll_ = nullptr;
    sqlite3_stmt* lose_ = nullptr;
    sqlite3_stmt* unlose_ = nullptr;
};

}  // namespace engine
