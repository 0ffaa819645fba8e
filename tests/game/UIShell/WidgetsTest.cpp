// The shell's shared widgets: the cost label, the game's button (hold action and swapped looks),
// the reward-item cell's looks by item type, and the menu hero's timer and facing.
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Main/HeroInMain.h"
#include "game/UI/UITextCost.h"
#include "game/UI/UIVantorButton.h"
#include "game/UI/UIVantorItem.h"
#include "game/VantorUtils.h"

using namespace Vantor;

namespace shelltest {
namespace {

using WidgetsTest = ShellTest;

// Exercises the small widgets of the menu shell one at a time on the canvas from ShellTest.
// Buttons and item cells are built at the canvas centre, so pointer events at (540, 960) reach
// them, and Seconds advances the frames that hold timers, popups and the hero depend on. Pictures
// are sprites with only a name, so a look is checked by comparing names. Tests that change the
// time scale set it back to 1, because it is shared by the whole process.
std::shared_ptr<engine::Sprite> Pic(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr);
}

TEST_F(WidgetsTest, TextCostShowsBalanceOverCostColouredByAffordability) {
    auto* cost = BuildTextCost(canvas, "Cost", 0, 0, 300, 60, 36);
    struct Case {
        double cost, balance;
        const char* text;
        size_t colour;
    };
    // Colour 0 means the balance covers the cost and colour 1 that it does not. An equal balance
    // is enough, so 30/30 takes colour 0, while 12/30 takes colour 1. Fractions are kept in the
    // text, as in 0/0.5.
    const Case cases[] = {
        {30, 12, "12/30", 1}, {30, 30, "30/30", 0},
        {30, 31, "31/30", 0}, {2000, 1234567, "1234567/2000", 0},  // the plain number form: no separators
        {0.5, 0, "0/0.5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cost is passed first, but the label puts the balance first.
        cost->Setup(c.cost, c.balance);
        EXPECT_EQ(cost->_txtCost->text(), c.text);
        EXPECT_EQ(cost->_txtCost->color(), cost->_lstColors[c.colour]);
    }
    // Were the two colours equal, the colour checks above would pass for either index.
    EXPECT_NE(cost->_lstColors[0], cost->_lstColors[1]);

    cost->_lstColors.clear();  // an unset colour list reports and keeps the text right
    cost->Setup(30, 12);
    EXPECT_EQ(cost->_txtCost->text(), "12/30");
    // The message names index 1 because a balance of 12 is short of 30.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "UITextCost: no colour 1 on Cost"));
}

// A button in the middle of the canvas that records when its hold action fires and how often it is
// clicked.
class VantorButtonTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto* rt = Build::Box(canvas, "Btn", 0, 0, 200, 100);
        img = Build::AddImage(rt, "", true);
        button = rt->gameObject()->AddComponent<UIVantorButton>();
        // Stores the time since the press rather than the clock reading, so results can be
        // compared with the button's settings directly.
        button->HoldAction.Subscribe([this] { actions.push_back(engine::Time::time() - pressedAt); });
        button->onClick().Subscribe([this] { ++clicks; });
        // The base SetUp laid out the canvas before this button existed, so it is laid out again
        // for the pointer to hit it.
        engine::Canvas::ForceUpdateCanvases();
    }
    // Holds the button down for `seconds`, then releases it.
    void Hold(float seconds) {
        // Taken before the press is sent, so it is the zero point for the recorded times. Both
        // readings use scaled time.
        pressedAt = engine::Time::time();
        Pointer(engine::PointerPhase::Down, {540, 960});
        Seconds(seconds);
        Pointer(engine::PointerPhase::Up, {540, 960});
    }

    engine::Image* img = nullptr;
    UIVantorButton* button = nullptr;
    // Hold does not empty this list or reset clicks; a test that holds twice clears or counts on
    // for itself.
    std::vector<float> actions;
    float pressedAt = 0;
    int clicks = 0;
};

TEST_F(VantorButtonTest, HoldActionRepeatsWhileHeldThenTheClickFires) {
    button->UseHoldAction = true;
    // Runs 81 frames. The actions fall at 1.0, 1.1, 1.2 and 1.3 seconds, and the next, at 1.4,
    // would come after the release. The start and interval are the button's defaults, as the test
    // sets neither.
    Hold(1.35f);
    ASSERT_EQ(actions.size(), 4u);
    const float expected[] = {1.0f, 1.1f, 1.2f, 1.3f};
    // An action can fire only on a frame, so a frame and a half, 0.025 seconds, of difference is
    // allowed.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(actions[i], expected[i], 1.5f / 60) << i;
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsHeldDown());

    // The timer restarts with each press: a short press adds no action, only a click.
    actions.clear();
    // Shorter than the 1 second start time. If the time from the first hold were carried over, an
    // action would fire here.
    Hold(0.9f);
    // Waits on after the release to show that no late action follows.
    Seconds(1);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(clicks, 2);
}

