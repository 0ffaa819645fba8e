// Quality levels: the device-based first choice, the steps and their guards, and the adaptation
// routine's decisions on the simulated clock.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/QualitySettings.h"
#include "engine/time/Time.h"
#include "framework/Utils/Quality/QualityAdaptive.h"
#include "framework/Utils/Quality/QualityManager.h"
#include "support/Headless.h"

namespace {

using engine::LogLevel;
using engine::QualitySettings;
using Orvik::QualityLevel;
using Orvik::QualityManager;

// Checks how a quality level is chosen, changed and adapted to the frame rate. The first tests
// call the manager directly and count its change callback; the adaptive ones add a component and
// run frames on a simulated clock until it takes a decision. The manager is a singleton, so SetUp
// resets its flags and callback, and TearDown clears the callback, which points into the fixture,
// before the fixture goes. Levels run from 0 for Low to 2 for High, and the tests expect to start
// at High.
class QualityTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto& q = QualityManager::Instance();
        q.EnableBeautify = true;
        q.EnableReflection = true;
        q.OnQualityChanged = [this] { ++changes; };
    }
    void TearDown() override {
        QualityManager::Instance().OnQualityChanged = nullptr;
        engine::Platform::SetScreenSize(1080, 1920);
        HeadlessTest::TearDown();
    }
    int changes = 0;
};

TEST_F(QualityTest, DetectionWeighsTheDeviceAgainstTheScreen) {
    struct Case {
        int shader, vram, cpus;
        int capacity;
        QualityLevel level;
    };
    // The screen's need sets two bounds, 30 and 100 times its value: 1974.24 and 6580.8. A
    // capacity above the upper one is High, one below the lower one is Low, and 4000 falls between
    // them.
    const Case cases[] = {
        {35, 1024, 8, 18000, QualityLevel::High},  // 65.808 x 100 < 18000
        {15, 100, 2, 650, QualityLevel::Low},      // 65.808 x 30 = 1974.24 >= 650
        {25, 256, 4, 4000, QualityLevel::Medium},  // 1974.24 < 4000 <= 6580.8
        {5, 128, 6, 1500, QualityLevel::Low},      // 128 MB still halves
        {5, 512, 3, 4000, QualityLevel::Medium},   // 512 MB doubles
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        auto d = QualityManager::Detect(c.shader, c.vram, c.cpus, 1080, 1920);
        // The need is the same in each case because the screen size does not change.
        EXPECT_NEAR(d.need, 65.808f, 1e-3f);
        EXPECT_EQ(d.capacity, c.capacity);
        EXPECT_EQ(d.level, c.level);
    }
}

TEST_F(QualityTest, AutoDetectLogsWhatItReadAndSetsTheLevel) {
    QualitySettings::SetGraphicsShaderLevel(35);
    QualitySettings::SetGraphicsMemoryMB(1024);
    // Starting at the lowest level makes the detected High a real change, so the callback count
    // below can be 1.
    QualitySettings::SetQualityLevel(0);
    QualityManager::Instance().AutoDetectQualityLevel();
    // The processor count is that of the machine running the test, so the expected text is built
    // from the same reading instead of a fixed number.
    const int cpus = engine::Platform::ProcessorCount();
    auto d = QualityManager::Detect(35, 1024, cpus, 1080, 1920);
    EXPECT_TRUE(Logged(LogLevel::Log, "System Info: shaderLevel=35 vram=1024 cpus=" + std::to_string(cpus)));
    EXPECT_TRUE(Logged(LogLevel::Log, "Auto detect quality: 1080x1920 need 65.808 has " +
                                          std::to_string(d.capacity) + " = High level"));
    EXPECT_EQ(QualityManager::Instance().GetQualityLevel(), QualityLevel::High);
    EXPECT_EQ(changes, 1);
}

TEST_F(QualityTest, SetLevelKeepsTheFlagsAndRaisesTheCallbackOnlyOnAChange) {
    auto& q = QualityManager::Instance();
    ASSERT_EQ(QualitySettings::GetQualityLevel(), 2);
    q.SetLevel(QualityLevel::High);
    EXPECT_EQ(changes, 0) << "the current level: no callback";
    q.SetLevel(QualityLevel::Low);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(q.EnableBeautify);
    EXPECT_FALSE(q.EnableReflection);
    EXPECT_TRUE(q.IsMinQuality());
    EXPECT_TRUE(QualitySettings::AppliedVsync()) << "the expensive changes are left for later";
    // Low clears both flags; Medium brings back one of them and leaves reflection off.
    q.SetLevel(QualityLevel::Medium);
    EXPECT_TRUE(q.EnableBeautify);
    EXPECT_FALSE(q.EnableReflection);

    // Steps stop at the ends.
    q.SetLevel(QualityLevel::Low);
    q.DecreaseLevel();
    EXPECT_EQ(q.GetQualityLevel(), QualityLevel::Low);
    q.IncreaseLevel();
    q.IncreaseLevel();
    q.IncreaseLevel();
    EXPECT_TRUE(q.IsMaxQuality());
    // Low, Medium, Low, then two steps up make five. The decrease at Low and the third increase at
    // High change nothing and stay uncounted.
    EXPECT_EQ(changes, 5);
}

