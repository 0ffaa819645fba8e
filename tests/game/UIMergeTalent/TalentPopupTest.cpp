// The "Talent" popup built by its template: rows, the apprentice bar, and buying levels.
#include <gtest/gtest.h>

#include "MergeTalentFixture.h"
#include "engine/ui/Slider.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/UI/Talent/UITalentItem.h"
#include "game/UI/Talent/UITalentPopup.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace mergetalenttest {
namespace {

using Vantor::TalentType;
using Vantor::UITalentItem;
using Vantor::UITalentPopup;

// Drives the talent popup from stored levels and gold, and checks what its rows and rank bar show.
// A test writes levels straight into the talent store, shows or refreshes the popup, then buys
// through a row and compares the store, the gold and the labels. Rows come in the order Hp, Atk,
// Food, so indexes 0, 1 and 2 stand for those types throughout. The rank follows from the sum of
// the stored levels, and it limits which next level a row may offer.
class TalentPopupTest : public MenuPopupTest {
  protected:
    // Stored levels (an entry per listed talent), then the popup shown.
    UITalentPopup* ShowWithLevels(std::initializer_list<std::pair<TalentType, int32_t>> levels) {
        // Clearing first drops whatever the player setup stored. The write goes straight to the
        // model, so it has to come before Show for the rows to be filled from it.
        auto& stored = data->Talent->GetLocalModel()->DctLevels;
        stored.clear();
        for (auto [type, level] : levels) stored[type] = level;
        return Show<UITalentPopup>("Talent");
    }
    UITalentItem* Row(UITalentPopup* popup, size_t i) {
        const auto& rows = popup->_uiLst->LstActiveItems();
        // Gives null for an index past the active rows or an empty slot, so a missing row fails an
        // assertion instead of reading out of range.
        return i < rows.size() && rows[i] ? rows[i]->GetComponent<UITalentItem>() : nullptr;
    }
    // A tap on the row's buy button, through the button the template put there.
    static void TapBuy(UITalentItem* row) {
        // The search includes inactive children. A failed assertion below leaves this helper but
        // not the calling test, whose later checks still run.
        auto* button = row->_ztgCost->gameObject()->GetComponentInChildren<Orvik::UIButton>(true);
        ASSERT_NE(button, nullptr);
        button->ExecuteClick();
    }
    // Reads the bar's own active flag, so the state of its parents does not matter.
    static bool BarShown(UITalentPopup* popup) { return popup->_slider->gameObject()->activeSelf(); }
};

TEST_F(TalentPopupTest, RowsShowTypeLevelBonusAndTheNextCostOrTheMaximum) {
    auto* popup = ShowWithLevels({});
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->_uiLst->LstActiveItems().size(), 3u);
    struct Expect {
        const char* type;
        const char* bonus;
        bool canBuy;
        const char* cost;
    };
    // The bonus belongs to the current level and the cost to the next one: Hp shows 1000 from Hp_1
    // and 100 from Hp_2. A talent with no stored entry still shows as level 1.
    const Expect rows[] = {
        {"Hp", "+1000", true, "100"}, {"Atk", "+0", true, "100"}, {"Food", "+10", true, "0"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].type);
        UITalentItem* row = Row(popup, i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->_txtType->text(), rows[i].type);
        EXPECT_EQ(row->_txtLevel->text(), "Level 1");
        EXPECT_EQ(row->_txtBonus->text(), rows[i].bonus);
        EXPECT_EQ(row->_ztgCost->Visible(), rows[i].canBuy);
        EXPECT_EQ(row->_ztgMax->Visible(), !rows[i].canBuy);
        if (rows[i].canBuy) {
            EXPECT_EQ(row->_txtCost->text(), rows[i].cost);
        }
    }
    // Unstored talents show level 1 but add no points: the total is 0, which is rank 1.
    EXPECT_EQ(popup->CurApprentice(), 1);
}

TEST_F(TalentPopupTest, TheBarShowsProgressWithinTheRankAndHidesPastTheLastRank) {
    // Apprentice rows at 0, 3 and 6 points.
    struct Case {
        const char* name;
        std::initializer_list<std::pair<TalentType, int32_t>> levels;
        int32_t rank;
        bool shown;
        // Compared only while the bar is shown, so the zeros in the hidden cases are not checked.
        float value;
    };
    // The value is the share of the way from this rank's points to the next rank's. With levels 2,
    // 1 and 1 the total is 4, so the rank is 2 and the value (4 - 3) / (6 - 3) = 1/3. Totals of 6
    // and 7 reach the last row, which has no next rank to measure against.
    const Case cases[] = {
        {"nothing stored", {}, 1, true, 0.f},
        {"all at level 1", {{TalentType::Hp, 1}, {TalentType::Atk, 1}, {TalentType::Food, 1}}, 2, true, 0.f},
        {"one raised",
         {{TalentType::Hp, 2}, {TalentType::Atk, 1}, {TalentType::Food, 1}},
         2,
         true,
         1.f / 3.f},
        {"at the last row",
         {{TalentType::Hp, 2}, {TalentType::Atk, 2}, {TalentType::Food, 2}},
         3,
         false,
         0.f},
        {"past the last row",
         {{TalentType::Hp, 3}, {TalentType::Atk, 2}, {TalentType::Food, 2}},
         3,
         false,
         0.f},
    };
    auto* popup = Show<UITalentPopup>("Talent");
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& stored = data->Talent->GetLocalModel()->DctLevels;
        stored.clear();
        for (auto [type, level] : c.levels) stored[type] = level;
        // The same popup serves all cases, and the levels were changed behind its back, so it is
        // refreshed by hand.
        popup->Refresh();
        EXPECT_EQ(popup->CurApprentice(), c.rank);
        EXPECT_EQ(BarShown(popup), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(popup->_slider->value(), c.value);
        }
    }
}

