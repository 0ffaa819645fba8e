// Pooled reward animations: labels, timing, targets and their punch, and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalDoJump.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalFlyMulti.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalFlyup.h"
#include "kit/Util/UI/UIItems/UIIcon.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using Param = Tarnel::UIGlobalObjectAnim::Param;

// The pooled template: icon image and the two labels under an item carrying T.
template <class T>
T* NewTemplate(engine::Transform* parent) {
    // The template is switched off before its components go on, because AddComponent runs Awake at
    // once on an active object. The item's fields below are therefore filled before its Awake can
    // run.
    auto* go = GameObject::Create<engine::RectTransform>("Reward", parent);
    go->SetActive(false);
    go->AddComponent<Tarnel::TarnelObjectPoolItem>();
    auto* item = go->AddComponent<T>();
    auto* iconGo = GameObject::Create<engine::RectTransform>("Icon", go->transform());
    auto* icon = iconGo->AddComponent<Tarnel::UIIcon>();
    icon->_imgIcon = iconGo->AddComponent<engine::Image>();
    item->_uiIcon = icon;
    item->_txtQuatity =
        GameObject::Create<engine::RectTransform>("Gain", go->transform())->AddComponent<engine::Text>();
    item->_txtNegativeQuatity =
        GameObject::Create<engine::RectTransform>("Loss", go->transform())->AddComponent<engine::Text>();
    return item;
}

// The id is the same for all items, so a test tells them apart by ItemType, which picks the
// registered target and effect, and by the sign and size of the quantity. A plain Param has no
// Info at all, which the failure tests rely on.
Param ItemParam(const char* type, double quantity) {
    Param p;
    p.Info.emplace();
    p.Info->Id = "Gold";
    p.Info->ItemType = type;
    p.Info->Quantity = quantity;
    p.CustomSprite = std::make_shared<engine::Sprite>("coin", nullptr, engine::Rect{0, 0, 32, 32});
    return p;
}

// Shared by the tests of the three controllers. SetUp leaves the pool without a template, so a
// test calls UseTemplate before it plays anything; the controller then takes its items from the
// pool beside it on the Hud object.
template <class Controller>
class RewardAnimationTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        // This has to run first: it installs the simulated clock and resets the engine in which
        // the objects below are created.
        HeadlessTest::SetUp();
        auto* hud = GameObject::Create<engine::RectTransform>("Hud");
        ctrl = hud->AddComponent<Controller>();
        pool = hud->AddComponent<Tarnel::TarnelObjectPool>();
        pool->_transContainer = hud->transform();
        ctrl->_pool = pool;
        // The two targets differ only in x, so an item's final x of 500 or 100 tells which one it
        // was sent to.
        target = NewTarget("Coins", {500, 900, 0});
        other = NewTarget("Gems", {100, 900, 0});
    }
    Tarnel::UIGlobalDoJumpTarget* NewTarget(const char* name, engine::Vector3 at) {
        auto* go = GameObject::Create<engine::RectTransform>(name);
        go->transform()->SetPosition(at);
        auto* t = go->AddComponent<Tarnel::UIGlobalDoJumpTarget>();
        // The target punches its own transform, so tests can read the punch from
        // target->transform()->localScale().
        t->_transTarget = go->transform();
        return t;
    }
    template <class T>
    T* UseTemplate() {
        auto* tmpl = NewTemplate<T>(pool->transform());
        // The pool refers to its template by the pool item component, while the caller gets the T
        // beside it to adjust before the first play.
        pool->_templateItem = tmpl->template GetComponent<Tarnel::TarnelObjectPoolItem>();
        return tmpl;
    }
    // Runs the task to its end; the game time it took.
    float Run(engine::Task<void> task) {
        // Time counts from this call, not from the start of the task: frames a test ran in between
        // are missing from the result. A task that has already ended gives 0, since RunUntil
        // checks before it runs a frame.
        float start = engine::Time::time();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(task.IsFaulted());
        return engine::Time::time() - start;
    }
    Controller* ctrl = nullptr;
    Tarnel::TarnelObjectPool* pool = nullptr;
    Tarnel::UIGlobalDoJumpTarget* target = nullptr;
    Tarnel::UIGlobalDoJumpTarget* other = nullptr;
};

using JumpTest = RewardAnimationTest<Tarnel::UIGlobalDoJump>;
using FlyMultiTest = RewardAnimationTest<Tarnel::UIGlobalFlyMulti>;

