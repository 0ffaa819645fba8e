// The save store's writer thread, its SQLite connection and the main-thread delivery of results.
#include "engine/save/SaveStore.h"

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

enum class OpKind { Write, Aside, Setting, Exists, Read, Barrier, Flush, LoadSettings, Stop };

// One queued request. Inputs are set before it is queued; results are written by the writer thread
// before `finished` is set under the state's mutex. `delivered`, `wake` and `hasWaiter` belong to the
// main thread.
struct Op {
    OpKind kind = OpKind::Write;
    std::string key, text, reason;
    int64_t number = 0;
    bool async = false;  // a task awaits it: completion is delivered in the frame loop

    bool exists = false;
    std::optional<std::string> value;
    std::string error;
    std::map<std::string, int64_t> settings;

    bool finished = false;

    bool delivered = false;
    bool hasWaiter = false;
    detail::WakeUp wake;
};

int64_t UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The connection and its statements; used by the writer thread only.
class Database {
  public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { CloseNow(); }

    // Opens `file`; a file that is not a database (or is corrupt at its header) is renamed aside and a new
    // one made; when nothing can be opened the store lives in memory. Problems go to `errors`.
    void Open(const std::filesystem::path& file, std::vector<std::string>& errors) {
        int code = TryOpen(file.string());
        if (code == SQLITE_OK) return;
        std::string why = LastError(code);
        CloseNow();
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) {
            std::filesystem::path aside = file;
            aside += ".unreadable-" + std::to_string(UnixSeconds());
            std::error_code ec;
            std::filesystem::rename(file, aside, ec);
            for (const char* suffix : {"-wal", "-shm"}) {
                std::filesystem::path side = file;
                side += suffix;
                std::filesystem::path sideAside = aside;
                sideAside += suffix;
                std::error_code ignored;
                if (std::filesystem::exists(side, ignored)) std::filesystem::rename(side, sideAside, ignored);
            }
            errors.push_back("Save store: " + file.string() + " is unreadable (" + why + "); kept as " +
                             aside.string() + ", starting a new one");
            if (!ec && (code = TryOpen(file.string())) == SQLITE_OK) return;
            why = LastError(code);
            CloseNow();
        }
        errors.push_back("Save store: cannot open " + file.string() + " (" + why +
                         "); progress of this session is kept in memory only");
        TryOpen(":memory:");
    }

    std::string Write(const std::string& key, const std::string& text) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        sqlite3_bind_int64(upsert_, 3, UnixSeconds());
        return StepDone(upsert_, "write of \"" + key + "\"");
    }

    std::string Aside(const std::string& key, const std::string& bytes, const std::string& reason) {
        sqlite3_bind_text(aside_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_blob(aside_, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
        sqlite3_bind_text(aside_, 3, reason.data(), static_cast<int>(reason.size()), SQLITE_STATIC);
        sqlite3_bind_int64(aside_, 4, UnixSeconds());
        return StepDone(aside_, "keeping aside \"" + key + "\"");
    }

    std::string Setting(const std::string& key, int64_t value) {
        sqlite3_bind_text(setting_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(setting_, 2, value);
        return StepDone(setting_, "setting \"" + key + "\"");
    }

    // The record of `key` into `out` (none when absent); an error text on failure.
    std::string Read(const std::string& key, std::optional<std::string>& out) {
        sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(select_);
        std::string error;
        if (rc == SQLITE_ROW) {
            const void* data = sqlite3_column_blob(select_, 0);
            int size = sqlite3_column_bytes(select_, 0);
            out =
                data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
        } else if (rc == SQLITE_DONE) {
            out.reset();
        } else {
            error = "Save store: read of \"" + key + "\" failed: " + LastError(rc);
        }
        sqlite3_reset(select_);
        sqlite3_clear_bindings(select_);
        return error;
    }

    std::string Exists(const std::string& key, bool& out) {
        sqlite3_bind_text(exists_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        int rc = sqlite3_step(exists_);
        std::string error;
        out = rc == SQLITE_ROW;
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            error = "Save store: lookup of \"" + key + "\" failed: " + LastError(rc);
        sqlite3_reset(exists_);
        sqlite3_clear_bindings(exists_);
        return error;
    }

    std::string LoadSettings(std::map<std::string, int64_t>& out) {
        int rc;
        while ((rc = sqlite3_step(settingsAll_)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(settingsAll_, 0);
            int size = sqlite3_column_bytes(settingsAll_, 0);
            if (k)
                out[std::string(reinterpret_cast<const char*>(k), static_cast<size_t>(size))] =
                    sqlite3_column_int64(settingsAll_, 1);
        }
        std::string error;
        if (rc != SQLITE_DONE) error = "Save store: reading the settings failed: " + LastError(rc);
        sqlite3_reset(settingsAll_);
        return error;
    }

    // Syncs the log and copies it into the database file.
    std::string Checkpoint() {
        int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) return "Save store: checkpoint failed: " + LastError(rc);
        return {};
    }

    void CloseNow() {
        for (sqlite3_stmt** s : {&upsert_, &select_, &exists_, &aside_, &setting_, &settingsAll_}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

  private:
    int TryOpen(const std::string& file) {
        int rc = sqlite3_open_v2(file.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) return rc;
        sqlite3_extended_result_codes(db_, 0);
        const char* setup =
            "PRAGMA busy_timeout = 5000;"
            "PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL,"
            " saved_at INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS unreadable (id INTEGER PRIMARY KEY AUTOINCREMENT, key TEXT NOT NULL,"
            " value BLOB NOT NULL, reason TEXT NOT NULL, kept_at INTEGER NOT NULL);"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);";
        if ((rc = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) return rc;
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
        };
        for (auto& [stmt, sql] : statements)
            if ((rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr)) != SQLITE_OK) return rc;
        return SQLITE_OK;
    }

    std::string StepDone(sqlite3_stmt* stmt, const std::string& what) {
        int rc = sqlite3_step(stmt);
        std::string error;
        if (rc != SQLITE_DONE) error = "Save store: " + what + " failed: " + LastError(rc);
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return error;
    }

    std::string LastError(int code) const {
        std::string text = sqlite3_errstr(code);
        if (db_) {
            const char* msg = sqlite3_errmsg(db_);
            if (msg && text != msg) text += std::string(": ") + msg;
        }
        return text;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* exists_ = nullptr;
    sqlite3_stmt* aside_ = nullptr;
    sqlite3_stmt* setting_ = nullptr;
    sqlite3_stmt* settingsAll_ = nullptr;
};

struct State {
    std::mutex mutex;
    std::condition_variable work;  // the writer waits for ops
    std::condition_variable done;  // blocking callers wait for their op
    std::deque<std::shared_ptr<Op>> queue;
    std::vector<std::shared_ptr<Op>> completed;  // async ops to deliver in the frame loop
    std::vector<std::string> errors;             // to log on the main thread
    std::thread writer;
    bool running = false;
    bool writerIdle = false;  // the writer waits for work: a new op must wake it

    // Main thread only.
    std::filesystem::path file;
    bool hooked = false;
    bool settingsLoaded = false;
    std::map<std::string, int64_t> settings;
};

// Never destroyed: tasks and the exit handler may use it late.
State& S() {
    static State* s = new State;
    return *s;
}

void RunOp(Database& db, Op& op, std::vector<std::string>& errors) {
    switch (op.kind) {
        case OpKind::Write:
            op.error = db.Write(op.key, op.text);
            break;
        case OpKind::Aside:
            op.error = db.Aside(op.key, op.text, op.reason);
            break;
        case OpKind::Setting:
            op.error = db.Setting(op.key, op.number);
            break;
        case OpKind::Exists:
            op.error = db.Exists(op.key, op.exists);
            break;
        case OpKind::Read:
            op.error = db.Read(op.key, op.value);
            break;
        case OpKind::Flush:
            op.error = db.Checkpoint();
            break;
        case OpKind::LoadSettings:
            op.error = db.LoadSettings(op.settings);
            break;
        case OpKind::Barrier:
        case OpKind::Stop:
            break;
    }
    // Failures of fire-and-forget work are only seen in the log.
    bool reported = op.async || op.kind == OpKind::LoadSettings;
    if (!op.error.empty() && !reported) errors.push_back(op.error);
}

constexpr auto kSyncAfterIdle = std::chrono::milliseconds(50);

void WriterMain(std::filesystem::path file) {
    auto& s = S();
    Database db;
    std::vector<std::string> errors;
    db.Open(file, errors);
    bool unsynced = false;  // commits since the last checkpoint
    for (;;) {
        std::shared_ptr<Op> op;
        {
            std::unique_lock lock(s.mutex);
            for (auto& e : errors) s.errors.push_back(std::move(e));
            errors.clear();
            if (unsynced && s.queue.empty()) {
                // Once writes have paused for a moment, sync them so they also survive a power loss. The
                // pause keeps the sync (an fsync, milliseconds) from delaying the commits of a burst.
                s.writerIdle = true;
                bool more = s.work.wait_for(lock, kSyncAfterIdle, [&] { return !s.queue.empty(); });
                s.writerIdle = false;
                if (more) continue;
                lock.unlock();
                std::string error = db.Checkpoint();
                unsynced = false;
                lock.lock();
                if (!error.empty()) s.errors.push_back(std::move(error));
                continue;
            }
            s.writerIdle = true;
            s.work.wait(lock, [&] { return !s.queue.empty(); });
            s.writerIdle = false;
            op = s.queue.front();
            s.queue.pop_front();
        }
        RunOp(db, *op, errors);
        if (op->kind == OpKind::Write || op->kind == OpKind::Aside || op->kind == OpKind::Setting)
            unsynced = true;
        if (op->kind == OpKind::Flush) unsynced = false;
        bool stop = op->kind == OpKind::Stop;
        if (stop) db.CloseNow();
        {
            std::lock_guard lock(s.mutex);
            for (auto& e : errors) s.errors.push_back(std::move(e));
            errors.clear();
            op->finished = true;
            if (op->async) s.completed.push_back(op);
        }
        s.done.notify_all();
        if (stop) return;
    }
}

void LogErrors() {
    auto& s = S();
    std::vector<std::string> errors;
    {
        std::lock_guard lock(s.mutex);
        errors.swap(s.errors);
    }
    for (auto& e : errors) Debug::LogError(e);
}

// Step 5: results of the writer resume their tasks, in completion order.
void Deliver() {
    auto& s = S();
    std::vector<std::shared_ptr<Op>> completed;
    {
        std::lock_guard lock(s.mutex);
        completed.swap(s.completed);
    }
    LogErrors();
    for (auto& op : completed) {
        op->delivered = true;
        if (op->hasWaiter) {
            op->hasWaiter = false;
            detail::Wake(op->wake);
        }
    }
}

void Stop(bool log);

void EnsureRunning() {
    auto& s = S();
    if (!s.hooked) {
        s.hooked = true;
        Engine::AddStepHook(FrameStep::Tasks, &Deliver);
        Engine::AddQuitHook([] {
            if (S().running) SaveStore::FlushNow();
        });
        // At exit the log may be gone: errors stay unlogged.
        std::atexit([] { Stop(false); });
    }
    if (s.running) return;
    if (s.file.empty()) s.file = DataFolder::Path() / "save.db";
    s.running = true;
    s.writer = std::thread(WriterMain, s.file);
}

std::shared_ptr<Op> Queue(std::shared_ptr<Op> op) {
    EnsureRunning();
    auto& s = S();
    bool wake;
    {
        std::lock_guard lock(s.mutex);
        s.queue.push_back(op);
        wake = s.writerIdle;
    }
    // A busy writer takes the op before it waits again; waking it costs a system call.
    if (wake) s.work.notify_one();
    return op;
}

std::shared_ptr<Op> MakeOp(OpKind kind, std::string key = {}) {
    auto op = std::make_shared<Op>();
    op->kind = kind;
    op->key = std::move(key);
    return op;
}

void WaitFor(const std::shared_ptr<Op>& op, bool log = true) {
    auto& s = S();
    {
        std::unique_lock lock(s.mutex);
        s.done.wait(lock, [&] { return op->finished; });
    }
    if (log) LogErrors();
}

// Flushes and ends the writer thread.
void Stop(bool log) {
    auto& s = S();
    if (!s.running) return;
    auto op = Queue(MakeOp(OpKind::Flush));
    auto stop = Queue(MakeOp(OpKind::Stop));
    WaitFor(stop, log);
    s.writer.join();
    s.running = false;
    if (!op->error.empty()) {
        std::lock_guard lock(s.mutex);
        s.errors.push_back(op->error);
    }
}

// Suspends until the op's completion is delivered in the frame loop. Not an aggregate, and awaited as a
// named local: GCC 12 destroys the members of an awaited brace-initialised temporary twice.
struct OpAwaiter {
    explicit OpAwaiter(std::shared_ptr<Op> o) : op(std::move(o)) {}
    std::shared_ptr<Op> op;
    bool await_ready() const noexcept { return op->delivered; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        op->wake = detail::MakeWakeUp(h);
        op->hasWaiter = true;
    }
    void await_resume() const noexcept {}
};

}  // namespace

Task<bool> SaveStore::Exists(std::string key) {
    if (key.empty()) co_return false;
    auto op = MakeOp(OpKind::Exists, std::move(key));
    op->async = true;
    Queue(op);
    OpAwaiter delivered(op);
    co_await delivered;
    if (!op->error.empty()) throw std::runtime_error(op->error);
    co_return op->exists;
}

Task<std::optional<std::string>> SaveStore::Read(std::string key) {
    if (key.empty()) co_return std::nullopt;
    auto op = MakeOp(OpKind::Read, std::move(key));
    op->async = true;
    Queue(op);
    OpAwaiter delivered(op);
    co_await delivered;
    if (!op->error.empty()) throw std::runtime_error(op->error);
    co_return std::move(op->value);
}

void SaveStore::Write(std::string key, std::string text) {
    if (key.empty()) {
        Debug::LogError("Save store: a record needs a key; the write is dropped");
        return;
    }
    auto op = MakeOp(OpKind::Write, std::move(key));
    op->text = std::move(text);
    Queue(std::move(op));
}

void SaveStore::KeepAside(std::string key, std::string bytes, std::string reason) {
    auto op = MakeOp(OpKind::Aside, std::move(key));
    op->text = std::move(bytes);
    op->reason = std::move(reason);
    Queue(std::move(op));
}

Task<void> SaveStore::Flush() {
    auto op = MakeOp(OpKind::Flush);
    op->async = true;
    Queue(op);
    OpAwaiter delivered(op);
    co_await delivered;
    if (!op->error.empty()) Debug::LogError(op->error);
}

void SaveStore::FlushNow() {
    auto op = Queue(MakeOp(OpKind::Flush));
    WaitFor(op);
    if (!op->error.empty()) Debug::LogError(op->error);
}

void SaveStore::WaitCommitted() {
    WaitFor(Queue(MakeOp(OpKind::Barrier)));
}

void SaveStore::Open(const std::filesystem::path& file) {
    Close();
    S().file = file;
}

void SaveStore::Close() {
    Stop(true);
    LogErrors();
    auto& s = S();
    s.settingsLoaded = false;
    s.settings.clear();
}

std::filesystem::path SaveStore::FilePath() {
    auto& s = S();
    return s.file.empty() ? DataFolder::Path() / "save.db" : s.file;
}

std::optional<int64_t> SaveStore::SettingGet(const std::string& key) {
    auto& s = S();
    if (!s.settingsLoaded) {
        auto op = Queue(MakeOp(OpKind::LoadSettings));
        WaitFor(op);
        if (!op->error.empty()) Debug::LogError(op->error);
        // Values set before the load finished are newer than the stored ones.
        for (auto& [k, v] : op->settings) s.settings.try_emplace(k, v);
        s.settingsLoaded = true;
    }
    auto it = s.settings.find(key);
    if (it == s.settings.end()) return std::nullopt;
    return it->second;
}

void SaveStore::SettingSet(const std::string& key, int64_t value) {
    if (key.empty()) {
        Debug::LogError("Settings: a setting needs a key; the value is dropped");
        return;
    }
    S().settings[key] = value;
    auto op = MakeOp(OpKind::Setting, key);
    op->number = value;
    Queue(std::move(op));
}

}  // namespace engine
