// The save store's SQLite connection, its check at open and the salvage of damaged files.
#include "engine/save/SaveDatabase.h"

#include <chrono>
#include <system_error>

#include "engine/save/SaveSalvage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// `+=` appends to the last path element without a separator, unlike `/=`: "save.db" with "-wal"
// gives "save.db-wal", the name under which SQLite keeps the log of that database.
fs::path WithSuffix(const fs::path& file, const char* suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

bool NonEmptyFile(const fs::path& file) {
    std::error_code ec;
    // On failure fs::file_size returns the largest uintmax_t, which would pass the `> 0` test; the
    // final `!ec` turns that case into false.
    return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0 && !ec;
}

// An integer cell becomes its decimal text, so 42 reads as "42"; columns that should hold text or
// bytes can be stored again whichever type came back.
std::string Text(const SaveSalvage::Cell& c) {
    if (const auto* s = std::get_if<std::string>(&c)) return *s;
    return std::to_string(std::get<int64_t>(c));
}

// Anything but an integer counts as 0, so a row with an unusable time is still stored and meets
// the NOT NULL of its column.
int64_t Number(const SaveSalvage::Cell& c) {
    if (const auto* n = std::get_if<int64_t>(&c)) return *n;
    return 0;
}

void BindText(sqlite3_stmt* st, int i, const std::string& s) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so callers may pass
    // temporaries such as Text(row[0]).
    sqlite3_bind_text(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

void BindBlob(sqlite3_stmt* st, int i, const std::string& s) {
    // An empty string binds as a zero-length blob and not as NULL, because data() is never null;
    // the NOT NULL value columns accept it.
    sqlite3_bind_blob(st, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// Runs a statement that gives no rows; SQLITE_DONE or the failing code.
int StepOnce(sqlite3_stmt* st) {
    // The code is kept before the reset, which readies the statement for its next use; clearing
    // the bindings keeps old values out of that use.
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc;
}

// Up to `limit` quoted names, then how many more.
std::string NameList(const std::vector<std::string>& names, size_t limit = 8) {
    std::string out;
    // Ten names with the limit 8 give eight quoted names joined by commas, then " and 2 more".
    for (size_t i = 0; i < names.size() && i < limit; ++i) out += (i ? ", \"" : "\"") + names[i] + "\"";
    if (names.size() > limit) out += " and " + std::to_string(names.size() - limit) + " more";
    return out;
}

std::string Shorten(std::string text, size_t limit = 120) {
    // The limit counts bytes and leaves out the dots: a text of 130 bytes becomes its first 120
    // plus "...".
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

}  // namespace

// What SalvageCopy got out of a damaged store, one result per table. It holds the data itself, so
// the damaged database is closed again before the new one is opened and StoreSalvaged fills it.
struct SaveDatabase::Salvaged {
    SaveSalvage::Rows records, aside, settings, lost;
};

// Ends in one of three ways: the file is opened, a damaged file is salvaged through Recover, or a
// store in memory takes over after any other failure. The looks at the empty file and at the log
// come before Connect, because opening may already change both. Problems are told through
// `errors`; nothing is returned.
void SaveDatabase::Open(const fs::path& file, std::vector<std::string>& errors) {
    file_ = file;
    inMemory_ = false;
    lost_.clear();
    unkept_.clear();
    const fs::path wal = WithSuffix(file, "-wal");
    std::error_code ec;
    // SQLite takes an empty file for a new database; ours never stay empty once made.
    if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec && !NonEmptyFile(wal))
        errors.push_back("Save store: " + file.string() +
                         " is empty (0 bytes): any records it held are gone; starting a new store");
    // SQLite replays a log up to its first invalid frame and drops the rest without an error, so
    // damage must be looked for beforehand. The copy is made now because a later checkpoint could
    // overwrite the log. Opening then goes on with whatever SQLite accepts.
    const std::string walProblem = SaveSalvage::CheckWal(wal);
    if (!walProblem.empty()) {
        const fs::path kept = CopyFilesAside();
        errors.push_back("Save store: the write-ahead log of " + file.string() + " is damaged (" +
                         walProblem + "); " +
                         (kept.empty() ? "it could not be copied aside" : "kept as " + kept.string()) +
                         "; the records saved last before the damage may be lost");
    }
    int code = Connect(file.string());
    if (code == SQLITE_OK) {
        LoadLost();
        return;
    }
    // Connect also gives SQLITE_CORRUPT when the check of the content fails, so both kinds of
    // damage arrive here. Other codes, such as a missing permission, say nothing against the file,
    // which then stays where it is.
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
        Recover(reason_, errors);
        return;
    }
    const std::string why = reason_;
    // A failed Connect can leave a handle and some prepared statements behind; they must be
    // released before the next Connect overwrites the pointers.
    CloseNow();
    errors.push_back("Save store: cannot open " + file.string() + " (" + why +
                     "); progress of this session is kept in memory only");
    inMemory_ = true;
    Connect(":memory:");
}

// Opens, checks and sets up one database, giving SQLITE_OK or a code with its text in `reason_`.
// It overwrites `db_` without closing it, so CloseNow has to come first when a connection exists.
// After a failure the handle stays for the caller to close.
int SaveDatabase::Connect(const std::string& file) {
    damaged_ = false;
    // SQLITE_OPEN_NOMUTEX leaves out the connection's own lock: one thread at a time may use it
    // and its statements.
    int rc = sqlite3_open_v2(file.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        reason_ = LastError(rc);
        return rc;
    }
    // With plain codes, comparisons against SQLITE_CORRUPT catch its variants too:
    // SQLITE_CORRUPT_INDEX is 779, and its low byte 11 is what comes back here.
    sqlite3_extended_result_codes(db_, 0);
    // Waits up to 5000 ms for a lock held by another connection before giving SQLITE_BUSY.
    sqlite3_busy_timeout(db_, 5000);
    int code = SQLITE_OK;
    // The check precedes Setup because Setup switches the journal mode and may create tables,
    // which would write into a damaged file.
    const std::string check = SaveSalvage::QuickCheck(db_, code);
    if (code != SQLITE_OK) {
        reason_ = LastError(code);
        return code;
    }
    // The check itself ran without an SQLite error, so its findings supply the reason, and the
    // code is chosen to send Open into Recover.
    if (check != "ok") {
        reason_ = "quick_check: " + Shorten(check);
        return SQLITE_CORRUPT;
    }
    rc = Setup();
    if (rc != SQLITE_OK) reason_ = LastError(rc);
    return rc;
}

// Creates the tables a store lacks and compiles the statements the other methods reuse. On failure
// the statements prepared so far remain set, and CloseNow finalizes them.
int SaveDatabase::Setup() {
    // `unreadable` may hold several rows for a key, while `lost` holds one reason per key. In WAL
    // mode, synchronous NORMAL can lose the last commits in a power cut but does not corrupt the
    // database.
    const char* setup =
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL,"
        " saved_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS unreadable (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL,"
        " value BLOB NOT NULL, reason TEXT NOT NULL, kept_at INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS lost (key TEXT PRIMARY KEY NOT NULL, reason TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);";
    // The tables must exist first: sqlite3_prepare_v2 resolves table and column names when it
    // compiles.
    int rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    // `aside_` inserts nothing when the same key and bytes are already kept, yet still ends with
    // SQLITE_DONE, so repeating a failed read adds no duplicates. The upserts replace the row of
    // an existing key.
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert_,
         "INSERT INTO records (key, value, saved_at) VALUES (?1, ?2, ?3) ON CONFLICT(key) DO UPDATE SET"
         " value = excluded.value, saved_at = excluded.saved_at"},
        {&select_, "SELECT value FROM records WHERE key = ?1"},
        {&exists_, "SELECT 1 FROM records WHERE key = ?1"},
        {&aside_,
         "INSERT INTO unreadable (key, value, reason, kept_at) SELECT ?1, ?2, ?3, ?4 WHERE NOT EXISTS"
         " (SELECT 1 FROM unreadable WHERE key = ?1 AND value = ?2)"},
        {&setting_,
         "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET"
         " value = excluded.value"},
        {&settingsAll_, "SELECT key, value FROM settings"},
        {&lose_,
         "INSERT INTO lost (key, reason) VALUES (?1, ?2) ON CONFLICT(key) DO UPDATE SET"
         " reason = excluded.reason"},
        {&unlose_, "DELETE FROM lost WHERE key = ?1"},
    };
    for (auto& [stmt, sql] : statements)
        if ((rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr)) != SQLITE_OK) return rc;
    return SQLITE_OK;
}

