// HUD visibility stack: push and pop order, what the blocks do, locking, custom positions.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "kit/Util/UI/UIGlobal/UIGlobal.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationSetting.h"
#include "kit/Util/UI/UIGlobal/UIGlobalAnimationSettingManager.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Tarnel::UIGlobalAnimation;
using Tarnel::UIGlobalAnimationItem;
using Manager = Tarnel::UIGlobalAnimationSettingManager;
using SettingPtr = UIGlobalAnimation::SettingPtr;

// Builds a setting from pairs of block name and on/off flag. Each call allocates a new object, and
// the tests compare settings by pointer, so two settings with equal names are still different
// stack entries.
SettingPtr MakeSetting(const std::string& name, std::vector<std::pair<std::string, bool>> lines) {
    auto s = std::make_shared<UIGlobalAnimation::SettingInfo>();
    s->Name = name;
    // The last three values switch the custom position off and zero its anchor code and offset.
    // They are filled by position, so a field inserted into the line struct would shift them.
    for (auto& [block, on] : lines) s->LstItems.push_back({block, on, false, 0, {0, 0}});
    return s;
}

// Builds a 1080 x 1920 HUD with two blocks, both parked at their hidden positions. The tests drive
// it through the manager, which keeps the stack, or directly through anim, which moves the blocks.
class HudStackTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        hud = GameObject::Create<engine::RectTransform>("HUD");
        root = engine::RectTransform::Of(hud->transform());
        root->SetSizeDelta({1080, 1920});
        hud->AddComponent<engine::Canvas>();
        raycaster = hud->AddComponent<engine::GraphicRaycaster>();
        anim = hud->AddComponent<UIGlobalAnimation>();
        anim->_raycaster = raycaster;
        // The manager reaches the blocks through this component. Without one in the scene a pop
        // only logs a warning, as the last test here shows.
        global = hud->AddComponent<Tarnel::UIGlobal>();
        global->_animComp = anim;
        top = AddBlock("Top", {0, 300});
        bottom = AddBlock("Bottom", {0, -300});
        // Records the setting handed out by each report, so a test can check both how often the
        // HUD reported and which setting it named.
        anim->OnSetup.Subscribe([this](SettingPtr s) { setups.push_back(s); });
    }
    // Adds a block in its hidden state: at the hidden position with its canvas off, so that a show
    // has a distance to travel and a canvas to enable. The Canvas is added before the item, whose
    // _canvas is used below without being assigned here.
    UIGlobalAnimationItem* AddBlock(const std::string& name, Vector2 hidden) {
        auto* go = GameObject::Create<engine::RectTransform>(name, hud->transform());
        go->AddComponent<engine::Canvas>();
        auto* item = go->AddComponent<UIGlobalAnimationItem>();
        item->_name = name;
        item->_rTrans = engine::RectTransform::Of(go->transform());
        // Custom positions are worked out from the size of this rectangle, so it has to be the HUD
        // root and not the block's own transform.
        item->_rTransCanvasRoot = root;
        item->_diablePos = hidden;
        item->_enablePos = {0, 0};
        item->_rTrans->SetAnchoredPosition(hidden);
        item->_canvas->SetEnabled(false);
        anim->_lstItems.emplace_back(item);
        return item;
    }
    static Vector2 Pos(UIGlobalAnimationItem* i) { return i->_rTrans->anchoredPosition(); }
    static bool CanvasOn(UIGlobalAnimationItem* i) { return i->_canvas->enabled(); }
    // A frame is 1/60 s, so this waits one second. The slowest slide in these tests takes 0.75 s.
    void Settle() { Frames(60); }  // longer than any slide here

    GameObject* hud = nullptr;
    engine::RectTransform* root = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    UIGlobalAnimation* anim = nullptr;
    Tarnel::UIGlobal* global = nullptr;
    UIGlobalAnimationItem* top = nullptr;
    UIGlobalAnimationItem* bottom = nullptr;
    std::vector<SettingPtr> setups;
};

