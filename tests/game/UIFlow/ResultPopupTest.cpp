// The result popups: labels, analytics, sounds, the reward list across showings, the banner and closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "FlowFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Battle/UIBattleWinPopup.h"
#include "game/UI/UIVantorItem.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace flowtest {
namespace {

using Vantor::UIBattleDefeatPopup;
using Vantor::UIBattleWinPopup;
using Vantor::VantorItemInfo;

// Amounts rise by ten, 10, 20, 30 for n = 3, so a comparison catches a missing, repeated or
// reordered row; n = 0 gives the empty list.
std::vector<VantorItemInfo> Rewards(int n) {
    std::vector<VantorItemInfo> items;
    for (int i = 0; i < n; ++i) items.push_back({"Gold", Vantor::ItemType::Gold, double(10 * (i + 1))});
    return items;
}

// Both popups under one face: the name, the analytics event, the sound, and a show.
struct Kind {
    const char* name;
    const char* event;
    const char* sound;
};
// The closing test picks from this array by index, 0 for the defeat and 1 for the win, so the
// order matters.
const Kind kKinds[] = {{"BattleDefeat", "level_failed", "sfx_lose"},
                       {"BattleWin", "level_completed", "sfx_victory"}};

// Runs the same checks over two popup classes: Show fills the Param type that matches the kind,
// and ViewOf brings the members of either class into one View.
class ResultTest : public FlowTest {
  protected:
    // Shows the popup of `kind` for chapter, day, longest and n rewards; returns it as a UIPopup.
    Orvik::UIPopup* Show(const Kind& kind, int chapter, int day, int longest, int n) {
        // Converted to std::string because == on two C strings would compare addresses.
        if (std::string(kind.name) == "BattleDefeat") {
            UIBattleDefeatPopup::Param p;
            p.Chapter = chapter;
            p.DayLose = day;
            p.LongestDay = longest;
            p.ListReward = Rewards(n);
            return ShowAndSettle<UIBattleDefeatPopup>(kind.name, p);
        }
        UIBattleWinPopup::Param p;
        p.Chapter = chapter;
        p.DayWin = day;
        p.LongestDay = longest;
        p.ListReward = Rewards(n);
        return ShowAndSettle<UIBattleWinPopup>(kind.name, p);
    }
    // The four labels, the reward list and the banner of either popup.
    struct View {
        // In order: chapter, caption, days survived, longest journey; the tests rely on these
        // positions.
        std::vector<engine::Text*> labels;
        Tarnel::ListItemGenerator* list;
        engine::SkeletonGraphic* spin;
    };
    // Needs both classes to use the same member names; a rename in one of them stops this from
    // compiling.
    template <class P>
    static View ViewOf(P* p) {
        return {{p->_tmpChapter.Get(), p->_tmpDaySurvivedDesc.Get(), p->_tmpDaySurvived.Get(),
                 p->_tmpLongestDaySurvived.Get()},
                p->_lstItemGen.Get(),
                p->_spin.Get()};
    }
    // The calls inside pass a concrete popup pointer, for which the template is the better match,
    // so this does not call itself. The argument must be one of the two popups, since null would
    // be dereferenced in the template.
    static View ViewOf(Orvik::UIPopup* p) {
        if (auto* d = dynamic_cast<UIBattleDefeatPopup*>(p)) return ViewOf(d);
        return ViewOf(dynamic_cast<UIBattleWinPopup*>(p));
    }
    static std::vector<double> ShownRewards(const View& v) {
        std::vector<double> out;
        // A hidden list counts as empty, whatever rows it may still hold from an earlier showing.
        if (!v.list->gameObject()->activeSelf()) return out;
        for (const auto& row : v.list->LstActiveItems())
            out.push_back(row->GetComponent<Vantor::UIVantorItem>()->Info().Quantity);
        return out;
    }
};

TEST_F(ResultTest, ShowingFillsTheLabelsReportsAndGrowsThemAfterTheBanner) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // The exact comparison below expects one event for this showing, so the event of the other
        // popup must be gone.
        events.clear();
        auto* p = Show(kind, 3, 1, 4, 2);
        ASSERT_NE(p, nullptr);
        View v = ViewOf(p);
        const std::string caption = v.labels[1]->text();
        EXPECT_EQ(v.labels[0]->text(), "Chapter3");
        EXPECT_EQ(v.labels[2]->text(), "1 days");  // the same suffix for 1
        EXPECT_EQ(v.labels[3]->text(), "Longest journey: 4d");
        EXPECT_EQ(ShownRewards(v), (std::vector<double>{10, 20}));
        EXPECT_EQ(events,
                  (std::vector<Event>{
                      {kind.event, std::string(kind.name) == "BattleDefeat" ? "Shelter Destroyed" : ""}}));
        EXPECT_TRUE(PlayedSound(kind.sound));
        // The popup already counts as visible while its labels are still at scale 0, so the start
        // of the animation can be checked here; 150 frames later they have grown to 1.
        for (auto* t : v.labels) EXPECT_EQ(t->transform()->localScale().x, 0) << t->gameObject()->name();
        Seconds(2.5);
        for (auto* t : v.labels)
            EXPECT_FLOAT_EQ(t->transform()->localScale().x, 1) << t->gameObject()->name();
        EXPECT_EQ(v.labels[1]->text(), caption);  // authored, never changed
        if (v.spin->valid()) {                    // with the art present the banner ends on its loop
            auto idle = v.spin->AnimationState().GetCurrent(0);
            ASSERT_NE(idle, nullptr);
            EXPECT_EQ(idle->Animation(), "idle");
        }
        Orvik::UIManager::HideAllPopups(true);
    }
}

