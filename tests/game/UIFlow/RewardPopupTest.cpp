// The milestone window (its three nodes, rewards and claim) and the reward grid's rows.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/UI/Reward/UIMilestoneRewardItem.h"
#include "game/UI/Reward/UIMilestoneRewardPopup.h"
#include "game/UI/Reward/UIRewardPopup.h"
#include "game/UI/Reward/UIRewardRow.h"
#include "game/UI/UIVantorItem.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace flowtest {
namespace {

using Vantor::UIMilestoneRewardPopup;
using Vantor::UIRewardPopup;
using Vantor::UIRewardRow;

// Checks the milestone window against the three rows of the fixture's milestone table. Nodes are
// compared as text, so one vector shows both their order and which are hidden.
class MilestoneTest : public FlowTest {
  protected:
    // The three nodes as "chapter/day" texts, "-" for a hidden node.
    static std::vector<std::string> Nodes(const UIMilestoneRewardPopup& p) {
        std::vector<std::string> out;
        for (const auto& item : p._lstItems)
            out.push_back(item->gameObject()->activeSelf()
                              ? item->_txtChapter->text() + "/" + item->_txtDay->text()
                              : "-");
        return out;
    }
    static int ShownCells(const UIMilestoneRewardPopup& p) {
        return static_cast<int>(p._lstRewards->LstActiveItems().size());
    }
};

// Walks from no progress to the last claim: one refused, three granted, then one more that does
// nothing. The gold after each click tells what was paid.
TEST_F(MilestoneTest, WindowMovesOnWithEachClaimAndStopsAtTheLastMilestone) {
    auto* p = ShowAndSettle<UIMilestoneRewardPopup>("MilestoneReward");
    ASSERT_NE(p, nullptr);
    // Before any claim: no previous node, the first row is current, nothing reached yet.
    EXPECT_EQ(Nodes(*p), (std::vector<std::string>{"-", "Chapter 1/2 days", "Chapter 1/5 days"}));
    // The cells belong to the current milestone, 1_2, which has the single reward Gold:100.
    EXPECT_EQ(ShownCells(*p), 1);
    EXPECT_TRUE(p->_ztgEmpty->Visible());
    EXPECT_FALSE(p->_ztgCanClaim->Visible());
    p->OnBtnClaimClick();  // refused: still ahead
    EXPECT_EQ(data->Gold->Value(), 0);
    EXPECT_EQ(Visible("Reward"), nullptr);

    // Chapter 2, day 3 is the last milestone, so all three become claimable at once and the loop
    // needs no further progress. Refresh follows because the popup is already open.
    data->MilestoneReward->Update(2, 3);
    p->Refresh();
    EXPECT_TRUE(p->_ztgCanClaim->Visible());
    EXPECT_FALSE(p->_ztgEmpty->Visible());

    struct Step {
        std::vector<std::string> nodesAfter;
        int cellsAfter;
        double goldAfter;
    };
    // Claiming 1_2 pays 100 and moves on to 1_5, whose gem and gold fill two cells. That pays 50,
    // total 150, and moves on to 2_3 with one cell. That pays 300, total 450, and with no next row
    // the window stays where it is.
    const Step steps[] = {
        {{"Chapter 1/2 days", "Chapter 1/5 days", "Chapter 2/3 days"}, 2, 100},
        {{"Chapter 1/5 days", "Chapter 2/3 days", "-"}, 1, 150},
        {{"Chapter 1/5 days", "Chapter 2/3 days", "-"}, 1, 450},  // the last one stays, claimed
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.goldAfter);
        p->OnBtnClaimClick();
        // Gold, nodes and cells are checked straight after the click with no frames run, so the
        // claim must grant and redraw at once.
        EXPECT_EQ(data->Gold->Value(), s.goldAfter);
        EXPECT_EQ(Nodes(*p), s.nodesAfter);
        EXPECT_EQ(ShownCells(*p), s.cellsAfter);
        // The granted items show in "Reward" above the window.
        auto* reward = WaitVisible<UIRewardPopup>("Reward");
        ASSERT_NE(reward, nullptr);
        EXPECT_FALSE(reward->_param.LstInfos.empty());
        // Closed and waited for, since otherwise WaitVisible in the next step could return this
        // showing before the new one.
        reward->OnCloseClick();
        ASSERT_TRUE(WaitHidden("Reward"));
    }
    EXPECT_TRUE(p->_ztgEmpty->Visible());
    p->OnBtnClaimClick();  // claimed already: nothing
    EXPECT_EQ(data->Gold->Value(), 450);
}