TEST_F(HudStackTest, TopOfTheStackIsShownAndBothListsAgree) {
    auto& m = Manager::Instance();
    auto a = MakeSetting("A", {{"Top", true}});
    auto b = MakeSetting("B", {{"Bottom", true}});
    auto c = MakeSetting("C", {});
    m.Add(a);
    m.Add(b);
    // Pushing a setting that is already in the stack moves it to the top and adds no second entry:
    // {a, b} becomes {b, a}.
    m.Add(a);
    EXPECT_EQ(m.LstSettings(), (std::vector<SettingPtr>{b, a}));
    EXPECT_EQ(anim->LstVisibleSetting(), m.LstSettings());
    Settle();
    EXPECT_EQ(anim->CurrentInfo(), a);
    EXPECT_EQ(Pos(top), (Vector2{0, 0}));
    EXPECT_EQ(Pos(bottom), (Vector2{0, -300}));

    // Popping the top uncovers b. Top is not named in b, so it slides out while Bottom slides in.
    m.Remove(a);
    Settle();
    EXPECT_EQ(anim->CurrentInfo(), b);
    EXPECT_EQ(Pos(top), (Vector2{0, 300}));
    EXPECT_EQ(Pos(bottom), (Vector2{0, 0}));

    // A, B, C, then A again; popping C (no longer on top) keeps A shown.
    m.Add(a);
    m.Add(c);
    m.Add(a);
    Settle();
    // The report for the last push has arrived by now. Emptying the list here means that anything
    // found below was caused by the two removals.
    setups.clear();
    m.Remove(c);
    m.Remove(MakeSetting("stranger", {}));  // not in the stack: nothing
    Settle();
    EXPECT_EQ(anim->CurrentInfo(), a);
    EXPECT_TRUE(setups.empty());
    EXPECT_EQ(m.LstSettings(), (std::vector<SettingPtr>{b, a}));
    EXPECT_EQ(anim->LstVisibleSetting(), m.LstSettings());
}

// The stack does not stay empty: when its last entry goes, a setting with no name and no lines
// takes its place. Blocks that the current setting doesn't name are hidden, so applying this one
// hides both.
TEST_F(HudStackTest, PoppingTheLastSettingLeavesOneEmptyDefaultAndHidesEverything) {
    auto& m = Manager::Instance();
    auto a = MakeSetting("A", {{"Top", true}, {"Bottom", true}});
    m.Add(a);
    Settle();
    EXPECT_EQ(Pos(bottom), (Vector2{0, 0}));
    m.Remove(a);
    Settle();
    ASSERT_EQ(m.LstSettings().size(), 1u);
    EXPECT_TRUE(m.LstSettings()[0]->Name.empty());
    EXPECT_TRUE(m.LstSettings()[0]->LstItems.empty());
    EXPECT_EQ(Pos(top), (Vector2{0, 300}));
    EXPECT_EQ(Pos(bottom), (Vector2{0, -300}));
    EXPECT_FALSE(CanvasOn(top));
}

TEST_F(HudStackTest, ApplicationBlocksInputUntilEverySlideEndsAndReportsOnce) {
    top->_delaySecond = 0.25f;  // slide of 0.75 s in all
    auto a = MakeSetting("A", {{"Top", true}});
    int shown = 0;
    top->_onShown.Subscribe([&] { ++shown; });
    // Calls the component directly, so the manager's stack plays no part. The current setting, the
    // input block and the canvas change before the first frame; the report comes only when the
    // slides are over.
    anim->Setup(a);
    EXPECT_EQ(anim->CurrentInfo(), a);
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_TRUE(CanvasOn(top));
    // Both sides of the 0.75 s end are checked: 40 frames are 0.67 s, still blocked, and 10 more
    // make 0.83 s, finished.
    Frames(40);  // 0.67 s
    EXPECT_FALSE(raycaster->enabled());
    EXPECT_TRUE(setups.empty());
    Frames(10);
    EXPECT_TRUE(raycaster->enabled());
    ASSERT_EQ(setups.size(), 1u);
    EXPECT_EQ(setups[0], a);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Pos(top), (Vector2{0, 0}));
}

