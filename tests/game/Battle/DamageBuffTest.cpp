// Damage packages and buffs: building buffs from the tables, stacking limits, expiry on battle time,
// stat factors added and undone, burn ticks, package factors, knock-back and finite values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "BattleTestUnits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/BuffDPS.h"
#include "game/Battle/BuffStat.h"
#include "game/Battle/DPSDamage.h"
#include "game/Battle/Damage.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigManager.h"
#include "support/Headless.h"

using namespace Vantor;
using battletest::RecordingUnit;

namespace {

// Damage packages, stat buffs and burns are run here against recording units, and the result is
// read back from what those units hold. SetUp loads the two tables below into ConfigManager, then
// makes the battle manager and the shooter that most hits and burns come from. Buffs come from the
// tables through Buff::Create or are built by StatBuff, and AddBuff hands them to a unit. They
// then age through Frames, which runs the battle and respects its pause, or through direct
// UpdateBuffs calls with exact step lengths. Packages are applied by hand, and the checks read
// damage received, stat factors, held buffs and the recorded numbers, effects and pushes.
constexpr const char* kBuffDPS =
    "Id\tStackable\tDuration\tDamageFactor\tDPS\tElement\tEffect\n"
    "Burn\t2\t3\t0.5\t2\tFire\tBurning\n"
    "Frostbite\t0\t0\t1\t0\tIce\tNone\n";
// The zeros matter as much as the values: Slow has a speed bonus alone, so a buff built from it
// must have no element entries, while FireDmgBonus gives 0.3 in general and 0.2 for fire. Freeze
// is named here as an effect but has no row as an id, and two tests rely on that.
constexpr const char* kBuffStat =
    "Id\tTarget\tStackable\tDuration\tDmgBonus\tPhysDmgBonus\tFireDmgBonus\tIceDmgBonus\tLightningDmgBonus\t"
    "SpeedBonus\tEffectId\n"
    "FireDmgBonus\tAll\t0\t1\t0.3\t0\t0.2\t0\t0\t0\tNone\n"
    "Slow\tNone\t2\t1\t0\t0\t0\t0\t0\t-0.5\tFreeze\n"
    "Paralyze\tNone\t1\t0\t0\t0\t0\t0\t0\t-0.9\tParalyze\n";

class DamageBuffTest : public testsupport::HeadlessTest {
  protected:
    // The assets are assigned before ConfigManager::Init, so the tables are there when the first
    // test line asks for a buff.
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        config->_lstAssets = {{"ConfigBuffDPS", kBuffDPS}, {"ConfigBuffStat", kBuffStat}};
        ConfigManager::Init();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        shooter = MakeUnit("Tower");
        // Base damage for every burn expectation: with Burn's factor 0.5 a tick deals 10 x 0.5 =
        // 5.
        shooter->Stat()->Damage = 10;
        shooter->roll = 1;  // never a crit unless the chance is 1
    }
    // The default of 1000 hp outlasts the small hits used here, so a unit doesn't die halfway
    // through a count. Passing 0 gives a unit that is dead from the start. The pointer is not
    // owned by the caller: the component belongs to its game object.
    RecordingUnit* MakeUnit(const char* name = "Zombie", double hp = 1000) {
        auto* u = engine::GameObject::Create(name)->AddComponent<RecordingUnit>();
        u->Init(name);
        u->Stat()->MaxHP = hp;
        return u;
    }
    // Every buff made here adds 0.5 to the damage factor and 0.25 to the fire damage taken, so
    // those stats tell how many are applied: three buffs give 1 + 3 x 0.5 = 2.5. A duration of 0
    // means it never expires. The caller owns the buff until it is moved into AddBuff.
    static std::unique_ptr<BuffStat> StatBuff(BuffId id, int stackable, float dur) {
        auto b = std::make_unique<BuffStat>();
        b->Id = id;
        b->Stackable = stackable;
        b->Dur = dur;
        b->DamageAddFactor = 0.5f;
        b->DctTakeDamageElementFactor[DamageElement::Fire] = 0.25f;
        return b;
    }

    BattleManager* battle = nullptr;
    RecordingUnit* shooter = nullptr;
};

