// DialogModel: lines built from the dialog table, placeholders, missing rows and shared stat lists.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DialogModel.h"
#include "support/Headless.h"

using namespace Vantor;
using engine::LogLevel;

namespace {

// Builds dialog lines against a table of two rows and checks the text, the buttons and the stat
// lists they end up with. The constructor looks its id up in the loaded ConfigDialog table and
// formats the content with the arguments given, so SetUp must initialize the config first. Errors
// are counted from a cleared log.
class DialogModelTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* manager = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        manager->_lstAssets = {{"ConfigDialog",
                                "Id\tContent\tType\tAcceptText\tDeclineText\n"
                                "Gain\tYou found {0} food, {1}!\tAcceptDecline\tTake\tLeave\n"
                                "Plain\tNo placeholders {{here}}\tConfirm\tOk\t\n"}};
        ConfigManager::Init();
        log_.clear();
    }
};

TEST_F(DialogModelTest, DefaultsOfAnEmptyLine) {
    // Built without an id, so what is checked here are the members' own starting values.
    DialogModel line;
    EXPECT_EQ(line.DialogId, "");
    EXPECT_EQ(line.Day, 0);
    EXPECT_EQ(line.LuckType, LuckType::Normal);
    EXPECT_FALSE(line.ShowDay);
    EXPECT_EQ(line.DialogType, DialogType::None);
    ASSERT_NE(line.StatOptionsShow, nullptr);
    ASSERT_NE(line.StatRewardsShow, nullptr);
    EXPECT_TRUE(line.StatOptionsShow->empty());
    // Two separate lists, so an entry added to one does not turn up in the other.
    EXPECT_NE(line.StatOptionsShow, line.StatRewardsShow);
    EXPECT_EQ(line.RiskyRate, 0.f);
    EXPECT_EQ(line.AcceptText, "Accept");
    EXPECT_EQ(line.DeclineText, "Decline");
}

TEST_F(DialogModelTest, RowContentIsFormattedWithTheArguments) {
    // Arguments may mix numbers and text; 25 fills {0} and "friend" fills {1}.
    DialogModel line("Gain", 4, LuckType::BigFortune, nullptr, nullptr, {25, "friend"});
    EXPECT_EQ(line.DialogId, "Gain");
    EXPECT_EQ(line.Day, 4);
    EXPECT_EQ(line.LuckType, LuckType::BigFortune);
    EXPECT_EQ(line.Content, "You found 25 food, friend!");
    EXPECT_EQ(line.DialogType, DialogType::AcceptDecline);
    EXPECT_EQ(line.AcceptText, "Take");
    EXPECT_EQ(line.DeclineText, "Leave");
    EXPECT_FALSE(line.ShowDay);

    DialogModel plain("Plain", 1, LuckType::Normal, nullptr, nullptr);
    // The content is formatted even when no arguments are given, which is why the doubled braces
    // of the row come out as single ones.
    EXPECT_EQ(plain.Content, "No placeholders {here}");
    EXPECT_EQ(plain.DeclineText, "");  // the row's own (empty) text
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
}

TEST_F(DialogModelTest, ContentNeedingMoreArgumentsIsLoggedAndKeptUnformatted) {
    DialogModel line("Gain", 2, LuckType::Normal, nullptr, nullptr, {25});
    // One argument is there for {0}, but {1} has none, so the whole text stays as written; it is
    // not filled in halfway. The type still comes from the row.
    EXPECT_EQ(line.Content, "You found {0} food, {1}!");
    EXPECT_EQ(line.DialogType, DialogType::AcceptDecline);
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
}

TEST_F(DialogModelTest, MissingRowShowsTheNotFoundTextWithoutButtons) {
    // The argument has no row text to go into, and the line is still built with the luck it was
    // given.
    DialogModel line("Nope", 3, LuckType::BadLuck, nullptr, nullptr, {1});
    EXPECT_EQ(line.Content, "Not found record dialog id: Nope");
    EXPECT_EQ(line.DialogType, DialogType::None);
    // With no row to replace them, the captions keep their defaults.
    EXPECT_EQ(line.AcceptText, "Accept");
    EXPECT_EQ(line.DeclineText, "Decline");
    EXPECT_EQ(line.LuckType, LuckType::BadLuck);
}

TEST_F(DialogModelTest, GivenListsAreSharedNotCopied) {
    auto rewards = std::make_shared<EventStatRewardList>();
    rewards->push_back({EventStatsReward::Gold, "50"});
    auto options = std::make_shared<EventStatRewardList>();
    // Both lines receive the same rewards list, while the options list goes to the first line
    // alone.
    DialogModel first("Gain", 1, LuckType::Normal, options, rewards, {1, 2});
    DialogModel second("Plain", 1, LuckType::Normal, nullptr, rewards);
    EXPECT_EQ(first.StatOptionsShow, options);
    first.StatRewardsShow->push_back({EventStatsReward::Food, "-3"});
    // The entry added through the first line is visible through the second: one entry from the
    // start plus this one. Code that changes a line's list changes it for every holder.
    ASSERT_EQ(second.StatRewardsShow->size(), 2u);
    EXPECT_EQ((*second.StatRewardsShow)[1].StatType, EventStatsReward::Food);
    EXPECT_EQ((*second.StatRewardsShow)[1].NumStr, "-3");
    EXPECT_TRUE(second.StatOptionsShow->empty());  // its own list
    EXPECT_NE(second.StatOptionsShow, options);
}

}  // namespace
