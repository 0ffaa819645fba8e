// Crash safety: a child process writing records is killed at random moments; every record stays whole
// and the next open finds nothing to call damaged.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <random>
#include <sstream>
#include <thread>

#include "support/SaveCrashValue.h"
#include "support/SaveFixture.h"

namespace {

using testsupport::CrashKey;
using testsupport::CrashValue;
using testsupport::kCrashKeys;

class SaveCrashTest : public testsupport::SaveTest {};

// Reads "k n" lines from `fd` into `committed` (highest n per key); keeps a partial line in `rest`.
void TakeReports(int fd, std::string& rest, std::array<int64_t, kCrashKeys>& committed, int& lines) {
    char buf[4096];
    for (;;) {
        ssize_t got = read(fd, buf, sizeof buf);
        if (got <= 0) return;
        rest.append(buf, static_cast<size_t>(got));
        size_t nl;
        while ((nl = rest.find('\n')) != std::string::npos) {
            std::istringstream line(rest.substr(0, nl));
            rest.erase(0, nl + 1);
            int k = -1;
            int64_t n = 0;
            if (line >> k >> n && k >= 0 && k < kCrashKeys) {
                committed[static_cast<size_t>(k)] = std::max(committed[static_cast<size_t>(k)], n);
                ++lines;
            }
        }
    }
}

TEST_F(SaveCrashTest, KilledWritersLeaveWholeRecordsAndKeepEveryCommittedWrite) {
    engine::SaveStore::Close();  // the child owns the database while it runs
    constexpr int kKills = 200;
    constexpr int64_t kRange = 100000000;  // numbers of run i are in (i * kRange, (i + 1) * kRange)
    std::mt19937 rng(20261226);
    std::array<int64_t, kCrashKeys> committed{};
    int reports = 0;
    auto started = std::chrono::steady_clock::now();

    for (int run = 0; run < kKills; ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        std::string db = DbPath().string(), first = std::to_string(run * kRange),
                    seed = std::to_string(rng());
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            execl(VANTOR_SAVE_CRASH_CHILD, "save_crash_child", db.c_str(), first.c_str(), seed.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        std::string rest;
        // Most kills land while writes are flowing; one in ten during start-up or the first open.
        if (rng() % 10 != 0) {
            pollfd p{fds[0], POLLIN, 0};
            poll(&p, 1, 5000);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 20000));
        TakeReports(fds[0], rest, committed, reports);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        fcntl(fds[0], F_SETFL, 0);
        TakeReports(fds[0], rest, committed, reports);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "child exited by itself, status " << status;

        // The database opens, is sound, and every key holds one whole written value, none older than
        // the last one reported committed.
        ASSERT_EQ(Query("PRAGMA integrity_check"), std::vector<std::string>{"ok"}) << "run " << run;
        engine::SaveStore::Open(DbPath());
        for (int k = 0; k < kCrashKeys; ++k) {
            auto value = Await(engine::SaveStore::Read(CrashKey(k)));
            if (!value) {
                ASSERT_EQ(committed[static_cast<size_t>(k)], 0) << "run " << run << " lost key " << k;
                continue;
            }
            auto at = value->find("\"n\":");
            ASSERT_NE(at, std::string::npos) << "run " << run << " key " << k;
            int64_t n = std::atoll(value->c_str() + at + 4);
            ASSERT_EQ(*value, CrashValue(k, n)) << "run " << run << " key " << k << ": a mixed record";
            ASSERT_GE(n, committed[static_cast<size_t>(k)])
                << "run " << run << " key " << k << ": lost a write";
            ASSERT_LT(n, (run + 1) * kRange) << "run " << run << " key " << k;
        }
        engine::SaveStore::Close();
        // A kill is not damage: no file is kept aside, no log is called damaged.
        for (const auto& line : ErrorLines())
            ASSERT_EQ(line.find("damaged"), std::string::npos) << "run " << run << ": " << line;
    }
    EXPECT_GT(reports, kKills);  // writes were committed and reported, not only start-ups killed
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", std::to_string(seconds));
    std::printf("%d kills, %d committed batches reported, %.1f s\n", kKills, reports, seconds);
}

}  // namespace