// Create has two forms. The one taking an id and a source unit looks in both tables and returns
// the matching subclass, or null when neither has a row; the one taking a stat record builds a
// buff without a source.
TEST_F(DamageBuffTest, BuffsAreBuiltFromTheTables) {
    EXPECT_EQ(Buff::Create(BuffId::None, shooter), nullptr);
    EXPECT_EQ(Buff::Create(BuffId::Freeze, shooter), nullptr);  // no row in either table

    const auto burn = Buff::Create(BuffId::Burn, shooter);
    // The cast checks which table the id was found in: a damage row gives a BuffDPS, a stat row a
    // BuffStat.
    const auto* dps = dynamic_cast<const BuffDPS*>(burn.get());
    ASSERT_NE(dps, nullptr);
    EXPECT_EQ(dps->Stackable, 2);
    EXPECT_FLOAT_EQ(dps->Dur, 3);
    EXPECT_FLOAT_EQ(dps->DamageFactor, 0.5f);
    EXPECT_FLOAT_EQ(dps->DPS, 2);
    EXPECT_EQ(dps->Element, DamageElement::Fire);
    EXPECT_EQ(dps->Effect, VisualEffectId::Burning);
    // The source is kept because each tick reads its stats again, as the burn tests below depend
    // on.
    EXPECT_EQ(dps->By.Get(), shooter);

    const auto slow = Buff::Create(BuffId::Slow, shooter);
    const auto* stat = dynamic_cast<const BuffStat*>(slow.get());
    ASSERT_NE(stat, nullptr);
    EXPECT_FLOAT_EQ(stat->SpeedAddFactor, -0.5f);
    EXPECT_EQ(stat->Effect, VisualEffectId::Freeze);
    EXPECT_TRUE(stat->DctDamageElementFactor.empty());  // zero bonuses add no entry

    // The run-wide form keeps the damage bonuses only.
    const ConfigBuffStatRecord* row = ConfigManager::BuffStat()->GetId(BuffId::FireDmgBonus);
    const auto runWide = Buff::Create(row);
    const auto* fire = dynamic_cast<const BuffStat*>(runWide.get());
    ASSERT_NE(fire, nullptr);
    EXPECT_FLOAT_EQ(fire->DamageAddFactor, 0.3f);
    // One entry, because fire is the sole element column of that row that is not zero.
    EXPECT_EQ(fire->DctDamageElementFactor.size(), 1u);
    EXPECT_FLOAT_EQ(fire->DctDamageElementFactor.at(DamageElement::Fire), 0.2f);
    // Slow's row names the Freeze effect, and the form with a source does carry it; here it is
    // dropped.
    EXPECT_EQ(Buff::Create(ConfigManager::BuffStat()->GetId(BuffId::Slow))->Effect, VisualEffectId::None);
    // The cast selects the record overload for a null row, which must give a null buff and not a
    // crash.
    EXPECT_EQ(Buff::Create(static_cast<const ConfigBuffStatRecord*>(nullptr)), nullptr);
}