// Mirrors the `lost` table in `lost_`, which Read, Write and Exists consult without a query.
// Clearing first drops the entries of a store that Recover has replaced.
void SaveDatabase::LoadLost() {
    lost_.clear();
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, reason FROM lost", -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(st, 0);
            const unsigned char* r = sqlite3_column_text(st, 1);
            if (k) lost_[reinterpret_cast<const char*>(k)] = r ? reinterpret_cast<const char*>(r) : "";
        }
    }
    sqlite3_finalize(st);
}

// Replaces a damaged store in a fixed order: close, move the files aside, salvage from the moved
// file, open a new store under the old name, then fill it. Any change of this order could make the
// new store meet the old file or log.
void SaveDatabase::Recover(const std::string& why, std::vector<std::string>& errors) {
    if (inMemory_) {
        // Nothing to keep aside: the session's records are in this connection only.
        damaged_ = false;
        errors.push_back("Save store: the in-memory store failed (" + why + ")");
        return;
    }
    // Closing must not write the damaged log into the damaged file.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseNow();
    const std::string head = "Save store: " + file_.string() + " is damaged (" + Shorten(why, 80) + "); ";
    // The name is chosen once, so the database, its log and the messages all refer to the same
    // kept file.
    const fs::path kept = FreeAsideName();
    std::error_code ec;
    // The database moves first: if that fails, its log is still beside it and the pair remains
    // together.
    fs::rename(file_, kept, ec);
    if (ec) {
        errors.push_back(head + "it cannot be moved aside (" + ec.message() +
                         "); progress of this session is kept in memory only");
        inMemory_ = true;
        Connect(":memory:");
        return;
    }
    // SQLite finds a log by the database's name. Moving it along keeps its commits with the kept
    // file and keeps the new store from meeting a log that is not its own.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(WithSuffix(file_, suffix), ignored))
            fs::rename(WithSuffix(file_, suffix), WithSuffix(kept, suffix), ignored);
    }
    Salvaged salvaged = SalvageCopy(kept);
    std::string line = head + "kept as " + kept.string() + "; ";
    if (Connect(file_.string()) != SQLITE_OK) {
        const std::string reason = reason_;
        CloseNow();
        line +=
            "a new store cannot be made (" + reason + "), this session's progress is kept in memory only; ";
        inMemory_ = true;
        Connect(":memory:");
    }
    // The salvaged rows go into whichever connection is open now, so even the store in memory
    // starts with the records that could be read.
    errors.push_back(line + StoreSalvaged(salvaged, why, kept));
    LoadLost();
}