TEST_F(VantorButtonTest, HoldActionFollowsItsSettingsAndScaledTime) {
    struct Case {
        const char* name;
        bool use;
        // start and interval are in scaled seconds, while held is real time. At half speed, 2.3
        // seconds held is 1.15 scaled, which covers the actions at 1.0 and 1.1; at scale 0 the
        // timer does not advance at all.
        float start, interval, timeScale, held;
        size_t count;
    };
    const Case cases[] = {
        {"off", false, 1, 0.1f, 1, 1.5f, 0},
        {"custom timing", true, 0.5f, 0.25f, 1, 1.1f, 3},  // at 0.5, 0.75, 1.0
        {"half speed", true, 1, 0.1f, 0.5f, 2.3f, 2},      // 1.15 s of scaled time
        {"paused", true, 1, 0.1f, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        actions.clear();
        // All three settings are written in every case, because the same button is reused and
        // would keep the previous values.
        button->UseHoldAction = c.use;
        button->TimeStartHoldAction = c.start;
        button->HoldActionInterval = c.interval;
        engine::Time::SetTimeScale(c.timeScale);
        Hold(c.held);
        // Restored before the next case, since the scale is global and does not belong to the
        // button.
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(actions.size(), c.count);
    }
}

TEST_F(VantorButtonTest, SwapEffectTradesPicturesAndLabelsBetweenNormalAndDisabled) {
    auto normalText = engine::GameObject::Create("Normal", button->transform());
    auto disableText = engine::GameObject::Create("Disable", button->transform());
    button->NormalSprite = Pic("btn_green");
    button->DisableSprite = Pic("btn_gray");
    button->NormalText = normalText;
    button->DisableText = disableText;
    // A picture that neither state would set, so an image left alone can be told from a swapped
    // one.
    img->SetSprite(Pic("authored"));

    button->UseSwapEffect = false;  // nothing swaps without the flag
    button->SetInteractable(false);
    EXPECT_EQ(img->sprite()->name(), "authored");
    EXPECT_TRUE(normalText->activeSelf());
    EXPECT_TRUE(disableText->activeSelf());
    // Back to interactable, so that the next SetInteractable(false) is a real change of state with
    // the flag on.
    button->SetInteractable(true);

    button->UseSwapEffect = true;
    button->SetInteractable(false);
    EXPECT_EQ(img->sprite()->name(), "btn_gray");
    EXPECT_FALSE(normalText->activeSelf());
    EXPECT_TRUE(disableText->activeSelf());
    button->SetInteractable(true);
    EXPECT_EQ(img->sprite()->name(), "btn_green");
    EXPECT_TRUE(normalText->activeSelf());
    EXPECT_FALSE(disableText->activeSelf());

    // Pressed and highlighted looks change nothing more.
    img->SetSprite(Pic("authored"));
    Pointer(engine::PointerPhase::Down, {540, 960});
    EXPECT_EQ(img->sprite()->name(), "authored");
    // Ends the press, so the last part starts from a button that is not held.
    Pointer(engine::PointerPhase::Up, {540, 960});

    // With one label missing the labels stay as they are; an unset picture is kept.
    button->DisableText = nullptr;
    button->DisableSprite = nullptr;
    button->SetInteractable(false);
    // Although the button is now disabled, the normal label stays visible: the labels swap only as
    // a pair.
    EXPECT_TRUE(normalText->activeSelf());
    EXPECT_EQ(img->sprite()->name(), "authored");
}

// One reward cell at the canvas centre, with player data set up first. The cell holds a plain look
// and an equipment look, and shows one of them at a time.
class VantorItemTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        SetupPlayer();
        item = BuildVantorItemCell(canvas, "Item", 0, 0, 200);
        ASSERT_NE(item, nullptr);
    }
    bool PlainShown() const { return item->_ztgNormal->gameObject()->activeSelf(); }
    bool EquipShown() const { return item->_ztgEquipment->gameObject()->activeSelf(); }

    UIVantorItem* item = nullptr;
};