TEST_F(QualityTest, AnEngineWithOtherLevelsIsNeverChanged) {
    // The engine's list no longer matches the three levels the manager expects, so both calls
    // below are refused, with an error logged for each.
    QualitySettings::SetLevels({{"Fast"}, {"Fine"}});
    QualitySettings::SetQualityLevel(0);
    auto& q = QualityManager::Instance();
    q.SetLevel(QualityLevel::Medium);
    q.AutoDetectQualityLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(q.EnableBeautify) << "refused before the flags";
    EXPECT_EQ(CountLogged(LogLevel::Error), 2);
    EXPECT_TRUE(Logged(LogLevel::Error, "Please update eQualityLevel to the new quality levels."));
}

class QualityAdaptiveTest : public QualityTest {
  protected:
    Orvik::QualityAdaptive* Make() {
        auto* a = engine::GameObject::Create("Quality")->AddComponent<Orvik::QualityAdaptive>();
        a->TimeIntervalToAdaptQualitySettings = 1;
        // The handle turns false once the component is destroyed. The raw pointer does not, so
        // tests check the handle before they read through the pointer again.
        ref = a;
        return a;
    }
    // Runs one interval's frames at `fps` (a little over the interval: the decision lands once).
    void Interval(float fps) {
        engine::Time::UseSimulatedClock(1.f / fps);
        // At 20 fps this is 21 frames × 0.05 s = 1.05 s, just past the one-second interval.
        Frames(static_cast<int>(fps) + 1);
    }
    engine::Ref<Orvik::QualityAdaptive> ref;
};

TEST_F(QualityAdaptiveTest, DownUpDownIsFlickeringAndStopsAtTheThirdDecision) {
    auto* a = Make();
    Interval(20);
    EXPECT_EQ(QualityManager::Instance().GetQualityLevel(), QualityLevel::Medium);
    EXPECT_EQ(a->flickering, 1) << "a first step down counts";
    EXPECT_TRUE(a->lastMovementWasDown);
    Interval(60);
    EXPECT_EQ(QualityManager::Instance().GetQualityLevel(), QualityLevel::High);
    EXPECT_EQ(a->flickering, 2);
    ASSERT_TRUE(ref) << "a reversal upwards does not stop it";
    // The third change of direction ends the adaptation after the step down has been made. The
    // component is gone from here on, so the checks use the handle, the manager and the log.
    Interval(20);
    EXPECT_EQ(QualityManager::Instance().GetQualityLevel(), QualityLevel::Medium);
    EXPECT_FALSE(ref);
#ifndef NDEBUG
    EXPECT_TRUE(Logged(LogLevel::Log, "Reducing Quality Level, now Medium"));
    EXPECT_TRUE(Logged(LogLevel::Log, "Increasing Quality Level, now High"));
    EXPECT_TRUE(Logged(LogLevel::Log, "Flickering detected, staying at Medium to stabilise."));
#endif
    Interval(20);
    EXPECT_EQ(QualityManager::Instance().GetQualityLevel(), QualityLevel::Medium)
        << "the level reached stays";
}

TEST_F(QualityAdaptiveTest, QuietDecisionsRemoveItAfterTheFourth) {
    auto* a = Make();
    for (int i = 1; i <= 3; ++i) {
        // 30 fps calls for neither a step down nor a step up, so each interval adds one to the
        // stability count until the component removes itself.
        Interval(30);
        ASSERT_TRUE(ref);
        EXPECT_EQ(a->stability, i);
        EXPECT_LT(a->numberOfDataPoints, 30) << "the mean starts again after each decision";
    }
    Interval(30);
    EXPECT_FALSE(ref);
    EXPECT_EQ(changes, 0);
#ifndef NDEBUG
    EXPECT_TRUE(Logged(LogLevel::Log, "Framerate is stable now, removing automatic adaptation."));
    int reports = 0;
    for (auto& l : log_) {
        // A match at position 0 makes this a prefix test. The prefix is 30 characters long, so the
        // number starts at index 30, and stof stops at the first character that does not belong to
        // it.
        if (l.text.rfind("Current Average Framerate is: ", 0) == 0) {
            EXPECT_NEAR(std::stof(l.text.substr(30)), 30, 0.01f) << l.text;
            // The line is written before the count goes up, so the four reports carry 0 to 3.
            EXPECT_NE(l.text.find(" stability=" + std::to_string(reports)), std::string::npos) << l.text;
            ++reports;
        }
    }
    EXPECT_EQ(reports, 4);
#endif
}

TEST_F(QualityAdaptiveTest, FrozenGameTimeTakesNoDecisionAndNoSample) {
    auto* a = Make();
    // With game time stopped, 200 frames pass without adding a sample; otherwise they would
    // distort the mean once time runs again.
    engine::Time::SetTimeScale(0);
    Frames(200);
    EXPECT_EQ(a->numberOfDataPoints, 0);
    EXPECT_EQ(a->stability, 0);
    engine::Time::SetTimeScale(1);
    Interval(30);
    EXPECT_EQ(a->stability, 1);
    EXPECT_EQ(QualityManager::Instance().GetQualityLevel(), QualityLevel::High);
}

TEST_F(QualityAdaptiveTest, TheMeanIsTheRunningAverageOfTheSamples) {
    // Built without a game object, which is enough for the arithmetic: 30, then (30 + 60) / 2 =
    // 45, then (30 + 60 + 0) / 3 = 30. A sample of 0 counts like the others.
    Orvik::QualityAdaptive a;
    EXPECT_FLOAT_EQ(a.UpdateCumulativeAverageFPS(30), 30);
    EXPECT_FLOAT_EQ(a.UpdateCumulativeAverageFPS(60), 45);
    EXPECT_FLOAT_EQ(a.UpdateCumulativeAverageFPS(0), 30);
    EXPECT_EQ(a.numberOfDataPoints, 3);
}

}  // namespace