// Times from the start: A is applied at 0 and ends at 0.5 s, B is applied at 0.25 s and ends at
// 0.75 s. The first check falls at frame 35 (0.58 s), between the two ends, and the second at
// frame 55 (0.92 s), after both.
TEST_F(HudStackTest, ASecondApplicationTakesOverTheBlocksAndEachReportsOnceWithTheCurrentSetting) {
    auto a = MakeSetting("A", {{"Top", true}});
    auto b = MakeSetting("B", {{"Bottom", true}});
    anim->Setup(a);
    Frames(15);  // A's slides end at 0.5 s
    anim->Setup(b);
    Frames(20);  // A's waits are over: it reports while B's blocks still move
    ASSERT_EQ(setups.size(), 1u);
    // A's application reports B because the current setting is read when the wait ends, not when
    // the wait begins.
    EXPECT_EQ(setups[0], b);
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_NE(Pos(bottom), (Vector2{0, 0}));
    Frames(20);
    ASSERT_EQ(setups.size(), 2u);
    EXPECT_EQ(setups[1], b);
    EXPECT_EQ(Pos(top), (Vector2{0, 300}));
    EXPECT_EQ(Pos(bottom), (Vector2{0, 0}));
}

TEST_F(HudStackTest, BlockAlreadyAtItsTargetEndsAtOnce) {
    bool done = false;
    // Runs a task and notes its completion in done. No frame passes between the call and the
    // check, so done is true only if the task finished without waiting.
    auto run = [&](engine::Task<void> t) {
        done = false;
        // The lambda captures nothing on purpose. Parameters are kept in the coroutine's own
        // frame, while captures would die with the temporary lambda at the end of the statement.
        [](engine::Task<void> t, bool& d) -> engine::Task<void> {
            co_await t;
            d = true;
        }(std::move(t), done)
                                                 .Forget();
    };
    top->_rTrans->SetAnchoredPosition(top->_enablePos);
    // One counter serves both events, since a block that doesn't have to move must raise neither.
    int events = 0;
    top->_onShown.Subscribe([&] { ++events; });
    top->_onHidden.Subscribe([&] { ++events; });
    run(top->Show(nullptr));
    EXPECT_TRUE(done);
    EXPECT_TRUE(CanvasOn(top));  // Show still enables the canvas

    top->_rTrans->SetAnchoredPosition(top->_diablePos);
    run(top->Hide(false));
    EXPECT_TRUE(done);
    EXPECT_TRUE(CanvasOn(top));  // Hide leaves it as it was
    EXPECT_EQ(events, 0);
}

// The instant form skips the movement, not the time: position and canvas change inside the call,
// yet the task ends after 0.2 + 0.3 = 0.5 s. So it is pending at 25 frames (0.42 s) and done at 35
// (0.58 s), and the hidden event is not raised.
TEST_F(HudStackTest, InstantHideJumpsButWaitsTheHideTime) {
    top->_rTrans->SetAnchoredPosition({0, 0});
    top->_canvas->SetEnabled(true);
    top->_hideDurationSecond = 0.3f;
    top->_hideDelaySecond = 0.2f;
    int hidden = 0;
    top->_onHidden.Subscribe([&] { ++hidden; });
    bool done = false;
    [](UIGlobalAnimationItem* item, bool& d) -> engine::Task<void> {
        co_await item->Hide(true);
        d = true;
    }(top, done)
                                                    .Forget();
    EXPECT_EQ(Pos(top), (Vector2{0, 300}));
    EXPECT_FALSE(CanvasOn(top));
    Frames(25);
    EXPECT_FALSE(done);
    Frames(10);
    EXPECT_TRUE(done);
    EXPECT_EQ(hidden, 0);
}

TEST_F(HudStackTest, LockRecordsSettingsButMovesNothing) {
    auto& m = Manager::Instance();
    // Set before the first push, so no setting is ever applied and CurrentInfo stays null, while
    // both lists keep following the pushes and pops.
    anim->Lock = true;
    auto a = MakeSetting("A", {{"Top", true}});
    auto b = MakeSetting("B", {{"Bottom", true}});
    m.Add(a);
    m.Add(b);
    m.Remove(b);
    Settle();
    EXPECT_EQ(m.LstSettings(), (std::vector<SettingPtr>{a}));
    EXPECT_EQ(anim->LstVisibleSetting(), m.LstSettings());
    EXPECT_EQ(anim->CurrentInfo(), nullptr);
    EXPECT_TRUE(setups.empty());
    EXPECT_TRUE(raycaster->enabled());
    EXPECT_EQ(Pos(top), (Vector2{0, 300}));
    EXPECT_EQ(Pos(bottom), (Vector2{0, -300}));
}

