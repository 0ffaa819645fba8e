// The save store's writer thread and the main-thread delivery of its results.
#include "engine/save/SaveStore.h"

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
#include "engine/save/SaveDatabase.h"
#include "engine/time/Time.h"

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

struct State {
    std::mutex mutex;
    std::condition_variable work;  // the writer waits for ops
    std::condition_variable done;  // blocking callers wait for their op
    std::deque<std::shared_ptr<Op>> queue;
    std::vector<std::shared_ptr<Op>> completed;  // async ops to deliver in the frame loop
    size_t asyncUnfinished = 0;                  // async ops queued and not finished yet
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

void RunOp(SaveDatabase& db, Op& op, std::vector<std::string>& errors) {
    auto run = [&] {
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
                op.settings.clear();
                op.error = db.LoadSettings(op.settings);
                break;
            case OpKind::Barrier:
            case OpKind::Stop:
                break;
        }
    };
    run();
    if (db.Damaged()) {
        // The file is kept aside and salvaged into a new one; the op runs again there.
        std::string why = op.error;
        if (why.starts_with("Save store: ")) why.erase(0, 12);
        db.Recover(why, errors);
        op.value.reset();
        op.error.clear();
        run();
    }
    db.MoveNotes(errors);
    // Every failure is logged; a task that awaits the op also gets it.
    if (!op.error.empty()) errors.push_back(op.error);
}

constexpr auto kSyncAfterIdle = std::chrono::milliseconds(50);

void WriterMain(std::filesystem::path file) {
    auto& s = S();
    SaveDatabase db;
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
                if (db.Damaged()) db.Recover(error, errors);
                unsynced = false;
                lock.lock();
                for (auto& e : errors) s.errors.push_back(std::move(e));
                errors.clear();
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
            if (op->async) {
                s.completed.push_back(op);
                --s.asyncUnfinished;
            }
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
        std::unique_lock lock(s.mutex);
        // On the simulated clock a frame does not race the disk: every op queued before this step is
        // delivered in it, so a run plays the same however busy the machine is (a stuck writer is not
        // waited for long).
        if (Time::IsSimulated() && s.running)
            s.done.wait_for(lock, std::chrono::seconds(10), [&] { return s.asyncUnfinished == 0; });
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
        if (op->async) ++s.asyncUnfinished;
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
    Queue(MakeOp(OpKind::Flush));
    auto stop = Queue(MakeOp(OpKind::Stop));
    WaitFor(stop, log);
    s.writer.join();
    s.running = false;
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
    co_await delivered;  // a failure is in the log
}

void SaveStore::FlushNow() {
    WaitFor(Queue(MakeOp(OpKind::Flush)));  // a failure is in the log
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
        WaitFor(op);  // a failure is in the log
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