TEST_F(JumpTest, LabelsPickGainOrLossByTheSign) {
    auto* item = UseTemplate<Tarnel::UIGlobalDoJumpItem>();
    struct Case {
        double quantity;
        std::optional<std::string> custom;
        bool enableText;
        const char* gain;
        const char* loss;
    };
    // Zero goes to the loss label without a sign. A custom text goes to the gain label even for
    // -3, and with text disabled both labels are empty.
    const Case cases[] = {
        {1500, {}, true, "+1500", ""}, {2.5, {}, true, "+2.5", ""}, {0, {}, true, "", "0"},
        {-3, {}, true, "", "-3"},      {-3, "x2", true, "x2", ""},  {7, {}, false, "", ""},
    };
    // One item serves all cases, so a label left over from the case before would show: after
    // "+2.5", the zero case needs the gain label emptied.
    for (const auto& c : cases) {
        auto p = ItemParam("Coin", c.quantity);
        p.CustomTxt = c.custom;
        p.EnableText = c.enableText;
        item->Setup(p);
        EXPECT_EQ(item->_txtQuatity->text(), c.gain) << c.quantity;
        EXPECT_EQ(item->_txtNegativeQuatity->text(), c.loss) << c.quantity;
    }
    auto p = ItemParam("Coin", 1);
    p.IconScale = 2;
    item->Setup(p);
    // The scale applies to x and y; z stays 1.
    EXPECT_EQ(item->_uiIcon->ImgIcon()->transform()->localScale(), (engine::Vector3{2, 2, 1}));
    // With the icon disabled its new scale is ignored: the 2 from the previous Setup stays, not 3.
    p.EnableIcon = false;
    p.IconScale = 3;
    item->Setup(p);
    EXPECT_FALSE(item->_uiIcon->gameObject()->activeSelf());
    EXPECT_EQ(item->_uiIcon->ImgIcon()->transform()->localScale(), (engine::Vector3{2, 2, 1}));
}

