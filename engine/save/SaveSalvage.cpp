// Salvage of damaged save databases: row-by-row reads that step over damaged pages, and the log check.
#include "engine/save/SaveSalvage.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <system_error>

namespace engine {

namespace {

// Rowids probed one by one past the last one known; bounds the work on a file whose numbers are gone.
constexpr int64_t kProbeBeyondKnown = 4096;
// Counts lookups, not rowids: rows the scan already delivered are skipped without being counted.
// It keeps the probing finite when a damaged page reports an enormous highest rowid.
constexpr int64_t kMaxProbes = int64_t{1} << 20;

class Statement {
  public:
    // A failed prepare leaves st_ null, which sqlite3_finalize accepts, so the destructor needs no
    // check; callers test Ok() before stepping.
    Statement(sqlite3* db, const std::string& sql) {
        code_ = sqlite3_prepare_v2(db, sql.c_str(), -1, &st_, nullptr);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(st_); }
    bool Ok() const { return code_ == SQLITE_OK && st_; }
    sqlite3_stmt* operator*() const { return st_; }
    void Reset() {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
    }

  private:
    sqlite3_stmt* st_ = nullptr;
    int code_ = SQLITE_ERROR;
};

// Integers stay integers and every other type is taken as raw bytes, so text with embedded zeros
// survives. NULL and zero-length values both become an empty string.
SaveSalvage::Cell ColumnCell(sqlite3_stmt* st, int i) {
    if (sqlite3_column_type(st, i) == SQLITE_INTEGER) return sqlite3_column_int64(st, i);
    // The blob is fetched before its size because sqlite3_column_blob may convert the value, and
    // the byte count has to describe the converted form.
    const void* data = sqlite3_column_blob(st, i);
    int size = sqlite3_column_bytes(st, i);
    return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

std::vector<SaveSalvage::Cell> RowCells(sqlite3_stmt* st, int first) {
    std::vector<SaveSalvage::Cell> cells;
    for (int i = first; i < sqlite3_column_count(st); ++i) cells.push_back(ColumnCell(st, i));
    return cells;
}

uint32_t Big32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// SQLite's log checksum: pairs of 32-bit words, read in the byte order the log's magic number names.
void WalChecksum(const unsigned char* data, size_t size, bool bigEndian, std::array<uint32_t, 2>& sum) {
    // The sums are carried in and out through `sum`, so a call continues the chain where the last
    // one ended. Additions wrap at 32 bits by design. A tail shorter than 8 bytes would be
    // ignored, but the sizes passed here (24, 8 and the page size) are multiples of 8.
    for (size_t i = 0; i + 8 <= size; i += 8) {
        const unsigned char* a = data + i;
        const unsigned char* b = data + i + 4;
        uint32_t x = bigEndian
                         ? Big32(a)
                         : (uint32_t{a[3]} << 24) | (uint32_t{a[2]} << 16) | (uint32_t{a[1]} << 8) | a[0];
        uint32_t y = bigEndian
                         ? Big32(b)
                         : (uint32_t{b[3]} << 24) | (uint32_t{b[2]} << 16) | (uint32_t{b[1]} << 8) | b[0];
        sum[0] += x + sum[1];
        sum[1] += y + sum[0];
    }
}

}  // namespace

std::string SaveSalvage::ReadablePrefix(sqlite3* db, const std::string& table, const std::string& column,
                                        int64_t rowid) {
    std::string out;
    sqlite3_blob* blob = nullptr;
    // Opening fails for a missing row and also for a value that is neither text nor blob; both
    // give an empty result.
    if (sqlite3_blob_open(db, "main", table.c_str(), column.c_str(), rowid, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return out;
    }
    const int size = sqlite3_blob_bytes(blob);
    constexpr int kChunk = 512;
    char buffer[kChunk];
    // Reading in small pieces keeps what precedes the damage. A 1300-byte value is read as 512,
    // 512 and 276 bytes; if the second read fails, the first 512 bytes are returned.
    for (int at = 0; at < size; at += kChunk) {
        const int n = std::min(kChunk, size - at);
        if (sqlite3_blob_read(blob, buffer, n, at) != SQLITE_OK) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    sqlite3_blob_close(blob);
    return out;
}

SaveSalvage::Rows SaveSalvage::ReadTable(sqlite3* db, const std::string& table, const std::string& columns,
                                         const std::string& keyColumn, const std::string& bytesColumn) {
    Rows result;
    std::map<int64_t, std::vector<Cell>> rows;
    std::set<int64_t> failed;
    int64_t highest = 0;

    // The names are pasted into the SQL unquoted, so they must be plain identifiers, with
    // `columns` a comma-separated list.
    Statement scan(db, "SELECT rowid, " + columns + " FROM " + table + " WHERE rowid > ?1 ORDER BY rowid");
    if (!scan.Ok()) {
        result.error = sqlite3_errmsg(db);
        return result;
    }
    bool scanBroke = false;
    sqlite3_bind_int64(*scan, 1, 0);
    int rc;
    while ((rc = sqlite3_step(*scan)) == SQLITE_ROW) {
        const int64_t rowid = sqlite3_column_int64(*scan, 0);
        rows[rowid] = RowCells(*scan, 1);
        highest = std::max(highest, rowid);
    }
    // Any end other than SQLITE_DONE means the scan stopped early; rows collected up to there are
    // kept and the probe below looks for the rest.
    scanBroke = rc != SQLITE_DONE;
    scan.Reset();

    // The key index names rows the table scan cannot reach; read from both ends, it gets past one damaged
    // page of its own.
    std::map<int64_t, std::string> indexed;
    bool indexBroke = false;
    if (!keyColumn.empty()) {
        for (const char* order : {"ASC", "DESC"}) {
            // Key and rowid both come from the index alone, so damaged table pages are not
            // touched. INDEXED BY makes the prepare fail if that automatic index cannot be used,
            // instead of silently falling back to the table.
            Statement keys(db, "SELECT " + keyColumn + ", rowid FROM " + table +
                                   " INDEXED BY sqlite_autoindex_" + table + "_1 ORDER BY " + keyColumn +
                                   " " + order);
            if (!keys.Ok()) {
                indexBroke = true;
                break;
            }
            while ((rc = sqlite3_step(*keys)) == SQLITE_ROW) {
                const int64_t rowid = sqlite3_column_int64(*keys, 1);
                const unsigned char* text = sqlite3_column_text(*keys, 0);
                indexed[rowid] = text ? reinterpret_cast<const char*>(text) : "";
                highest = std::max(highest, rowid);
            }
            // A complete ascending pass makes the descending one unnecessary. After a broken pass
            // indexBroke stays set, even if the other direction finishes.
            if (rc == SQLITE_DONE) break;
            indexBroke = true;
        }
    }

    if (scanBroke) {
        // Finding the maximum only descends the right edge of the tree, so it can succeed where
        // the full scan failed. On an empty table it yields NULL, read as 0, which leaves
        // `highest` unchanged.
        Statement top(db, "SELECT max(rowid) FROM " + table);
        bool topKnown = false;
        if (top.Ok() && sqlite3_step(*top) == SQLITE_ROW) {
            highest = std::max<int64_t>(highest, sqlite3_column_int64(*top, 0));
            topKnown = true;
        }
        // The margin is added only when neither the table nor a complete index gives the upper
        // end. With 10 as the last known rowid, probing then runs to 4106.
        if (!topKnown && (keyColumn.empty() || indexBroke)) highest += kProbeBeyondKnown;
        Statement probe(db, "SELECT " + columns + " FROM " + table + " WHERE rowid = ?1");
        int64_t probes = 0;
        // Each lookup descends from the root by itself, so rows on intact pages after a damaged
        // one are still reached.
        for (int64_t rowid = 1; probe.Ok() && rowid <= highest && probes < kMaxProbes; ++rowid) {
            if (rows.contains(rowid)) continue;
            ++probes;
            sqlite3_bind_int64(*probe, 1, rowid);
            rc = sqlite3_step(*probe);
            // SQLITE_DONE is merely a gap in the numbering, such as a deleted row; only an error
            // marks the rowid as failed.
            if (rc == SQLITE_ROW)
                rows[rowid] = RowCells(*probe, 0);
            else if (rc != SQLITE_DONE)
                failed.insert(rowid);
            // A statement that has been stepped must be reset before the next rowid can be bound.
            probe.Reset();
        }
    }

    // Only the cells are moved out; the rowids stay in the map, which the next loop still
    // consults.
    for (auto& [rowid, cells] : rows) result.rows.push_back(std::move(cells));
    for (const auto& [rowid, key] : indexed) {
        if (rows.contains(rowid)) continue;
        // Removing the rowid here keeps a row that is both indexed and failed from being reported
        // twice.
        failed.erase(rowid);
        result.lost.emplace_back(key, ReadablePrefix(db, table, bytesColumn, rowid));
    }
    for (int64_t rowid : failed) {
        // The row's own cell may still name it.
        std::string key = keyColumn.empty() ? std::string() : ReadablePrefix(db, table, keyColumn, rowid);
        if (key.empty()) {
            result.unknownLost = true;
            continue;
        }
        result.lost.emplace_back(std::move(key), ReadablePrefix(db, table, bytesColumn, rowid));
    }
    // A damaged index with an unreadable scan leaves rows nobody can name.
    if (scanBroke && indexBroke) result.unknownLost = true;
    return result;
}

// `code` tells whether the check ran to its end, not whether the file is sound: found problems
// still give SQLITE_OK, with the text listing them instead of "ok".
std::string SaveSalvage::QuickCheck(sqlite3* db, int& code) {
    Statement check(db, "PRAGMA quick_check");
    if (!check.Ok()) {
        code = sqlite3_errcode(db);
        return sqlite3_errmsg(db);
    }
    std::string problems;
    while ((code = sqlite3_step(*check)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(*check, 0);
        std::string line = text ? reinterpret_cast<const char*>(text) : "";
        if (line == "ok") continue;
        // The prefix is exactly 24 characters long. What follows is flattened so that the result
        // fits one log line.
        if (line.starts_with("*** in database main ***")) line.erase(0, 24);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\n')) line.erase(0, 1);
        std::replace(line.begin(), line.end(), '\n', ' ');
        if (!problems.empty()) problems += "; ";
        problems += line;
    }
    if (code != SQLITE_DONE) return sqlite3_errmsg(db);
    code = SQLITE_OK;
    return problems.empty() ? "ok" : problems;
}

// Returns an empty text when nothing is wrong, which includes a missing or empty log. It reads the
// file's bytes directly, without SQLite.
std::string SaveSalvage::CheckWal(const std::filesystem::path& wal) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(wal, ec);
    if (ec || size == 0) return {};
    std::ifstream in(wal, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 32) return "the log is shorter than its header";
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const uint32_t magic = Big32(data);
    if (magic != 0x377f0682u && magic != 0x377f0683u) return "the log's header is not a log header";
    // The lowest bit of the magic number picks the byte order for checksumming only; the header
    // fields themselves are big-endian either way.
    const bool bigEndian = (magic & 1u) != 0;
    const uint32_t pageSize = Big32(data + 8);
    // The last test accepts powers of two only: 4096 & 4095 is 0, while 4100 & 4099 is not.
    if (Big32(data + 4) != 3007000u || pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        return "the log's header is damaged";
    std::array<uint32_t, 2> sum{0, 0};
    // The header's checksum also seeds the chain, so the first frame is verified starting from
    // this sum.
    WalChecksum(data, 24, bigEndian, sum);
    if (sum[0] != Big32(data + 24) || sum[1] != Big32(data + 28)) return "the log's header is damaged";

    const size_t frameSize = 24 + size_t{pageSize};
    // The division drops an incomplete last frame. With 4096-byte pages a frame takes 4120 bytes,
    // so a log of 12492 bytes holds 3 frames and 100 leftover bytes.
    const size_t frames = (bytes.size() - 32) / frameSize;
    auto sameLog = [&](size_t i) {
        const unsigned char* f = data + 32 + i * frameSize;
        // Compares the two salts in the frame header with those in the log header.
        return Big32(f + 8) == Big32(data + 16) && Big32(f + 12) == Big32(data + 20);
    };
    size_t whole = 0;
    for (; whole < frames; ++whole) {
        const unsigned char* f = data + 32 + whole * frameSize;
        if (!sameLog(whole)) break;
        std::array<uint32_t, 2> next = sum;
        // The checksum covers the first 8 bytes of the frame header and the page; the salts are
        // compared separately, and the stored sums cannot include themselves.
        WalChecksum(f, 8, bigEndian, next);
        WalChecksum(f + 24, pageSize, bigEndian, next);
        if (next[0] != Big32(f + 16) || next[1] != Big32(f + 20)) break;
        sum = next;
    }
    // The log ends at the first frame that breaks the chain. Past it, frames of an earlier use of the file
    // (other salts) and frames of a transaction that never committed (cut short by a crash, or rolled
    // back and partly written over) are normal; a commit frame of this log means committed writes were
    // cut off by damage.
    for (size_t i = whole + 1; i < frames; ++i) {
        const unsigned char* f = data + 32 + i * frameSize;
        // Bytes 4 to 7 of a frame header are nonzero only in a commit frame. The message counts
        // from 1: with two whole frames out of five, it names frame 3 of 5.
        if (sameLog(i) && Big32(f + 4) != 0)
            return "frame " + std::to_string(whole + 1) + " of " + std::to_string(frames) + " is damaged";
    }
    return {};
}

}  // namespace engine
