// Status effects: one pool per id, life time from the caller or the template, following the unit, the
// end with the unit's death, and no ageing while the battle is paused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Enum.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Unit.h"
#include "game/Battle/VisualEffect/VisualEffect.h"
#include "game/Battle/VisualEffect/VisualEffectManager.h"
#include "game/ResourceManager.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

class Target : public Unit {
  public:
    void UpdateDt(float) override {}
};

// A buff that changes nothing but carries an effect.
class LookBuff : public Buff {
  public:
    void ApplyAdd(Unit&) override {}
    void ApplyRemove(Unit&) override {}
};

class VisualEffectTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
        MakeTemplate(VisualEffectId::Burning, 1.f);
        MakeTemplate(VisualEffectId::Freeze, 0.f);  // no life time of its own
        auto* go = engine::GameObject::Create("VisualEffectManager");
        manager = go->AddComponent<VisualEffectManager>();
        manager->_transContainer = engine::GameObject::Create("VisualEffects")->transform();
        unit = MakeUnit({2, 3, 0});
    }

    VisualEffect* MakeTemplate(VisualEffectId id, float life) {
        auto* go = engine::GameObject::Create(engine::EnumName(id));
        go->SetActive(false);
        auto* effect = go->AddComponent<VisualEffect>();
        effect->_id = id;
        effect->_timeLife = life;
        resources->_lstVisualEffectPrefabs.emplace_back(effect);
        return effect;
    }
    Target* MakeUnit(engine::Vector3 at) {
        auto* u = engine::GameObject::Create("Unit")->AddComponent<Target>();
        u->Init("Unit");
        u->Stat()->MaxHP = 100;
        u->_effectScale = {1.5f, 1.5f, 1};
        u->transform()->SetPosition(at);
        return u;
    }
    // Whole frames of 1/60 s until about `seconds` of battle time passed.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    static void Kill(Unit* u) {
        DamageValue hit;
        hit.Value = 150;
        u->TakeDamage(hit, {});
    }
    static bool Active(VisualEffect* e) { return e->gameObject()->activeSelf(); }

    BattleManager* battle = nullptr;
    ResourceManager* resources = nullptr;
    VisualEffectManager* manager = nullptr;
    Target* unit = nullptr;
};

