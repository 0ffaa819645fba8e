// The save store: keyed records in one SQLite database, written in call order by one writer thread.
//
// Threading rules:
// - Every public call is made on the main thread (the thread that runs Engine::RunFrame).
// - One writer thread owns the database connection; nothing else touches it. Calls queue work for it
//   and return at once (Write, KeepAside) or give a Task whose result resumes on the main thread in
//   step 5 of the frame loop (Exists, Read, Flush). The blocking calls (FlushNow, and the first read of
//   the settings) wait for the writer with a condition variable.
// - The queue is first in, first out: a Read sees every Write called before it; writes of one key land
//   in the order they were called, so the last write started is the one kept. Each write is one
//   transaction: after a crash or a kill a record holds one whole written value, never a mix.
// - Errors of the writer thread are logged (as errors, with SQLite's reason) on the main thread at the
//   next frame, also when a task gets them.
//
// Damage: the database is checked when it opens; a damaged file is kept aside and what can be read of it
// is salvaged into a new one (SaveDatabase). A record that cannot be read is never absent: its read fails
// until the key is written again, and what could be read of it stays in the side table.
//
// Durability: WAL with synchronous=NORMAL. A committed write survives the process being killed at any
// moment. When writes have paused for 50 ms the writer checkpoints, which syncs them to the disk so they
// also survive a power loss; Flush/FlushNow do the same at once. The engine flushes at
// quit, and at process exit when Quit never ran.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/task/Task.h"

namespace engine {

class SaveStore {
  public:
    // True when a record is stored under `key` (also one lost to damage). An empty key is never stored.
    static Task<bool> Exists(std::string key);
    // The bytes stored under `key`, or none. A failure of the database faults the task, and so does a
    // record that was lost to damage and not written since.
    static Task<std::optional<std::string>> Read(std::string key);
    // Replaces the record of `key` by `text` (already serialised by the caller). Returns at once.
    static void Write(std::string key, std::string text);
    // Copies unreadable bytes of `key` into the side table "unreadable" with a reason and the time; the
    // same bytes of one key are kept once. The record itself is left as it is.
    static void KeepAside(std::string key, std::string bytes, std::string reason);
    // Completes when everything queued before it is committed and synced to disk.
    static Task<void> Flush();
    // Flush, blocking the calling thread.
    static void FlushNow();

    // Uses `file` as the database (tests, tools). Flushes and closes the current one first. Without a
    // call, the first use opens DataFolder::Path() / "save.db".
    static void Open(const std::filesystem::path& file);
    // Flushes, stops the writer and closes the database; the next call opens it again.
    static void Close();
    // The database in use (or the one the next call opens).
    static std::filesystem::path FilePath();

    // Settings store (engine::Settings): small integers in the table "settings". All are read once,
    // at the first call, and kept on the main thread; a set queues its write at once.
    static std::optional<int64_t> SettingGet(const std::string& key);
    static void SettingSet(const std::string& key, int64_t value);
    // Waits until every queued write, settings included, is committed (no fsync).
    static void WaitCommitted();
};

}  // namespace engine