TEST_F(TalentPopupTest, GoldEqualToTheCostBuysTheLevelAndARankCappedLevelShowsTheMaximum) {
    // Storing the three level 1 entries matters: they total 3, so the bar starts at the bottom of
    // rank 2 and one purchase moves it by a third.
    auto* popup = ShowWithLevels({{TalentType::Hp, 1}, {TalentType::Atk, 1}, {TalentType::Food, 1}});
    ASSERT_NE(popup, nullptr);
    // Exactly the cost of Hp_2, so this checks that an equal balance is enough and leaves 0.
    data->Gold->Add(100, "Test");
    EXPECT_FLOAT_EQ(popup->_slider->value(), 0.f);

    TapBuy(Row(popup, 0));

    EXPECT_EQ(data->Talent->GetLevel(TalentType::Hp), 2);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), 0);
    // Looked up again after the purchase, so the checks do not depend on the refresh keeping the
    // same row object.
    UITalentItem* hp = Row(popup, 0);
    EXPECT_EQ(hp->_txtLevel->text(), "Level 2");
    EXPECT_EQ(hp->_txtBonus->text(), "+1150");
    EXPECT_FLOAT_EQ(popup->_slider->value(), 1.f / 3.f);
    // Hp_3 needs rank 3; the total of 4 gives rank 2.
    EXPECT_EQ(popup->CurApprentice(), 2);
    EXPECT_TRUE(hp->_ztgMax->Visible());
    EXPECT_FALSE(hp->_ztgCost->Visible());

    // The marker's button does nothing, even with gold to spare.
    data->Gold->Add(500, "Test");
    // Calls the row's handler directly, since the side with the buy button is hidden now.
    hp->OnBtnClick();
    EXPECT_EQ(data->Talent->GetLevel(TalentType::Hp), 2);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), 500);
    // A row at its maximum refuses silently, unlike a purchase that lacks gold.
    EXPECT_TRUE(AlertTexts().empty());
}

TEST_F(TalentPopupTest, TooLittleGoldAlertsAndChangesNothing) {
    auto* popup = ShowWithLevels({});
    ASSERT_NE(popup, nullptr);
    // One less than the 100 that Atk_2 costs.
    data->Gold->Add(99, "Test");
    TapBuy(Row(popup, 1));
    // Gives the toast time to appear before its text is read.
    Frames(2);
    EXPECT_EQ(data->Talent->GetLevel(TalentType::Atk), 1);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), 99);
    EXPECT_EQ(Row(popup, 1)->_txtLevel->text(), "Level 1");
    // Comparing the whole list also proves that one tap makes a single toast.
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{"Not enough gold!"});
}

TEST_F(TalentPopupTest, ALevelTheStoreWouldRefuseTakesNoGold) {
    // The row still offers Hp_3 from an earlier rank; the rank has since dropped (a lowered table or
    // an edited save): the purchase must not take the gold.
    auto* popup = ShowWithLevels({{TalentType::Hp, 2}, {TalentType::Atk, 2}, {TalentType::Food, 2}});
    ASSERT_NE(popup, nullptr);
    UITalentItem* hp = Row(popup, 0);
    // The levels total 6, which is the rank 3 that Hp_3 needs. Without this offer on screen the
    // rest of the test would prove nothing.
    ASSERT_TRUE(hp->_ztgCost->Visible());
    data->Talent->GetLocalModel()->DctLevels.erase(TalentType::Food);  // total 4: rank 2
    // More than the 200 that Hp_3 costs, so a refusal can come only from the rank. The popup is
    // not refreshed after the erase, which keeps the outdated offer on the row.
    data->Gold->Add(500, "Test");
    hp->OnBtnClick();
    EXPECT_EQ(data->Talent->GetLevel(TalentType::Hp), 2);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), 500);
}

TEST_F(TalentPopupTest, AFreeLevelTakesNoGoldAndTheLastLevelShowsTheMaximum) {
    auto* popup = ShowWithLevels({});
    ASSERT_NE(popup, nullptr);
    TapBuy(Row(popup, 2));  // Food_2 costs 0; the balance is 0
    EXPECT_EQ(data->Talent->GetLevel(TalentType::Food), 2);
    EXPECT_DOUBLE_EQ(data->Gold->Value(), 0);
    // A price of 0 against a balance of 0 counts as affordable, so no toast appears.
    EXPECT_TRUE(AlertTexts().empty());
    UITalentItem* food = Row(popup, 2);
    EXPECT_EQ(food->_txtBonus->text(), "+20");
    EXPECT_TRUE(food->_ztgMax->Visible());  // no Food_3
}

}  // namespace
}  // namespace mergetalenttest