// Reads the four tables of the moved file into memory and closes it again. A failure to open is
// passed on in `records.error` and not thrown.
SaveDatabase::Salvaged SaveDatabase::SalvageCopy(const fs::path& kept) {
    Salvaged s;
    // A working copy: reading a database may write its log index, and the kept files stay as they were.
    const fs::path work = WithSuffix(file_, ".salvage");
    auto removeWork = [&] {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(WithSuffix(work, suffix), ignored);
    };
    // Removes leftovers of an interrupted salvage; fs::copy_file without an overwrite option fails
    // when its target exists.
    removeWork();
    std::error_code ec;
    fs::copy_file(kept, work, ec);
    // The log is copied as well because it may hold commits the main file lacks. The "-shm" file
    // is not needed: SQLite rebuilds that index from the log.
    if (!ec && fs::exists(WithSuffix(kept, "-wal"), ec))
        fs::copy_file(WithSuffix(kept, "-wal"), WithSuffix(work, "-wal"), ec);
    // Without room for a copy, the kept file is read as it is, read-only.
    const bool copied = !ec;
    // A failure on either file discards both, so a database copied without its log is never read.
    if (!copied) removeWork();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(copied ? work.c_str() : kept.c_str(), &db,
                             (copied ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 0);
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        s.records = SaveSalvage::ReadTable(db, "records", "key, value, saved_at", "key", "value");
        s.aside = SaveSalvage::ReadTable(db, "unreadable", "key, value, reason, kept_at", "", "value");
        s.settings = SaveSalvage::ReadTable(db, "settings", "key, value", "key", "value");
        s.lost = SaveSalvage::ReadTable(db, "lost", "key, reason", "key", "reason");
    } else {
        // sqlite3_errstr needs no connection, so it works even when the open gave no handle.
        s.records.error = sqlite3_errstr(rc);
    }
    // A failed open may still hand out a handle, and closing null does nothing. The files are
    // removed after the close, when SQLite no longer holds them.
    sqlite3_close(db);
    removeWork();
    return s;
}