TEST_F(ResultTest, RewardsShowAgainAfterAShowingWithout) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        View v = ViewOf(Show(kind, 1, 2, 2, 0));
        EXPECT_FALSE(v.list->gameObject()->activeSelf());
        Orvik::UIManager::HideAllPopups(true);
        // The showing before switched the list object off, so this one has to switch it on again.
        // Going from three rewards to one afterwards checks that surplus rows are dropped.
        v = ViewOf(Show(kind, 1, 3, 3, 3));
        EXPECT_TRUE(v.list->gameObject()->activeSelf());
        EXPECT_EQ(ShownRewards(v), (std::vector<double>{10, 20, 30}));
        Orvik::UIManager::HideAllPopups(true);
        v = ViewOf(Show(kind, 1, 3, 3, 1));
        EXPECT_EQ(ShownRewards(v), (std::vector<double>{10}));
        Orvik::UIManager::HideAllPopups(true);
    }
}

TEST_F(ResultTest, ABannerWithoutSkeletonDataStaysEmptyAndTheShowRunsThrough) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // The first showing serves to get the popup object made. It is kept after hiding, so the
        // skeleton can be taken off that object before the second showing.
        auto* p = Show(kind, 1, 1, 1, 1);
        Orvik::UIManager::HideAllPopups(true);
        View v = ViewOf(p);
        v.spin->SetSkeletonDataAsset(nullptr);
        v.spin->Initialize(true);
        Show(kind, 2, 2, 2, 1);
        Seconds(2.5);
        EXPECT_FALSE(v.spin->valid());
        // The longest-journey label at full size shows that the animation sequence did not get
        // stuck on the empty banner.
        EXPECT_FLOAT_EQ(v.labels[3]->transform()->localScale().x, 1);
        Orvik::UIManager::HideAllPopups(true);
    }
}

TEST_F(ResultTest, ClosingInTheMainSceneOnlyHidesTheDefeatButTheWinGoesBackToTheMainScene) {
    auto* defeat = Show(kKinds[0], 1, 2, 2, 0);
    ASSERT_NE(defeat, nullptr);
    defeat->OnCloseClick();
    EXPECT_FALSE(engine::SceneTransition::IsRunning());
    ASSERT_TRUE(WaitHidden("BattleDefeat"));
    EXPECT_NE(Made<UIBattleDefeatPopup>("BattleDefeat"), nullptr);  // kept by the popup system

    auto* win = Show(kKinds[1], 1, 5, 5, 0);
    ASSERT_NE(win, nullptr);
    // This starts a scene load that the popup does not survive, so win must not be used after the
    // wait.
    win->OnCloseClick();
    EXPECT_TRUE(engine::SceneTransition::IsRunning());
    // The rest of the show animation runs on the hidden popup, and dies with it at the load.
    EXPECT_TRUE(RunUntil([] { return !engine::SceneTransition::IsRunning(); }, 300));
    // Runs 120 more frames, in which a leftover animation would still touch destroyed objects.
    Seconds(2);
}

TEST_F(ResultTest, AShowWithoutItsArgumentShowsZerosAndNoRewards) {
    // An int is not the popup's Param, so the popup shows default values, chapter 0 and no
    // rewards, and an error is logged.
    Orvik::UIManager::ShowPopup("BattleDefeat", 42);
    auto* p = WaitVisible<UIBattleDefeatPopup>("BattleDefeat");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->_tmpChapter->text(), "Chapter0");
    EXPECT_FALSE(p->_lstItemGen->gameObject()->activeSelf());
    EXPECT_GE(CountLogged(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace flowtest
