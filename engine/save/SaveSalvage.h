// Reading what is left of a damaged save database, and checking a write-ahead log before it is used.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// Used by the save store's writer thread only. Every function works on a connection it is given and
// never writes through it.
class SaveSalvage {
  public:
    using Cell = std::variant<int64_t, std::string>;

    // The rows of one table that could be read, in rowid order, with their columns as named.
    struct Rows {
        std::vector<std::vector<Cell>> rows;
        // Keys (from the key index) whose row could not be read, with the bytes of `bytesColumn` that
        // could still be read.
        std::vector<std::pair<std::string, std::string>> lost;
        // Some rows could not be read and their keys are unknown.
        bool unknownLost = false;
        // The table could not be read at all (its schema or its root is gone): the reason.
        std::string error;
    };

    // Reads every row of `table` that can still be read: a scan in rowid order, then one probe per rowid
    // the scan could not reach, then the key index (forwards and backwards) to name what stays unread.
    // `columns` is a comma list; `keyColumn` (may be empty) has a unique index; `bytesColumn` names the
    // column whose readable prefix is kept for a lost row.
    static Rows ReadTable(sqlite3* db, const std::string& table, const std::string& columns,
                          const std::string& keyColumn, const std::string& bytesColumn);

    // The bytes of one column of one row that can be read, from the start up to the first damaged page.
    static std::string ReadablePrefix(sqlite3* db, const std::string& table, const std::string& column,
                                      int64_t rowid);

    // "ok", or the problems `PRAGMA quick_check` finds (joined), or the reason it could not run.
    static std::string QuickCheck(sqlite3* db, int& code);

    // Checks the write-ahead log `wal` the way SQLite reads it: a file whose header is broken, or whose
    // chain of frames breaks before a committed frame of the same log, holds writes SQLite would drop.
    // Empty when the log is whole (or absent or empty); otherwise what is wrong.
    static std::string CheckWal(const std::filesystem::path& wal);
};

}  // namespace engine