// Writes the salvaged rows into the open store as one transaction and gives the end of the message
// for Recover. After any failure everything is rolled back and the text says so; the moved file
// still holds the data.
std::string SaveDatabase::StoreSalvaged(const Salvaged& s, const std::string& why, const fs::path& kept) {
    const std::string lostReason = "not readable in " + kept.filename().string();
    const int64_t now = UnixSeconds();
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* put = nullptr;
    sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT INTO records (key, value, saved_at) VALUES (?1, ?2, ?3)", -1, &insert,
                       nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &put,
                       nullptr);
    std::string failure;
    // Keeps the first failure, the likeliest cause of later ones. The loops run on regardless, and
    // the test before COMMIT decides.
    auto check = [&](int rc) {
        if (rc != SQLITE_DONE && failure.empty()) failure = LastError(rc);
    };
    auto keepAside = [&](const std::string& key, const std::string& bytes, const std::string& reason,
                         int64_t at) {
        BindText(aside_, 1, key);
        BindBlob(aside_, 2, bytes);
        BindText(aside_, 3, reason);
        sqlite3_bind_int64(aside_, 4, at);
        check(StepOnce(aside_));
    };
    // Bytes kept aside by the old store move over with their own reason and time.
    for (const auto& row : s.aside.rows)
        if (row.size() == 4) keepAside(Text(row[0]), Text(row[1]), Text(row[2]), Number(row[3]));

    // The newest row of a key wins; older copies (an index that lost a key lets it be stored twice) go aside.
    std::map<std::string, size_t> newest;
    // A later row overwrites the index of an earlier one: with the same key at rows 0 and 3, the
    // map ends at 3, so row 0 goes aside and row 3 is inserted.
    for (size_t i = 0; i < s.records.rows.size(); ++i)
        if (s.records.rows[i].size() == 3) newest[Text(s.records.rows[i][0])] = i;
    for (size_t i = 0; i < s.records.rows.size(); ++i) {
        const auto& row = s.records.rows[i];
        if (row.size() != 3) continue;
        const std::string key = Text(row[0]);
        if (newest[key] != i) {
            keepAside(key, Text(row[1]), "an older copy of a key stored twice in " + kept.filename().string(),
                      now);
            continue;
        }
        // One row per key gets here, so a plain INSERT meets no conflict in an empty table.
        BindText(insert, 1, key);
        BindBlob(insert, 2, Text(row[1]));
        sqlite3_bind_int64(insert, 3, Number(row[2]));
        check(StepOnce(insert));
    }
    auto markLost = [&](const std::string& key, const std::string& reason) {
        BindText(lose_, 1, key);
        BindText(lose_, 2, reason);
        check(StepOnce(lose_));
    };
    // Old loss marks carry over unless the key has a readable record now, which would contradict
    // the mark.
    for (const auto& row : s.lost.rows)
        if (row.size() == 2 && !newest.contains(Text(row[0]))) markLost(Text(row[0]), Text(row[1]));
    std::vector<std::string> lostKeys;
    // A key that also has a whole row is not lost. For the others the partial bytes go aside and
    // the key is marked, so later reads report a loss instead of a missing record.
    for (const auto& [key, bytes] : s.records.lost) {
        if (newest.contains(key)) continue;
        keepAside(key, bytes, lostReason, now);
        markLost(key, lostReason);
        lostKeys.push_back(key);
    }
    for (const auto& row : s.settings.rows) {
        if (row.size() != 2) continue;
        BindText(put, 1, Text(row[0]));
        sqlite3_bind_int64(put, 2, Number(row[1]));
        check(StepOnce(put));
    }
    sqlite3_finalize(insert);
    sqlite3_finalize(put);
    // COMMIT can fail as well, for example on a full disk, and then takes the same way out as a
    // failed statement.
    if (failure.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        failure = sqlite3_errmsg(db_);
    if (!failure.empty()) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return "the records read from it could not be stored (" + failure + "); they stay in the kept file";
    }

    std::string summary;
    // Counts distinct keys, not rows. With 10 keys read and 2 lost the text says "10 of 12", or
    // "10 of 12 or more" when some lost rows had no readable key.
    const size_t read = newest.size();
    if (!s.records.error.empty()) {
        summary = "no record could be read (" + Shorten(s.records.error, 80) + "); a new store starts empty";
    } else if (lostKeys.empty() && !s.records.unknownLost) {
        summary = "all " + std::to_string(read) + " records were copied into a new store";
    } else {
        summary = std::to_string(read) + " of " + std::to_string(read + lostKeys.size()) +
                  (s.records.unknownLost ? " or more" : "") + " records were copied into a new store";
        if (!lostKeys.empty())
            summary += "; lost (what could be read of them is kept aside): " + NameList(lostKeys);
        if (s.records.unknownLost) summary += "; some unreadable records could not be named";
    }
    std::vector<std::string> lostSettings;
    for (const auto& [key, bytes] : s.settings.lost) lostSettings.push_back(key);
    if (!lostSettings.empty()) summary += "; settings lost: " + NameList(lostSettings, 4);
    if (s.settings.unknownLost || s.aside.unknownLost)
        summary += "; some settings or kept-aside bytes are lost";
    return summary;
}