// The limit counts held buffs of the same id. With limit 2 and three added, two Slow buffs stay
// beside the Paralyze one, so the unit holds 3 and its damage factor is 1 + 0.5 x 3 = 2.5. A limit
// of 0 or below means no limit.
TEST_F(DamageBuffTest, StackingStopsAtTheBuffsLimit) {
    struct Case {
        const char* name;
        int stackable;
        int added;
        size_t held;
    };
    const Case cases[] = {
        {"limit 2", 2, 3, 2}, {"limit 1", 1, 4, 1}, {"no limit", 0, 5, 5}, {"negative", -1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUnit* u = MakeUnit();
        // Its own limit of 9 and its place in the list must not use up any of Slow's allowance.
        // Duration 0 keeps it held throughout.
        u->AddBuff(StatBuff(BuffId::Paralyze, 9, 0));  // another id counts for nothing
        for (int i = 0; i < c.added; ++i) {
            auto b = StatBuff(BuffId::Slow, c.stackable, 0);
            // The effect is set on the Slow buffs alone, so the number of recorded effects equals
            // the number of Slow buffs accepted.
            b->Effect = VisualEffectId::Freeze;
            u->AddBuff(std::move(b));
        }
        EXPECT_EQ(u->LstBuffs().size(), c.held + 1);
        // A refused buff is neither applied nor shown.
        EXPECT_FLOAT_EQ(u->Stat()->DamageFactor, 1 + 0.5f * static_cast<float>(c.held + 1));
        EXPECT_EQ(u->effects.size(), c.held);
    }
}

// Applying and undoing must be exact opposites. Three buffs bring the damage factor to 2.5 and the
// fire taken to 1 + 3 x 0.25 = 1.75; once the two timed ones are gone, 1.5 and 1.25 remain from
// the third.
TEST_F(DamageBuffTest, StatBuffsAreUndoneWhenTheyExpireOnBattleTime) {
    RecordingUnit* u = MakeUnit();
    // An entry that none of the buffs touch, to show that undoing them leaves other elements
    // alone.
    u->Stat()->DctTakeDamageElementFactor[DamageElement::Ice] = 1;
    auto a = StatBuff(BuffId::Slow, 0, 1);
    auto b = StatBuff(BuffId::Slow, 0, 1);
    // Only one of the two buffs has this entry, so undoing the other must not subtract from it.
    b->DctDamageElementFactor[DamageElement::Fire] = 0.2f;
    u->AddBuff(std::move(a));
    u->AddBuff(std::move(b));
    u->AddBuff(StatBuff(BuffId::Paralyze, 0, 0));  // never expires
    EXPECT_FLOAT_EQ(u->Stat()->DamageFactor, 2.5f);
    EXPECT_FLOAT_EQ(u->GetFinalTakeDamageFactor(DamageElement::Fire), 1.75f);

    battle->Pause = true;  // a paused battle does not age buffs
    // Two seconds of frames, twice the buffs' duration, so a buff that aged during the pause would
    // be gone.
    Frames(120);
    EXPECT_EQ(u->LstBuffs().size(), 3u);
    EXPECT_FLOAT_EQ(u->LstBuffs()[0]->Time(), 0.f);
    battle->Pause = false;
    // 59 frames are about 0.983 s, just short of the one second; two more pass it with a frame to
    // spare for rounding in the summed time.
    Frames(59);
    EXPECT_EQ(u->LstBuffs().size(), 3u);
    Frames(2);
    // Both one-second buffs went in the same tick, both undone; the map entries stay at 0.
    ASSERT_EQ(u->LstBuffs().size(), 1u);
    EXPECT_FLOAT_EQ(u->Stat()->DamageFactor, 1.5f);
    // Compared with a tolerance because adding and then subtracting floats need not give back the
    // exact start value.
    EXPECT_NEAR(u->GetFinalTakeDamageFactor(DamageElement::Fire), 1.25f, 1e-6);
    ASSERT_EQ(u->Stat()->DctDamageElementFactor.count(DamageElement::Fire), 1u);
    EXPECT_NEAR(u->Stat()->DctDamageElementFactor.at(DamageElement::Fire), 0.f, 1e-6);
    EXPECT_FLOAT_EQ(u->Stat()->DctTakeDamageElementFactor.at(DamageElement::Ice), 1.f);

    // Removing from a unit that lacks the entry leaves it absent; a reset drops buffs without undoing.
    RecordingUnit* other = MakeUnit();
    // The buff was never applied to this unit, so undoing it must not create an entry of -0.25.
    StatBuff(BuffId::Slow, 0, 1)->ApplyRemove(*other);
    EXPECT_TRUE(other->Stat()->DctTakeDamageElementFactor.empty());
    u->Reset();
    EXPECT_TRUE(u->LstBuffs().empty());
    // The reset puts the stats back to their base itself. Undoing the remaining buff on top of
    // that would give 0.5 instead of 1.
    EXPECT_FLOAT_EQ(u->Stat()->DamageFactor, 1.f);
}

// A tick is due once the time since the last one reaches 1 / DPS, here 0.5 s, and a step gives one
// tick at most. Steps of 0.375 s reach only 0.375 at the first and 0.75 at the second, which ticks
// and drops the extra 0.25; eight steps therefore give 4 ticks in 3 s, not 6.
TEST_F(DamageBuffTest, BurnTicksAtItsPaceUntilItExpires) {
    struct Case {
        const char* name;
        float dt;
        int steps;
        int ticks;
        bool expired;
    };
    // DPS 2 and 3 s: a tick every half second at most, removed in the step its time reaches 3.
    const Case cases[] = {
        {"half-second steps", 0.5f, 6, 6, true},
        {"one step short", 0.5f, 5, 5, false},
        {"late ticks drift, fewer fit", 0.375f, 8, 4, true},
        {"one long step ticks once", 10.f, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUnit* u = MakeUnit();
        u->AddBuff(Buff::Create(BuffId::Burn, shooter));
        ASSERT_EQ(u->effects.size(), 1u);
        EXPECT_FLOAT_EQ(u->effects[0].Duration, 3.f);
        // Called directly, not through Frames, so that each case sets its own step length.
        for (int i = 0; i < c.steps; ++i) u->UpdateBuffs(c.dt);
        EXPECT_EQ(static_cast<int>(u->numbers.size()), c.ticks);
        EXPECT_DOUBLE_EQ(u->DamageReceive(), 5.0 * c.ticks);  // ceil(10 x 0.5), fire taken at 1
        EXPECT_EQ(u->LstBuffs().empty(), c.expired);
        EXPECT_EQ(static_cast<int>(u->effects.size()), 1 + c.ticks);  // the effect again on every tick
    }
}

// Nothing about the damage is fixed when the buff is added: the shooter's damage and crit stats
// are read at each tick, so changing them between ticks changes the next one.
TEST_F(DamageBuffTest, BurnTicksUseTheSourceOfTheMoment) {
    RecordingUnit* u = MakeUnit();
    auto burn = Buff::Create(BuffId::Burn, shooter);
    // The bonus is a share on top of the factor: 1 gives 0.5 x (1 + 1) = 1, so the first tick
    // deals the full 10.
    burn->AddBonus(1);  // twice the factor
    u->AddBuff(std::move(burn));
    u->UpdateBuffs(0.5f);
    EXPECT_DOUBLE_EQ(u->DamageReceive(), 10);
    shooter->Stat()->Damage = 3;
    // A crit chance of 1 makes the tick critical even with the shooter's roll fixed at 1.
    shooter->Stat()->CritRate = 1;
    shooter->Stat()->CritDamage = 2;
    u->UpdateBuffs(0.5f);
    EXPECT_DOUBLE_EQ(u->DamageReceive(), 16);  // ceil(3 x 2 x 0.5 x 2)
    EXPECT_EQ(u->numbers.back().Crit, DamageCritType::Critical);
    // A source that is gone deals nothing; the buff still ages and expires.
    engine::Object::DestroyImmediate(shooter->gameObject());
    // Four steps of 0.5 s after the first two make up the full 3 s.
    for (int i = 0; i < 4; ++i) u->UpdateBuffs(0.5f);
    EXPECT_DOUBLE_EQ(u->DamageReceive(), 16);
    EXPECT_TRUE(u->LstBuffs().empty());
    // DPS 0 never ticks and Duration 0 never expires.
    RecordingUnit* v = MakeUnit();
    // The unit is its own source, so the source is alive all along and the missing damage is due
    // to DPS 0.
    v->AddBuff(Buff::Create(BuffId::Frostbite, v));
    for (int i = 0; i < 100; ++i) v->UpdateBuffs(1);
    EXPECT_DOUBLE_EQ(v->DamageReceive(), 0);
    EXPECT_EQ(v->LstBuffs().size(), 1u);
}

TEST_F(DamageBuffTest, PackagesRoundUpAndCompoundOnTheSameRecord) {
    RecordingUnit* u = MakeUnit();
    Damage quarter;
    quarter.DamageFactor = 0.25f;
    DamageValue hit{shooter, 10, DamageCritType::Normal, DamageElement::Phys};
    quarter.Apply(shooter, u, hit, {}, 0, HeroSkillId::None);
    EXPECT_DOUBLE_EQ(u->DamageReceive(), 3);

    DPSDamage half;
    half.DamageFactor = 0.5f;
    DamageValue record{shooter, 100, DamageCritType::Normal, DamageElement::Phys};
    std::vector<double> dealt;
    for (int i = 0; i < 4; ++i) {
        half.Apply(shooter, std::vector<Unit*>{u}, record, {}, 0, HeroSkillId::None);
        dealt.push_back(record.Value);
    }
    EXPECT_EQ(dealt, (std::vector<double>{50, 25, 13, 7}));

    // At the top of the range the compounding stays finite.
    Damage huge;
    // 1e300 x 1e30 is far above the largest double, about 1.8e308, so the first hit must already
    // be held at that limit instead of becoming infinite.
    huge.DamageFactor = 1e30f;
    DamageValue big{shooter, 1e300, DamageCritType::Normal, DamageElement::Phys};
    // The greatest possible hp, so that the total received is also tested at the top of the range.
    RecordingUnit* tank = MakeUnit("Tank", std::numeric_limits<double>::max());
    for (int i = 0; i < 3; ++i) huge.Apply(shooter, tank, big, {}, 0, HeroSkillId::None);
    EXPECT_DOUBLE_EQ(big.Value, std::numeric_limits<double>::max());
    EXPECT_TRUE(std::isfinite(tank->DamageReceive()));
}

TEST_F(DamageBuffTest, PackagesAttachEffectsAndBuffsToLiveTargetsOnly) {
    Damage d;
    d.EffectId = VisualEffectId::Freeze;
    d.LstBuffIds = {BuffId::None, BuffId::Slow, BuffId::Freeze};  // None and an id without a row skipped
    // Slow is already in the list and is not added twice; Burn is new and goes to the end.
    d.AddBuffId(BuffId::Slow);
    d.AddBuffId(BuffId::Burn);
    EXPECT_EQ(d.LstBuffIds, (std::vector<BuffId>{BuffId::None, BuffId::Slow, BuffId::Freeze, BuffId::Burn}));

    RecordingUnit* alive = MakeUnit();
    // Zero hp makes this unit dead before the hit.
    RecordingUnit* dead = MakeUnit("Dead", 0);
    DamageValue hit{shooter, 10, DamageCritType::Normal, DamageElement::Phys};
    // The dead unit comes first, so skipping it must not end the loop before the live one is hit.
    d.Apply(shooter, std::vector<Unit*>{dead, alive}, hit, {}, 0, HeroSkillId::None);
    EXPECT_DOUBLE_EQ(dead->DamageReceive(), 0);
    EXPECT_TRUE(dead->effects.empty());
    EXPECT_TRUE(dead->LstBuffs().empty());
    EXPECT_DOUBLE_EQ(alive->DamageReceive(), 10);
    // Two buffs from four ids, in list order; None and Freeze give no buff and don't stop those
    // after them.
    ASSERT_EQ(alive->LstBuffs().size(), 2u);
    EXPECT_EQ(alive->LstBuffs()[0]->Id, BuffId::Slow);
    EXPECT_EQ(alive->LstBuffs()[1]->Id, BuffId::Burn);
    // The hit's effect, then the effects of the two buffs for their durations.
    ASSERT_EQ(alive->effects.size(), 3u);
    EXPECT_EQ(alive->effects[0].Id, VisualEffectId::Freeze);
    EXPECT_FLOAT_EQ(alive->effects[0].Duration, 0.f);
    EXPECT_EQ(alive->effects[2].Id, VisualEffectId::Burning);
}

// The push is the direction from the origin to the target, made one unit long and multiplied by
// the force. For (3, 4) the length is 5, so the direction is (0.6, 0.8) and force 10 gives (6, 8).
// A target on the origin has no direction and must get a zero push, not a division by zero.
TEST_F(DamageBuffTest, KnockBackPointsAwayFromTheOrigin) {
    struct Case {
        const char* name;
        engine::Vector3 target;
        float force;
        engine::Vector3 push;
    };
    const Case cases[] = {
        {"pushed away", {3, 4, 0}, 10, {6, 8, 0}},
        {"no force", {3, 4, 0}, 0, {0, 0, 0}},
        {"negative force", {3, 4, 0}, -1, {0, 0, 0}},
        {"at the origin", {0, 0, 0}, 10, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingUnit* u = MakeUnit();
        u->transform()->SetPosition(c.target);
        Damage d;
        DamageValue hit{shooter, 1, DamageCritType::Normal, DamageElement::Phys};
        d.Apply(shooter, u, hit, {0, 0, 0}, c.force, HeroSkillId::None);
        // A push is recorded even when it is zero: the hit itself still reaches the unit.
        ASSERT_EQ(u->pushes.size(), 1u);
        EXPECT_NEAR(u->pushes[0].x, c.push.x, 1e-5);
        EXPECT_NEAR(u->pushes[0].y, c.push.y, 1e-5);
        EXPECT_NEAR(u->pushes[0].z, c.push.z, 1e-5);
    }
}

TEST_F(DamageBuffTest, RepeatingPackagesTickAtTheirPace) {
    struct Case {
        const char* name;
        float dps;
        float dt;
        std::vector<bool> due;
    };
    const Case cases[] = {
        {"twice a second", 2, 0.25f, {false, true, false, true}},
        {"late steps drop the rest", 2, 0.375f, {false, true, false, true}},
        {"never at 0", 0, 100, {false, false}},
        {"never below 0", -1, 1, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPSDamage d;
        d.DPS = c.dps;
        std::vector<bool> due;
        for (size_t i = 0; i < c.due.size(); ++i) due.push_back(d.Update(c.dt));
        EXPECT_EQ(due, c.due);
    }
}

}  // namespace
