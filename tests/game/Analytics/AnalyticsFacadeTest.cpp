// The analytics facade's events as the sink receives them, and the colour database's lookups.
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/Analytics.h"
#include "game/Analytics/ColorDefineDatabase.h"
#include "game/Analytics/VantorAnalyticsManager.h"
#include "support/Headless.h"

namespace {

using Vantor::VantorAnalyticsManager;

// A sink that appends to seen_ stands in for the real receiver, so a facade call can be checked by
// the name and parameters of the event it sends. The sink captures this and is set through a
// static call, so teardown resets it before the fixture goes. The database test leaves the sink
// alone and relies on the log captured by the base fixture.
class AnalyticsFacadeTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        engine::Analytics::SetSink([this](const engine::AnalyticsEvent& e) { seen_.push_back(e); });
    }
    void TearDown() override {
        engine::Analytics::ResetSink();
        HeadlessTest::TearDown();
    }
    std::vector<engine::AnalyticsEvent> seen_;
};

TEST_F(AnalyticsFacadeTest, EachOperationSendsOneEventWithItsArguments) {
    struct Case {
        std::function<void()> call;
        std::string name;
        engine::AnalyticsParams params;
    };
    // Calls without an argument are stored directly, and lambdas bind the argument of the others.
    // Numbers reach the sink as text, so level 3 is expected as "3".
    const std::vector<Case> cases = {
        {VantorAnalyticsManager::MainMenuLoaded, "main_menu_loaded", {}},
        {VantorAnalyticsManager::GameplayStarted, "gameplay_started", {}},
        {[] { VantorAnalyticsManager::LevelStarted(3); }, "level_started", {{"level", "3"}}},
        {VantorAnalyticsManager::LevelFailed, "level_failed", {{"reason", "Shelter Destroyed"}}},
        {VantorAnalyticsManager::LevelCompleted, "level_completed", {}},
        {[] { VantorAnalyticsManager::TutorialStepStarted(2); }, "tutorial_step_started", {{"step", "2"}}},
        {VantorAnalyticsManager::TutorialStepCompleted, "tutorial_step_completed", {}},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the count below covers one call.
        seen_.clear();
        c.call();
        // This must stop the test on a mismatch, since seen_[0] is read next.
        ASSERT_EQ(seen_.size(), 1u) << c.name;
        EXPECT_EQ(seen_[0].name, c.name);
        EXPECT_EQ(seen_[0].params, c.params) << c.name;
    }
}

TEST_F(AnalyticsFacadeTest, ColorDatabaseFindsByKeyAndKeepsTheFirstOfARepeatedKey) {
    Vantor::ColorDefineDatabase db;
    db._lstData = {{"gold", engine::Color::yellow(), engine::Color::black()},
                   {"gold", engine::Color::red(), engine::Color::red()},
                   {"gem", engine::Color::blue(), engine::Color::white()}};
    const auto* gold = db.GetData("gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->TextColor(), engine::Color::yellow());
    EXPECT_EQ(db.GetData("gem")->TextOutlineColor(), engine::Color::white());
    // Keys match by exact case, and a miss returns null without an error line. The single error
    // counted below belongs to the repeated key, and the later lookups do not log it again.
    EXPECT_EQ(db.GetData("Gold"), nullptr);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ColorDefineDatabase]: duplicate color key gold"));
    // A new entry uses opaque white for both colours.
    Vantor::ColorDefineData fresh;
    EXPECT_EQ(fresh.TextColor(), engine::Color::white());
    EXPECT_EQ(fresh.TextOutlineColor(), engine::Color::white());
}

}  // namespace