// Stores the record under `key`, replacing an earlier one, and gives an empty string on success or
// the error text.
std::string SaveDatabase::Write(const std::string& key, const std::string& text) {
    // The key is here because a read failed and its bytes could not be put aside, so the database
    // file may hold their last copy. That file is copied before the row is overwritten; erasing
    // the key makes this happen once per such failure.
    if (unkept_.erase(key)) {
        const fs::path copy = CopyFilesAside();
        notes_.push_back("Save store: \"" + key + "\" could not be read nor kept aside; " +
                         (copy.empty()
                              ? "the database could not be copied either, writing it anyway"
                              : "the database was copied to " + copy.string() + " before writing it"));
    }
    // For a lost key the new record and the removal of its mark must take effect together, hence
    // the transaction. An ordinary write is a single statement and commits by itself.
    const bool wasLost = lost_.contains(key);
    if (wasLost) sqlite3_exec(db_, "BEGIN", nullptr, nullptr, nullptr);
    // SQLITE_STATIC means no copy is made: `key` and `text` must stay unchanged until StepDone has
    // cleared the bindings.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_blob(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    sqlite3_bind_int64(upsert_, 3, UnixSeconds());
    std::string error = StepDone(upsert_, "write of \"" + key + "\"");
    if (wasLost) {
        // The kept-aside bytes stay; the key reads as its new record from now on.
        if (error.empty()) {
            BindText(unlose_, 1, key);
            error = StepDone(unlose_, "write of \"" + key + "\"");
        }
        if (error.empty() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            error = "Save store: write of \"" + key + "\" failed: " + Fail(sqlite3_errcode(db_));
        if (!error.empty()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        // The map changes after the commit succeeded, so it keeps agreeing with the table when the
        // write is rolled back.
        if (error.empty()) lost_.erase(key);
    }
    return error;
}

// Keeps bytes together with a reason, beside the records and without touching the record of that
// key. Repeating the same key and bytes succeeds without adding a row.
std::string SaveDatabase::Aside(const std::string& key, const std::string& bytes, const std::string& reason) {
    sqlite3_bind_text(aside_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_blob(aside_, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    sqlite3_bind_text(aside_, 3, reason.data(), static_cast<int>(reason.size()), SQLITE_STATIC);
    sqlite3_bind_int64(aside_, 4, UnixSeconds());
    return StepDone(aside_, "keeping aside \"" + key + "\"");
}

std::string SaveDatabase::Setting(const std::string& key, int64_t value) {
    sqlite3_bind_text(setting_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int64(setting_, 2, value);
    return StepDone(setting_, "setting \"" + key + "\"");
}

// A found record sets `out`; an absent one resets it without an error; a key marked as lost resets
// it and gives an error, so a caller can tell loss from absence. When the query itself fails,
// `out` keeps what the caller passed in.
std::string SaveDatabase::Read(const std::string& key, std::optional<std::string>& out) {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(select_);
    std::string error;
    if (rc == SQLITE_ROW) {
        const void* data = sqlite3_column_blob(select_, 0);
        int size = sqlite3_column_bytes(select_, 0);
        // SQLite gives a null pointer for a zero-length blob; such a record reads as an empty
        // string, not as absent.
        out = data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    } else if (rc == SQLITE_DONE) {
        out.reset();
        auto it = lost_.find(key);
        if (it != lost_.end())
            error = "Save store: \"" + key + "\" cannot be read (" + it->second +
                    "); what could be read of it is kept aside";
    } else {
        error = Fail(rc);
    }
    // Ends the query before KeepAfterFailure uses the same connection; the error text was already
    // taken, since further calls replace it.
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // A damaged file is salvaged by the caller, which reads again; any other failure keeps what it can.
        if (!damaged_ && !KeepAfterFailure(key, error)) unkept_.insert(key);
        error = "Save store: read of \"" + key + "\" failed: " + error;
    }
    return error;
}

// Saves what can still be read of a record whose read failed and marks the key as lost. True means
// both rows were stored; after false, Read puts the key in `unkept_` and Write copies the database
// first. Even with no bytes recovered a row is kept, recording the reason.
bool SaveDatabase::KeepAfterFailure(const std::string& key, const std::string& reason) {
    std::string bytes;
    sqlite3_stmt* st = nullptr;
    // The rows themselves, past the key index; then the row the index names, as far as it reads.
    if (sqlite3_prepare_v2(db_, "SELECT value FROM records NOT INDEXED WHERE key = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
        BindText(st, 1, key);
        if (sqlite3_step(st) == SQLITE_ROW) {
            const void* data = sqlite3_column_blob(st, 0);
            if (data)
                bytes.assign(static_cast<const char*>(data),
                             static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        } else {
            // Releases the first query before its variable is reused; the finalize at the end then
            // covers either one, and null too.
            sqlite3_finalize(st);
            st = nullptr;
            // The index on `key` also holds the rowid, so this query can find the row without
            // reading its damaged content.
            if (sqlite3_prepare_v2(db_, "SELECT rowid FROM records WHERE key = ?1", -1, &st, nullptr) ==
                SQLITE_OK) {
                BindText(st, 1, key);
                if (sqlite3_step(st) == SQLITE_ROW)
                    bytes = SaveSalvage::ReadablePrefix(db_, "records", "value", sqlite3_column_int64(st, 0));
            }
        }
    }
    sqlite3_finalize(st);
    const std::string why = "read failed: " + Shorten(reason);
    BindText(aside_, 1, key);
    BindBlob(aside_, 2, bytes);
    BindText(aside_, 3, why);
    sqlite3_bind_int64(aside_, 4, UnixSeconds());
    if (StepOnce(aside_) != SQLITE_DONE) return false;
    BindText(lose_, 1, key);
    BindText(lose_, 2, why);
    if (StepOnce(lose_) != SQLITE_DONE) return false;
    lost_[key] = why;
    return true;
}

std::string SaveDatabase::Exists(const std::string& key, bool& out) {
    sqlite3_bind_text(exists_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    int rc = sqlite3_step(exists_);
    std::string error;
    // A lost key counts as existing although `records` has no row for it, so a caller does not
    // take it for one never saved. A failed lookup gives false together with an error.
    out = rc == SQLITE_ROW || (rc == SQLITE_DONE && lost_.contains(key));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        error = "Save store: lookup of \"" + key + "\" failed: " + Fail(rc);
    sqlite3_reset(exists_);
    sqlite3_clear_bindings(exists_);
    return error;
}

// Adds to `out` without clearing it: stored values replace those of the same key, others stay.
// Rows read before a failure remain in it.
std::string SaveDatabase::LoadSettings(std::map<std::string, int64_t>& out) {
    int rc;
    while ((rc = sqlite3_step(settingsAll_)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(settingsAll_, 0);
        int size = sqlite3_column_bytes(settingsAll_, 0);
        if (k)
            out[std::string(reinterpret_cast<const char*>(k), static_cast<size_t>(size))] =
                sqlite3_column_int64(settingsAll_, 1);
    }
    std::string error;
    if (rc != SQLITE_DONE) error = "Save store: reading the settings failed: " + Fail(rc);
    sqlite3_reset(settingsAll_);
    return error;
}

std::string SaveDatabase::Checkpoint() {
    // PASSIVE moves as much of the log as it can without waiting for readers or writers.
    // SQLITE_BUSY is therefore no failure: the rest stays in the log for a later checkpoint.
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) return "Save store: checkpoint failed: " + Fail(rc);
    return {};
}

// Hands over the notes Write has gathered, appended to `to`; clearing the list means each is
// delivered once.
void SaveDatabase::MoveNotes(std::vector<std::string>& to) {
    for (auto& n : notes_) to.push_back(std::move(n));
    notes_.clear();
}

// Finalizes the statements first, because sqlite3_close refuses with SQLITE_BUSY while one is
// left. Pointers become null, so a repeated call does nothing and Connect can start afresh.
void SaveDatabase::CloseNow() {
    for (sqlite3_stmt** s :
         {&upsert_, &select_, &exists_, &aside_, &setting_, &settingsAll_, &lose_, &unlose_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

// Copies the store and leaves the original in place, where Recover moves it. An empty path means
// the main file could not be copied; the log and its index are copied when possible, and their
// failure is not reported.
fs::path SaveDatabase::CopyFilesAside() {
    const fs::path copy = FreeAsideName();
    std::error_code ec;
    fs::copy_file(file_, copy, ec);
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(WithSuffix(file_, suffix), ignored))
            fs::copy_file(WithSuffix(file_, suffix), WithSuffix(copy, suffix), ignored);
    }
    return copy;
}

fs::path SaveDatabase::FreeAsideName() const {
    const fs::path base = WithSuffix(file_, (".damaged-" + std::to_string(UnixSeconds())).c_str());
    fs::path name = base;
    std::error_code ec;
    // The counter is added to `base`, not to the last try: "save.db.damaged-1700000000" is
    // followed by "-2" and "-3" variants, never "-2-3". It matters when two copies fall in the
    // same second.
    for (int n = 2; fs::exists(name, ec); ++n) name = WithSuffix(base, ("-" + std::to_string(n)).c_str());
    return name;
}

// Runs a prepared statement like StepOnce, but gives a message for the player's log of errors and
// notes damage through Fail. A returned row also counts as a failure.
std::string SaveDatabase::StepDone(sqlite3_stmt* stmt, const std::string& what) {
    int rc = sqlite3_step(stmt);
    std::string error;
    if (rc != SQLITE_DONE) error = "Save store: " + what + " failed: " + Fail(rc);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return error;
}

// Besides building the text it raises `damaged_` for codes that mean a broken file; Read then
// leaves the record to the salvage. Connect lowers the flag again.
std::string SaveDatabase::Fail(int code) {
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) damaged_ = true;
    return LastError(code);
}

// Joins the general text of the code with the connection's own message when they differ, as in
// "constraint failed: UNIQUE constraint failed: records.key". Without a connection the general
// text stands alone.
std::string SaveDatabase::LastError(int code) const {
    std::string text = sqlite3_errstr(code);
    if (db_) {
        const char* msg = sqlite3_errmsg(db_);
        if (msg && text != msg) text += std::string(": ") + msg;
    }
    return text;
}

}  // namespace engine