TEST_F(VantorItemTest, LooksByItemType) {
    struct Case {
        const char* name;
        VantorItemInfo info;
        bool equipment;
        const char* icon;      // plain look
        const char* quantity;  // plain look
    };
    // One cell through every case, so each case also checks the switch from the previous look.
    const Case cases[] = {
        {"random piece", {"equipR_None_Milestone", ItemType::EquipRan, 3}, false, "EquipRan", "3"},
        {"equipment", {"helmet_1_2_3", ItemType::Equipment, 1}, true, "", ""},
        {"random piece, odd id", {"helmet_1", ItemType::EquipRan, 1}, false, "EquipRan", "1"},
        {"currency", {"Gold", ItemType::Gold, 1500}, false, "Gold", "1500"},
        {"equipment again", {"helmet_1_0_1", ItemType::Equipment, 1}, true, "", ""},
        {"not an equipment id", {"helmet", ItemType::Equipment, 1}, false, "", "1"},
    };
    // The item type and the id decide the look together. An EquipRan item stays plain even when
    // its id resembles a piece, and an Equipment item whose id cannot be parsed falls back to the
    // plain look without an icon.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        item->Setup(c.info);
        EXPECT_EQ(item->Info().Id, c.info.Id);
        EXPECT_EQ(EquipShown(), c.equipment);
        EXPECT_EQ(PlainShown(), !c.equipment);
        if (c.equipment) {
            // The expectation comes from the game's own id parser, so this checks that the cell
            // passes the parsed parts on; the next test compares them with literal values.
            auto expected = VantorUtils::GetEquipInfoFromFullId(c.info.Id);
            const auto& shown = item->_uiEquipItem->Info();
            EXPECT_EQ(shown.Id, expected->Id);
            EXPECT_EQ(shown.Level, expected->Level);
            EXPECT_EQ(shown.Rarity, expected->Rarity);
        } else {
            // No sprite is treated as an empty name, which lets a case state that no icon is
            // expected.
            auto sprite = item->_imgNormalIcon->sprite();
            EXPECT_EQ(sprite ? sprite->name() : "", c.icon);
            EXPECT_EQ(item->_txtNormalQuatity->text(), c.quantity);
        }
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "UIVantorItem: not an equipment id: helmet"));
}

TEST_F(VantorItemTest, EquipmentLookOpensTheItemInfoWithoutOnChange) {
    item->Setup({"helmet_1_2_3", ItemType::Equipment, 1});
    // Setup has just switched the look, so the layout is brought up to date before the tap.
    engine::Canvas::ForceUpdateCanvases();
    Pointer(engine::PointerPhase::Down, {540, 960});
    Pointer(engine::PointerPhase::Up, {540, 960});
    Seconds(1);
    auto* popup = Popup("EquipmentItemInfo");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown("EquipmentItemInfo"));
    auto* p = popup->ParameterAs<UIEquipmentItemInfoPopup::Param>();
    ASSERT_NE(p, nullptr);
    // The id helmet_1_2_3 splits from the right: level 3, then rarity 2, which is Epic, and the
    // remaining helmet_1 is the item id.
    EXPECT_EQ(p->Info.Id, "helmet_1");
    EXPECT_EQ(p->Info.Level, 3);
    EXPECT_EQ(p->Info.Rarity, EquipmentRarity::Epic);
    // The full id text carries no Uid, so the popup receives an empty one.
    EXPECT_TRUE(p->Info.Uid.empty());
    EXPECT_FALSE(p->OnChange);
}

// A hero on a minimal skeleton: one bone and five animations of one second each. The animation
// start is left out of the hero's list, so any pick by the hero can be told from the initial
// state.
class HeroTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        data = engine::SkeletonData::Parse(
            R"({"bones": [{"name": "root"}], "animations": {"start": {"duration": 1}, "idle": {"duration": 1},
                "idle_look": {"duration": 1}, "idle_stretch": {"duration": 1}, "idle_weapon": {"duration": 1}}})",
            "hero");
        ASSERT_NE(data, nullptr);
        go = engine::GameObject::Create("Hero", world->transform());
        // Kept inactive until the skeleton and the list are assigned, so the components do not
        // start half filled.
        go->SetActive(false);
        anim = go->AddComponent<engine::SkeletonAnimation>();
        anim->SetSkeletonDataAsset(data);
        anim->SetStartingAnimation("start", true);
        hero = go->AddComponent<HeroInMain>();
        hero->_skeletonAnim = anim;
        hero->_lstAnims = {"idle", "idle_look", "idle_stretch", "idle_weapon"};
        go->SetActive(true);
        // A fixed seed makes the random picks the same in each run.
        Orvik::ZunUtils::Rand().seed(7);
    }
    std::string Current() const {
        // Reads track 0 and gives an empty name when nothing plays on it.
        auto e = anim->AnimationState().GetCurrent(0);
        return e ? e->Animation() : "";
    }

    std::shared_ptr<const engine::SkeletonData> data;
    engine::GameObject* go = nullptr;
    engine::SkeletonAnimation* anim = nullptr;
    HeroInMain* hero = nullptr;
};

