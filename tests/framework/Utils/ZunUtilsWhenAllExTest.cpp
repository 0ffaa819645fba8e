// ZunUtils::WhenAllEx on the simulated frame clock: progress reports every 100 ms of scaled time.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "framework/Utils/ZunUtils.h"
#include "support/Headless.h"

using Orvik::ZunUtils;

namespace {

// These tests hand lists of small coroutine tasks to WhenAllEx and step frames until the combined
// wait completes. The recorder callback stores the time since start for every report, so a test
// that checks times sets start before it creates the wait. The number and spacing of the reports
// are then compared with the delays of the tasks.
engine::Task<void> After(double seconds) {
    co_await engine::Delay(seconds);
}

engine::Task<void> FailAfter(double seconds) {
    co_await engine::Delay(seconds);
    throw std::runtime_error("boom");
}

class ZunUtilsWhenAllEx : public testsupport::HeadlessTest {
  protected:
    // The callback captures this, so it must not outlive the fixture. Each report overwrites
    // seenTasks, which keeps the list size of the latest one.
    std::function<void(const std::vector<engine::Task<void>>&)> Recorder() {
        return [this](const std::vector<engine::Task<void>>& tasks) {
            reports.push_back(engine::Time::timeAsDouble() - start);
            seenTasks = tasks.size();
        };
    }
    double start = 0;
    std::vector<double> reports;
    size_t seenTasks = 0;
};

constexpr double kFrame = 1.0 / 60.0;

}  // namespace

TEST_F(ZunUtilsWhenAllEx, ReportsEveryTenthOfASecondUntilEveryTaskEnds) {
    start = engine::Time::timeAsDouble();
    std::vector<engine::Task<void>> tasks{After(0.25), After(0.35)};
    auto wait = ZunUtils::WhenAllEx(tasks, Recorder());
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_TRUE(reports.empty());  // never at once

    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }, 600));
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The longer task ends at 0.35 s, which leaves room for reports after 0.1, 0.2 and 0.3 s but
    // not for a fourth.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(seenTasks, 2u);
    EXPECT_GE(reports[0], 0.1 - 1e-6);
    // A report can only fall on a frame step, so the first may be up to two frames late.
    EXPECT_LE(reports[0], 0.1 + 2 * kFrame);
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_GE(reports[i] - reports[i - 1], 0.1 - 1e-6);
    EXPECT_GE(engine::Time::timeAsDouble() - start, 0.35 - 1e-6);
}

TEST_F(ZunUtilsWhenAllEx, CountsScaledTime) {
    start = engine::Time::timeAsDouble();
    std::vector<engine::Task<void>> tasks{After(0.5)};
    auto wait = ZunUtils::WhenAllEx(tasks, Recorder());
    // The clock stops only after the wait has begun, so both the report interval and the delay are
    // already running when it freezes.
    engine::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(wait.IsCompleted());
    engine::Time::SetTimeScale(1);
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }, 600));
    // Four intervals of 0.1 s fit before the task ends at 0.5 s; the end itself adds no fifth
    // report.
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(ZunUtilsWhenAllEx, EndsWithAFaultOfATask) {
    start = engine::Time::timeAsDouble();
    std::vector<engine::Task<void>> tasks{After(0.05), FailAfter(0.15)};
    auto wait = ZunUtils::WhenAllEx(tasks, Recorder());
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }, 600));
    EXPECT_TRUE(wait.IsFaulted());
    EXPECT_THROW(wait.Result(), std::runtime_error);
    // The fault comes at 0.15 s, between the report due at 0.1 s and the one due at 0.2 s.
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(ZunUtilsWhenAllEx, FinishedOrEmptySetsCompleteAtOnce) {
    auto none = ZunUtils::WhenAllEx({}, Recorder());
    EXPECT_TRUE(none.IsCompletedSuccessfully());
    std::vector<engine::Task<void>> done{After(0)};
    // The frames let the zero delay end, so the next wait starts with a finished task.
    Frames(2);
    auto finished = ZunUtils::WhenAllEx(done, Recorder());
    EXPECT_TRUE(finished.IsCompletedSuccessfully());
    EXPECT_TRUE(reports.empty());

    // Without an action it still waits, with an error line.
    std::vector<engine::Task<void>> one{After(0.2)};
    auto silent = ZunUtils::WhenAllEx(one, nullptr);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    ASSERT_TRUE(RunUntil([&] { return silent.IsCompleted(); }, 600));
    EXPECT_TRUE(silent.IsCompletedSuccessfully());
}