class RewardTest : public FlowTest {
  protected:
    // Quantity equals position, starting at 1, so the numbers in a row tell which items it holds.
    static std::vector<Vantor::VantorItemInfo> Items(int n) {
        std::vector<Vantor::VantorItemInfo> items;
        for (int i = 0; i < n; ++i) items.push_back({"Gold", Vantor::ItemType::Gold, double(i + 1)});
        return items;
    }
    UIRewardPopup* Show(int n) {
        UIRewardPopup::Param p;
        p.LstInfos = Items(n);
        return ShowAndSettle<UIRewardPopup>("Reward", p);
    }
    // Quantities shown by row r's visible cells.
    static std::vector<double> Row(UIRewardPopup& p, int r) {
        std::vector<double> out;
        auto* go = p._scroll->GetRow(r);
        // A row that is not shown gives an empty vector. In a shown row, cells past the last item
        // are inactive and are skipped.
        if (!go) return out;
        for (const auto& cell : go->GetComponent<UIRewardRow>()->_lstItems)
            if (cell->gameObject()->activeSelf()) out.push_back(cell->Info().Quantity);
        return out;
    }
    static engine::TextAnchor Alignment(UIRewardPopup& p, int r) {
        // There is no null check, so the row asked for has to be shown.
        return p._scroll->GetRow(r)->GetComponent<UIRewardRow>()->_gridLayoutGroup->childAlignment();
    }
};

TEST_F(RewardTest, RowsHoldFiveItemsCentredWhenOneRowHoldsThemAll) {
    struct Case {
        int items;
        std::vector<std::vector<double>> rows;
        engine::TextAnchor align;
    };
    // Seven items make two rows, five and two; five is the limit that still fits in one and is
    // centred. The cases share one scene, so each showing also has to replace the rows of the one
    // before.
    const Case cases[] = {
        {3, {{1, 2, 3}}, engine::TextAnchor::MiddleCenter},
        {7, {{1, 2, 3, 4, 5}, {6, 7}}, engine::TextAnchor::MiddleLeft},
        {5, {{1, 2, 3, 4, 5}}, engine::TextAnchor::MiddleCenter},
        {3, {{1, 2, 3}}, engine::TextAnchor::MiddleCenter},  // back from two rows: the second goes
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        auto* p = Show(c.items);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->_rowCount, static_cast<int>(c.rows.size()));
        EXPECT_EQ(p->_scroll->itemCount(), p->_rowCount);
        for (size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(Row(*p, static_cast<int>(r)), c.rows[r]) << "row " << r;
            EXPECT_EQ(Alignment(*p, static_cast<int>(r)), c.align);
        }
        EXPECT_EQ(p->_scroll->GetRow(static_cast<int>(c.rows.size())), nullptr);
        // Valid indices run from 0 to items - 1, so these two lie just past either end, and both
        // give nullopt.
        EXPECT_EQ(p->GetInfoByIndex(c.items), std::nullopt);
        EXPECT_EQ(p->GetInfoByIndex(-1), std::nullopt);
        p->OnCloseClick();
        ASSERT_TRUE(WaitHidden("Reward"));
    }
}

TEST_F(RewardTest, AnEmptyListShowsNoRowsAndStillPlaysTheRewardSound) {
    auto* p = Show(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_rowCount, 0);
    EXPECT_EQ(p->_scroll->itemCount(), 0);
    // Even index 0 is out of range for an empty list, and the result is null instead of a row.
    EXPECT_EQ(p->GetItemByIndex(p->_scroll.Get(), 0, nullptr), nullptr);
    EXPECT_TRUE(PlayedSound("sfx_reward"));
}

TEST_F(RewardTest, AShowWithoutArgumentShowsNothing) {
    // A std::string is a different type than Param, so the popup shows an empty list and logs an
    // error.
    auto* p = ShowAndSettle<UIRewardPopup>("Reward", std::string("not a Param"));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_rowCount, 0);
    EXPECT_GE(CountLogged(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace flowtest