TEST_F(JumpTest, CollectWaitsThePopUpThenJumpsOntoTheTypesTargetAndPunchesIt) {
    auto* tmpl = UseTemplate<Tarnel::UIGlobalDoJumpItem>();
    // The effect starts switched off, and the register names the template's child. The check on
    // the copy's own Sparkle shows that the reference follows the copy and that playing turns the
    // effect on.
    auto* fx = GameObject::Create("Sparkle", tmpl->transform());
    fx->SetActive(false);
    tmpl->_defaultTarget = target;
    // Only "Gem" has a target of its own, so "Coin" falls back to the default target.
    tmpl->_lstRegisters.push_back({"Gem", other});
    tmpl->_lstEffectRegisters.push_back({"Coin", fx});

    auto p = ItemParam("Coin", 5);
    p.Delay = 0.5f;
    p.FromScreenPoint = {300, 300};
    auto task = ctrl->PlayCollectItem(p);
    // The item is taken from the pool during the call itself, so it can be read before any frame
    // has run.
    auto* item = pool->_allObjs.at(0).Get();
    auto* itemFx = item->transform()->Find("Sparkle")->gameObject();
    Frames(2);
    EXPECT_TRUE(itemFx->activeSelf());
    // Two frames, about 0.03 s, have already passed, which the 0.05 s tolerance on the landing
    // time absorbs. Of the 2.5 s, 0.5 is the delay and 2 the pop-up and jump.
    float start = engine::Time::time();
    float maxScale = 0, landed = -1;
    ASSERT_TRUE(RunUntil([&] {
        maxScale = std::max(maxScale, target->transform()->localScale().x);
        // The item goes inactive on landing while the task is still open for the target's punch,
        // so the landing time is noted separately from the end of the task.
        if (landed < 0 && !item->gameObject()->activeSelf()) landed = engine::Time::time() - start;
        return task.IsCompleted();
    }));
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_NEAR(landed, 2.5f, 0.05f);  // delay, pop-up, jump
    EXPECT_GT(maxScale, 1.05f);        // punched on landing
    EXPECT_EQ(target->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NEAR(item->transform()->position().x, 500, 0.01f);
    EXPECT_NEAR(item->transform()->position().y, 900, 0.01f);
    EXPECT_FALSE(itemFx->activeSelf());
    EXPECT_EQ(pool->_inActiveObjs.size(), 1u);  // back in the pool

    // A registered type lands on its own target; a type with no target at all ends silently.
    auto gem = ItemParam("Gem", 1);
    // The free item is used again, so the pointer from the first play still holds and the pool
    // ends with one object.
    auto t2 = ctrl->PlayCollectItem(gem);
    Run(t2);
    EXPECT_NEAR(item->transform()->position().x, 100, 0.01f);
    // The pooled copy has its own _defaultTarget, set when it was made. Clearing the template
    // alone would leave the copy flying to the old target.
    tmpl->_defaultTarget = nullptr;
    item->template GetComponent<Tarnel::UIGlobalDoJumpItem>()->_defaultTarget = nullptr;
    auto t3 = ctrl->PlayCollectItem(ItemParam("Coin", 1));
    EXPECT_LT(Run(t3), 0.05f);
    EXPECT_EQ(pool->_inActiveObjs.size(), 1u);
    EXPECT_EQ(pool->_allObjs.size(), 1u);
}

TEST_F(JumpTest, TwoLandingsOnOneTargetRestartOnePunch) {
    auto* tmpl = UseTemplate<Tarnel::UIGlobalDoJumpItem>();
    tmpl->_defaultTarget = target;
    // The times go on the template before the first play, because the copies take their values
    // from it. The first item lands at 0.2 + 0.3 = 0.5 s and the second at 0.7 s, inside the first
    // punch, which would last until 1.0 s.
    tmpl->_scaleTime = 0.2f;
    tmpl->_jumpTime = 0.3f;
    target->_dur = 0.5f;
    auto first = ctrl->PlayCollectItem(ItemParam("Coin", 1));
    auto p = ItemParam("Coin", 1);
    p.Delay = 0.2f;
    auto second = ctrl->PlayCollectItem(p);
    // The first item is still in use when the second play starts, so the pool has to make another.
    EXPECT_EQ(pool->_allObjs.size(), 2u);
    float maxScale = 0;
    ASSERT_TRUE(RunUntil([&] {
        maxScale = std::max(maxScale, target->transform()->localScale().x);
        // Both tasks must end, including the first, whose punch is cut short by the second
        // landing.
        return first.IsCompleted() && second.IsCompleted();
    }));
    EXPECT_LE(maxScale, 1.2f + 1e-3f);  // never beyond one punch
    EXPECT_EQ(target->transform()->localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(JumpTest, SpendStartsAtTheTargetAndFailuresReachTheAwaiter) {
    auto* tmpl = UseTemplate<Tarnel::UIGlobalDoJumpItem>();
    tmpl->_defaultTarget = target;
    auto p = ItemParam("Coin", -4);
    p.ToScreenPoint = {50, 60};
    auto spend = ctrl->PlaySpendItem(p);
    // One frame is enough to place the item on the target; its run to the screen point has hardly
    // begun. The frame is also missing from the 2 s measured below, within the tolerance.
    Frames(1);
    auto* item = pool->_allObjs.at(0).Get();
    EXPECT_NEAR(item->transform()->position().x, 500, 0.01f);
    EXPECT_NEAR(Run(spend), 2.f, 0.05f);
    EXPECT_NEAR(item->transform()->position().x, 50, 0.01f);

    Param noInfo;
    auto failed = ctrl->PlayCollectItem(noInfo);
    // The failure is already in the returned task, with no frame run and nothing thrown at the
    // caller.
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(item->gameObject()->activeSelf());  // back in the pool
    EXPECT_EQ(pool->_inActiveObjs.size(), 1u);

    // Both must go: with a free item left, the pool could serve the play without its template.
    pool->_templateItem = nullptr;
    pool->_inActiveObjs.clear();
    auto noPool = ctrl->Play(ItemParam("Coin", 1));
    EXPECT_TRUE(noPool.IsFaulted());
}

TEST_F(FlyMultiTest, PopUpAndJumpRunTogetherAndTheItemIsRequired) {
    auto* tmpl = UseTemplate<Tarnel::UIGlobalFlyMultiItem>();
    tmpl->_defaultTarget = target;
    auto p = ItemParam("Coin", 5);
    p.Delay = 0.5f;
    auto task = ctrl->Play(p);
    // After the 0.5 s delay only 1 s remains for pop-up and jump together, against 2 s in the jump
    // animation, where they follow each other.
    EXPECT_NEAR(Run(task), 1.5f, 0.05f);

    Param noInfo;
    // Picture and text are supplied, so the absent Info is the only thing left to fail on. The
    // fly-up animation accepts the same kind of Param.
    noInfo.CustomSprite = p.CustomSprite;
    noInfo.CustomTxt = "x";
    auto failed = ctrl->Play(noInfo);
    RunUntil([&] { return failed.IsCompleted(); });
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(pool->_allObjs.at(0)->gameObject()->activeSelf());
}

class FlyupTest : public RewardAnimationTest<Tarnel::UIGlobalFlyup> {};

TEST_F(FlyupTest, RisesAndFadesTheIconWithoutAnItemWhenGivenItsOwnPictureAndText) {
    UseTemplate<Tarnel::UIGlobalFlyupItem>();
    Param p;
    p.CustomSprite = std::make_shared<engine::Sprite>("star", nullptr, engine::Rect{0, 0, 8, 8});
    p.CustomTxt = "Level up";
    p.FromScreenPoint = {200, 300};
    auto task = ctrl->Play(p);
    auto* item = pool->_allObjs.at(0)->template GetComponent<Tarnel::UIGlobalFlyupItem>();
    EXPECT_NEAR(Run(task), 1.f, 0.05f);
    // The rise is a single unit, from 300 to 301. Position and colour can be read after the end
    // because returning to the pool does not reset them.
    EXPECT_NEAR(item->transform()->position().y, 301, 0.01f);
    // The fade stops at 0.1, not at 0.
    EXPECT_NEAR(item->_uiIcon->ImgIcon()->color().a, 0.1f, 0.01f);
    EXPECT_EQ(item->_txtQuatity->text(), "Level up");
}

}  // namespace