TEST_F(VisualEffectTest, OnePoolPerIdAndTwoEffectsOfAnIdAreTwoObjects) {
    VisualEffect* a = manager->CreateEffect(VisualEffectId::Burning, unit, 0);
    VisualEffect* b = manager->CreateEffect(VisualEffectId::Burning, unit, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(manager->GetPool(VisualEffectId::Burning), manager->Pool(VisualEffectId::Burning));
    EXPECT_EQ(manager->Pool(VisualEffectId::Burning)->TotalCount(), 2u);
    EXPECT_EQ(manager->Pool(VisualEffectId::Freeze), nullptr);  // not used yet
    EXPECT_EQ(a->Id(), VisualEffectId::Burning);
    EXPECT_EQ(a->transform()->localScale().x, 1.5f);  // the unit's effect scale
    EXPECT_EQ(a->transform()->position().y, 3.f);

    // Spent effects go back and are reused by the next of their id.
    Run(1.2f);
    EXPECT_FALSE(Active(a));
    EXPECT_EQ(manager->Pool(VisualEffectId::Burning)->FreeCount(), 2u);
    VisualEffect* c = manager->CreateEffect(VisualEffectId::Burning, unit, 0);
    EXPECT_TRUE(c == a || c == b);
    EXPECT_EQ(manager->Pool(VisualEffectId::Burning)->TotalCount(), 2u);

    // Ids without a template, None and no unit make nothing.
    EXPECT_EQ(manager->CreateEffect(VisualEffectId::Paralyze, unit, 1), nullptr);
    EXPECT_EQ(manager->CreateEffect(VisualEffectId::None, unit, 1), nullptr);
    EXPECT_EQ(manager->CreateEffect(VisualEffectId::Burning, nullptr, 1), nullptr);
}

TEST_F(VisualEffectTest, LifeTimeIsTheGivenDurationOrElseTheTemplates) {
    struct Case {
        VisualEffectId id;
        float duration;
        float endsAfter;  // 0: still on after 10 s
    };
    const std::vector<Case> cases = {
        {VisualEffectId::Burning, 0, 1.f},     // the template's 1 s
        {VisualEffectId::Burning, -2, 1.f},    // below 0 reads as none given
        {VisualEffectId::Burning, 3, 3.f},     // a 3 s buff, whatever the template says
        {VisualEffectId::Freeze, 0.5f, 0.5f},  // a duration also for a template without life time
        {VisualEffectId::Freeze, 0, 0},        // no life time anywhere: on while the unit lives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.id) + " for " + std::to_string(c.duration));
        VisualEffect* e = manager->CreateEffect(c.id, unit, c.duration);
        ASSERT_NE(e, nullptr);
        if (c.endsAfter > 0) {
            Run(c.endsAfter - 0.1f);
            EXPECT_TRUE(Active(e));
            Run(0.2f);
            EXPECT_FALSE(Active(e));
        } else {
            Run(10);
            EXPECT_TRUE(Active(e));
            EXPECT_EQ(e->TimeRun(), 0.f);
            Kill(unit);
            Frames(1);
            EXPECT_FALSE(Active(e));
            unit->Reset();
            unit->Stat()->MaxHP = 100;
        }
    }
}

TEST_F(VisualEffectTest, FollowsItsUnitUnlessToldNotTo) {
    VisualEffect* follower = manager->CreateEffect(VisualEffectId::Burning, unit, 2);
    manager->GetPool(VisualEffectId::Freeze);
    VisualEffect* still = manager->CreateEffect(VisualEffectId::Freeze, unit, 2);
    still->_followParent = false;
    unit->transform()->SetPosition({-4, 1, 0});
    Frames(1);
    EXPECT_EQ(follower->transform()->position().x, -4.f);
    EXPECT_EQ(still->transform()->position().x, 2.f);  // placed at the start only
}

TEST_F(VisualEffectTest, TheKillingBlowEndsEveryEffectOnTheUnitAtTheNextTick) {
    Target* other = MakeUnit({0, 0, 0});
    VisualEffect* timed = manager->CreateEffect(VisualEffectId::Burning, unit, 5);
    VisualEffect* endless = manager->CreateEffect(VisualEffectId::Freeze, unit, 0);
    VisualEffect* keeps = manager->CreateEffect(VisualEffectId::Burning, unit, 5);
    keeps->_disableWhenParentDie = false;
    VisualEffect* elsewhere = manager->CreateEffect(VisualEffectId::Burning, other, 5);
    Frames(1);
    Kill(unit);
    EXPECT_TRUE(Active(timed));  // until the next tick
    Frames(1);
    EXPECT_FALSE(Active(timed));
    EXPECT_FALSE(Active(endless));
    EXPECT_TRUE(Active(keeps));
    EXPECT_TRUE(Active(elsewhere));

    // A unit that is gone (destroyed, or reused by its pool) counts as dead.
    engine::Object::DestroyImmediate(other->gameObject());
    Frames(1);
    EXPECT_FALSE(Active(elsewhere));
}

TEST_F(VisualEffectTest, EffectsDoNotAgeWhileTheBattleIsPaused) {
    VisualEffect* e = manager->CreateEffect(VisualEffectId::Burning, unit, 1);
    Run(0.5f);
    const float before = e->TimeRun();
    battle->Pause = true;
    Run(3);
    EXPECT_EQ(e->TimeRun(), before);
    EXPECT_TRUE(Active(e));
    battle->Pause = false;
    Run(0.6f);
    EXPECT_FALSE(Active(e));
}

TEST_F(VisualEffectTest, UnitsAskTheScenesManagerForTheirBuffsEffects) {
    auto buff = std::make_unique<LookBuff>();
    buff->Effect = VisualEffectId::Burning;
    buff->Dur = 2;
    unit->AddBuff(std::move(buff));
    ASSERT_NE(manager->Pool(VisualEffectId::Burning), nullptr);
    EXPECT_EQ(manager->Pool(VisualEffectId::Burning)->TotalCount(), 1u);
}

}  // namespace