TEST_F(HudStackTest, LinesMatchBlockNamesExactlyAndCustomPositionsUseTheCanvasCorner) {
    // The lower-case "top" matches no block, so Top counts as not named and stays hidden. The
    // second line still works, so an unmatched name does not stop the rest.
    auto a = MakeSetting("A", {{"top", true}, {"Bottom", true}});
    a->LstItems[1].UseCustom = true;
    a->LstItems[1].Anchor = 2;  // upper right
    a->LstItems[1].AnchorPos = {-100, -50};
    anim->Setup(a);
    Settle();
    EXPECT_EQ(Pos(top), (Vector2{0, 300}));  // "top" is not "Top"
    // The root is centred on its origin, so its upper right corner is (540, 960). Adding the
    // offset gives 540 - 100 = 440 and 960 - 50 = 910.
    EXPECT_EQ(Pos(bottom), (Vector2{440, 910}));
    // Codes above 8 count as the centre.
    Tarnel::UIGlobalAnimation::SettingItemInfo line{"Bottom", true, true, 12, {5, 6}};
    // The centre adds nothing, so the result is the offset itself.
    EXPECT_EQ(bottom->CalculatePosition(line), (Vector2{5, 6}));
}

TEST_F(HudStackTest, SettingComponentNamesItsSettingAfterItsObject) {
    auto& m = Manager::Instance();
    auto* go = GameObject::Create("ScreenEquip");
    auto* comp = go->AddComponent<Tarnel::UIGlobalAnimationSetting>();
    comp->Hide();  // no setting yet: nothing
    EXPECT_TRUE(m.LstSettings().empty());
    // The first Show creates the setting, takes its name from the game object and pushes it.
    comp->Show();
    ASSERT_NE(comp->Info(), nullptr);
    EXPECT_EQ(comp->Info()->Name, "ScreenEquip");
    EXPECT_EQ(m.LstSettings().back(), comp->Info());
    // The log line lists the names in the stack, each followed by an arrow, at error level. The
    // nameless default therefore prints as a bare arrow further down.
    m.Log();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "ScreenEquip->"));
    comp->Hide();
    EXPECT_EQ(m.LstSettings().size(), 1u);  // the default that replaced it
    m.Log();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "->"));
}

TEST_F(HudStackTest, LifecycleFlagsPushAndPopWithoutRenaming) {
    auto& m = Manager::Instance();
    auto* go = GameObject::Create("Popup");
    // The object is inactive while the component is added and filled in, so the enable step runs
    // only once the setting and both flags are in place.
    go->SetActive(false);
    auto* comp = go->AddComponent<Tarnel::UIGlobalAnimationSetting>();
    comp->_info = MakeSetting("Authored", {});
    comp->_showOnEnable = true;
    comp->_hideOnDisable = true;
    go->SetActive(true);
    ASSERT_FALSE(m.LstSettings().empty());
    EXPECT_EQ(m.LstSettings().back(), comp->Info());
    EXPECT_EQ(comp->Info()->Name, "Authored");
    go->SetActive(false);
    // The whole list is searched, because after the pop it is not empty: the default has taken the
    // place of the removed setting.
    EXPECT_EQ(std::count(m.LstSettings().begin(), m.LstSettings().end(), comp->Info()), 0);
}

// Leaves the scene without a HUD, so the manager has only its own list to work on.
class HudStackWithoutHudTest : public testsupport::HeadlessTest {};

TEST_F(HudStackWithoutHudTest, OnlyTheStackChangesAndAPopWarnsAboutTheMissingHud) {
    auto& m = Manager::Instance();
    auto a = MakeSetting("A", {});
    auto b = MakeSetting("B", {});
    m.Add(a);
    m.Add(b);
    // Pushing without a HUD is silent; only the pop below looks for one and warns.
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
    m.Remove(b);
    EXPECT_EQ(m.LstSettings(), (std::vector<SettingPtr>{a}));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Cannot find Object with type Tarnel.UIGlobal"));
    // Null is ignored by both calls: it is neither stored as an entry nor does it pop the one that
    // is there.
    m.Add(nullptr);
    m.Remove(nullptr);
    EXPECT_EQ(m.LstSettings().size(), 1u);
}

}  // namespace