TEST_F(HeroTest, ChangesAnimationAndFacingOnlyAfterItsTime) {
    // A scale other than 0.35, so the first change is visible in the size as well as in the
    // animation.
    go->transform()->SetLocalScale({1, 1, 1});
    // Stops 3 frames short of the 5 second change time; the 6 frames run below then cross it.
    Seconds(4.95f);
    EXPECT_EQ(Current(), "start");
    EXPECT_EQ(go->transform()->localScale().x, 1);
    EXPECT_GT(hero->_timer, 4.9f);
    Seconds(0.1f);
    EXPECT_NE(Current(), "start");
    EXPECT_TRUE(anim->AnimationState().GetCurrent(0)->Loop);
    EXPECT_LT(hero->_timer, 0.1f);  // restarted at the change
    const auto s = go->transform()->localScale();
    // The facing is the sign of x and is picked at random, so only its size is fixed here.
    EXPECT_EQ(std::abs(s.x), 0.35f);
    EXPECT_EQ(s.y, 0.35f);
    EXPECT_EQ(s.z, 1);

    engine::Time::SetTimeScale(0);  // scaled time: a paused game keeps its pose
    const float timer = hero->_timer;
    // Longer than a whole change period, so a timer on unscaled time would have moved and
    // restarted.
    Seconds(6);
    EXPECT_EQ(hero->_timer, timer);
    engine::Time::SetTimeScale(1);
}

TEST_F(HeroTest, EveryAnimationAndBothFacingsComeUp) {
    // Less than one frame of 1/60 second, so each frame brings a new pick.
    hero->_timeAction = 0.01f;
    std::set<std::string> anims;
    std::set<float> facings;
    for (int i = 0; i < 80; ++i) {
        // The frame runs before the state is read, so neither the animation start nor the original
        // scale gets into the sets.
        Frames(1);
        anims.insert(Current());
        facings.insert(go->transform()->localScale().x);
    }
    // Comparing whole sets proves two things: each listed value came up within the 80 picks, and
    // nothing else did.
    EXPECT_EQ(anims, (std::set<std::string>{"idle", "idle_look", "idle_stretch", "idle_weapon"}));
    EXPECT_EQ(facings, (std::set<float>{-0.35f, 0.35f}));
}

TEST_F(HeroTest, EmptyListOrMissingSkeletonOnlyTurnsTheFigure) {
    hero->_lstAnims.clear();
    hero->_timeAction = 0.01f;
    Frames(20);
    // With no animation to choose from, the current one goes on playing while the turn and the
    // scale still apply.
    EXPECT_EQ(Current(), "start");
    EXPECT_EQ(std::abs(go->transform()->localScale().x), 0.35f);

    // Now the reverse: there is a name to play but no skeleton to play it on, and that must not
    // log an error.
    hero->_lstAnims = {"idle"};
    hero->_skeletonAnim = nullptr;
    Frames(20);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);

    // The shell's hero: with or without its art, it builds and runs without errors of its own.
    auto shell = BuildMainMenuShell(canvas, world);
    ASSERT_NE(shell.Hero.Get(), nullptr);
    EXPECT_EQ(shell.Hero->_lstAnims,
              (std::vector<std::string>{"idle", "idle_look", "idle_stretch", "idle_weapon"}));
    // The figure hangs under the world object, not under the canvas the shell is built on.
    EXPECT_EQ(shell.Hero->transform()->parent(), world->transform());
    // Past the 5 second change time, so the figure has already made a pick of its own.
    Seconds(6);
    auto* heroAnim = shell.Hero->_skeletonAnim.Get();
    ASSERT_NE(heroAnim, nullptr);
    // Valid only when the skeleton's art could be loaded; without it there is no animation to look
    // at, and the test ends here.
    if (heroAnim->valid()) {
        auto e = heroAnim->AnimationState().GetCurrent(0);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(std::set<std::string>({"idle", "idle_look", "idle_stretch", "idle_weapon"})
                        .count(e->Animation()));
    }
}

}  // namespace
}  // namespace shelltest
