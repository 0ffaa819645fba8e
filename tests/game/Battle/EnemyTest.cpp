// Enemies: the appear phase, walking, blows on the shelter, knock-back, freeze, death and its report,
// the way inside a fallen shelter, buffs ticked in every state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "engine/audio/Audio.h"
#include "framework/Audio/Scripts/AudioDataManager.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/BuffStat.h"
#include "game/VantorUtils.h"

using namespace Vantor;

namespace {

// An enemy that records the visual effects its buffs ask for.
class EffectEnemy : public Enemy {
  public:
    // The base version is not called, so the effect is only noted. Its duration is ignored.
    void CreateEffect(VisualEffectId id, float) override { effects.push_back(id); }
    std::vector<VisualEffectId> effects;
};

// Has an effect and a duration but changes no stat, so what a test sees comes from the freeze
// alone.
std::unique_ptr<Buff> Freeze(float seconds) {
    auto buff = std::make_unique<BuffStat>();
    buff->Id = BuffId::None;
    buff->Dur = seconds;
    buff->Effect = VisualEffectId::Freeze;
    return buff;
}

// Adds 1 to the speed factor, taking it from 1 to 2, and shows no effect. The stat tells whether
// the buff is still applied.
std::unique_ptr<Buff> Haste(float seconds) {
    auto buff = std::make_unique<BuffStat>();
    buff->Dur = seconds;
    buff->SpeedAddFactor = 1;
    return buff;
}

// Enemies come from the spawner and are driven by Tick with chosen step lengths. Steps such as
// 0.25 and 0.0625 are exact in binary, so timers meet their limits on the expected tick.
class EnemyTest : public battlefield::BattlefieldTest {
  protected:
    void SetUp() override {
        battlefield::BattlefieldTest::SetUp();
        AddGroup(Side::Up, {0, 9});
    }
    // A Zombie1 (100 hp, speed 50, damage 10) standing at its wall point in Attack, its first blow due.
    Enemy* AtTheWall() {
        Enemy* e = spawner->Create(EnemyId::Zombie1);
        // Placing it on its goal saves the walk but skips no state: it still appears, starts to
        // walk and arrives.
        e->transform()->SetPosition(e->TargetPosition());
        TickUntil(e, Enemy::State::Attack);
        return e;
    }
};

TEST_F(EnemyTest, ItRisesFacingItsWallPointAndWalksInTheTickItsAppearTimeIsReached) {
    Enemy* e = spawner->Create(EnemyId::Zombie1);
    const battlefield::RecordingEnemyRenderer* look = Look(e);
    // The direction is set before the appear animation starts, so the enemy already faces its wall
    // point when it rises.
    ASSERT_EQ(look->calls.size(), 2u);
    EXPECT_EQ(look->calls[0], "ChangeDirection " + engine::EnumName(e->Direction()));
    EXPECT_EQ(look->calls[1], "PlayAppear");
    EXPECT_EQ(e->Direction(), VantorUtils::GetDirection(e->transform()->position(), e->TargetPosition()));
    EXPECT_EQ(Listed(e), 1);
    EXPECT_EQ(look->_enemy.Get(), e);
    // Projectiles aim at its aim point, half a unit up.
    EXPECT_EQ(e->ProjectileTargetPoint(), e->transform()->position() + engine::Vector3(0, 0.5f, 0));

    const engine::Vector3 start = e->transform()->position();
    // Three steps reach 0.75 s, still short of the appear time of 1.
    Tick(e, 0.25f, 3);
    EXPECT_EQ(e->CurState(), Enemy::State::Spawn);
    Tick(e, 0.25f);  // the timer reaches 1: walking starts, from the next tick
    EXPECT_EQ(e->CurState(), Enemy::State::Move);
    EXPECT_EQ(look->calls.back(), "PlayWalk");
    // The tick that changes the state does not move the enemy as well.
    EXPECT_EQ(e->transform()->position(), start);
    Tick(e, 0.25f);
    EXPECT_NE(e->transform()->position(), start);
}

// Speed 50 means one unit a second, so a step of 1/60 s covers about 0.0167.
TEST_F(EnemyTest, SpeedFiftyWalksOneUnitASecondAndTheFirstBlowFollowsArrival) {
    Enemy* e = spawner->Create(EnemyId::Zombie1);
    ASSERT_TRUE(TickUntil(e, Enemy::State::Move));
    const engine::Vector3 from = e->transform()->position();
    Tick(e, 1.f / 60, 60);
    EXPECT_NEAR(engine::Vector3::Distance(from, e->transform()->position()), 1.f, 1e-3f);

    // A goal 0.005 away is reached in one step; the blow falls on the next tick.
    e->transform()->SetPosition(e->TargetPosition() + engine::Vector3(0.005f, 0, 0));
    // The step is longer than the 0.005 left, so the enemy is put on the wall point itself and
    // does not overshoot it.
    Tick(e, 1.f / 60);
    EXPECT_EQ(e->CurState(), Enemy::State::Attack);
    EXPECT_EQ(e->transform()->position(), e->TargetPosition());
    // Arriving and striking are separate ticks, so the arrival does no damage yet.
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 0);
    Tick(e, 1.f / 60);
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 10);
    EXPECT_EQ(Look(e)->Count("Attack"), 1);
    // Then one blow a second (attack speed 1).
    Tick(e, 0.25f, 3);
    // 0.75 s after the first blow nothing more has landed; the fourth step completes the second
    // and brings the damage to 20.
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 10);
    Tick(e, 0.25f);
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 20);
    EXPECT_EQ(Look(e)->Count("Attack"), 2);
}

// Once the enemy stands on its goal, the way to it has no length and gives no direction. The
// facing from before the last step has to stay.
TEST_F(EnemyTest, ItKeepsFacingItsWayWhenItReachesTheWall) {
    // The group from SetUp is removed so that the enemy can only come from the left.
    spawner->_lstSpawnGroups.clear();
    AddGroup(Side::Left, {-9, 0});
    Enemy* e = spawner->Create(EnemyId::Zombie1);
    ASSERT_TRUE(TickUntil(e, Enemy::State::Move));
    // Walking right and down, 0.012 away: the step (0.0167 at speed 50) lands on the wall point itself.
    e->transform()->SetPosition(e->TargetPosition() + engine::Vector3(-0.012f, 0.0005f, 0));
    ASSERT_TRUE(TickUntil(e, Enemy::State::Attack));
    EXPECT_EQ(e->transform()->position(), e->TargetPosition());
    EXPECT_EQ(e->Direction(), Direction::BackRight);
    const auto& calls = Look(e)->calls;
    // Searched from the end to get the latest turn, since other calls may follow it. The rfind
    // from position 0 tests whether the call begins with that word.
    const auto turn = std::find_if(calls.rbegin(), calls.rend(), [](const std::string& call) {
        return call.rfind("ChangeDirection", 0) == 0;
    });
    ASSERT_NE(turn, calls.rend());
    EXPECT_EQ(*turn, "ChangeDirection BackRight");
}

// A push moves the enemy by push x time on each tick until the knock-back duration is over. Push 3
// over three steps of 0.0625 s gives 3 x 3 x 0.0625 = 0.5625. A push close to zero still shows the
// hit but leaves the state as it was.
TEST_F(EnemyTest, AKnockBackPushesForItsDurationThenTheEnemyWalks) {
    struct Case {
        const char* name;
        engine::Vector3 push;
        bool pushed;
    } cases[] = {{"force 3 while appearing", {3, 0, 0}, true},
                 {"a push too small to count", {1e-6f, 0, 0}, false}};
    for (const Case& c : cases) {
        Enemy* e = spawner->Create(EnemyId::Zombie1);
        e->_knockbackDur = 0.25f;
        // A quarter of the appear time has passed, so the push breaks into the appear phase.
        Tick(e, 0.25f);
        const engine::Vector3 from = e->transform()->position();
        Hit(e, 5, c.push);
        EXPECT_EQ(Look(e)->calls.back(), "TakeDamage") << c.name;
        if (!c.pushed) {
            EXPECT_EQ(e->CurState(), Enemy::State::Spawn) << c.name;
            continue;
        }
        EXPECT_EQ(e->CurState(), Enemy::State::Knockback) << c.name;
        Tick(e, 0.0625f, 3);
        EXPECT_NEAR(e->transform()->position().x - from.x, 3 * 3 * 0.0625f, 1e-5f) << c.name;
        EXPECT_EQ(e->transform()->position().y, from.y) << c.name;
        Tick(e, 0.0625f);  // the push is over: the rest of the appear phase is skipped
        EXPECT_EQ(e->CurState(), Enemy::State::Move) << c.name;
        EXPECT_EQ(Look(e)->calls.back(), "PlayWalk") << c.name;
        // The same distance as a tick earlier: the step that ends the push does not move the
        // enemy.
        EXPECT_NEAR(e->transform()->position().x - from.x, 0.5625f, 1e-5f) << c.name;
    }
}

TEST_F(EnemyTest, AKilledEnemyStaysItsDieTimeIgnoringHitsThenIsRemovedAndReportedOnce) {
    std::vector<EnemyId> kills;
    battlefield::KillHandlerOf(*battle) = [&](EnemyId id) { kills.push_back(id); };
    Enemy* e = AtTheWall();
    Tick(e, 0.25f);  // the first blow; the next is due in a second
    // Leaves the next blow half a second away, so it would fall due while the enemy is dying. The
    // shelter's damage must still be the same at the end.
    Tick(e, 0.5f);   // half-way through the cycle
    const double blows = shelter->DamageReceive();
    Hit(e, 100);
    EXPECT_EQ(e->CurState(), Enemy::State::Die);
    const battlefield::RecordingEnemyRenderer* look = Look(e);
    EXPECT_EQ(look->Count("PlayDie"), 1);
    // The death animation is started first and the hit is shown after it, so the killing hit is
    // visible too.
    EXPECT_EQ(look->calls.back(), "TakeDamage");
    // Further hits, pushes and buffs on the dying enemy change nothing.
    const size_t calls = look->calls.size();
    Hit(e, 50, {4, 0, 0});
    e->AddBuff(Freeze(5));
    EXPECT_EQ(look->calls.size(), calls);
    // The 50 is not added to the 100 received.
    EXPECT_DOUBLE_EQ(e->DamageReceive(), 100);
    EXPECT_TRUE(e->LstBuffs().empty());
    EXPECT_EQ(TimeScale(e), 1.f);

    // 0.75 s of the one second it lies there. It stays listed and no kill is reported until the
    // fourth step.
    Tick(e, 0.25f, 3);
    EXPECT_EQ(e->CurState(), Enemy::State::Die);
    EXPECT_EQ(Listed(e), 1);
    EXPECT_TRUE(kills.empty());
    Tick(e, 0.25f);
    EXPECT_EQ(e->CurState(), Enemy::State::None);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_EQ(Listed(e), 0);
    EXPECT_EQ(kills, std::vector<EnemyId>{EnemyId::Zombie1});
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), blows);
    // The object went back to its pool and can be handed out again.
    EXPECT_EQ(spawner->GetPool(EnemyId::Zombie1)->FreeCount(), 1u);
}

// The handler spawns an enemy while the dead one is still being removed. The order has to be: off
// the list, back to the pool, then the report. A report before the return to the pool would give
// the new enemy another object, and taking it off the list afterwards would remove the new enemy.
TEST_F(EnemyTest, AKillThatRespawnsTheSamePooledObjectLeavesItListedOnce) {
    Enemy* first = spawner->Create(EnemyId::Zombie1);
    Enemy* next = nullptr;
    bool listedAtReport = true;
    battlefield::KillHandlerOf(*battle) = [&](EnemyId) {
        listedAtReport = Listed(first) > 0;
        next = spawner->Create(EnemyId::Zombie1);  // the next wave's first enemy
    };
    Hit(first, 1000);
    // The object leaves Die for Spawn only because the handler spawned it again, so reaching that
    // state proves that the report came.
    ASSERT_TRUE(TickUntil(first, Enemy::State::Spawn, 0.25f));
    EXPECT_FALSE(listedAtReport) << "the dead enemy is off the list before its kill is reported";
    ASSERT_EQ(next, first);
    EXPECT_EQ(Listed(next), 1);
    EXPECT_EQ(enemies->LstEnemies().size(), 1u);
    EXPECT_TRUE(next->gameObject()->activeSelf());
}

// The freeze sets the renderer's time scale to 0 and leaves the movement alone. Seven steps of
// 0.25 s reach 1.75 s; the eighth reaches 2, which restores the scale and removes the buff.
TEST_F(EnemyTest, AFreezeStopsTheAnimationForItsTimeButNotTheWalk) {
    Enemy* e = spawner->Create(EnemyId::Zombie1);
    ASSERT_TRUE(TickUntil(e, Enemy::State::Move));
    e->AddBuff(Freeze(2));
    EXPECT_EQ(TimeScale(e), 0.f);
    EXPECT_FLOAT_EQ(e->FreezeTimer(), 2);
    const engine::Vector3 from = e->transform()->position();
    Tick(e, 0.25f, 7);
    EXPECT_EQ(TimeScale(e), 0.f);
    EXPECT_NE(e->transform()->position(), from);
    Tick(e, 0.25f);
    EXPECT_EQ(TimeScale(e), 1.f);
    EXPECT_EQ(e->FreezeTimer(), 0.f);
    EXPECT_TRUE(e->LstBuffs().empty());

    // A killing hit during a freeze restores the animation at once.
    e->AddBuff(Freeze(2));
    // Lets part of the freeze pass, so most of its time is left when the killing hit comes.
    Tick(e, 0.25f);
    Hit(e, 1000);
    EXPECT_EQ(TimeScale(e), 1.f);
    EXPECT_EQ(e->FreezeTimer(), 0.f);
}

TEST_F(EnemyTest, ADeadEnemyTakesNoBuffAndNoEffect) {
    const struct {
        const char* name;
        bool dead;
    } cases[] = {{"alive", false}, {"dead", true}};
    for (const auto& c : cases) {
        auto* go = engine::GameObject::Create("Effects");
        auto* e = go->AddComponent<EffectEnemy>();
        // Set up by hand, because the spawner creates its own enemies and not this recording kind.
        e->Init(nullptr, "x", spawner->_lstSpawnGroups[0]->RandomPoint(), outside[0]);
        ASSERT_EQ(e->CurState(), Enemy::State::Spawn) << c.name;
        if (c.dead) Hit(e, 1000);
        e->AddBuff(Freeze(1));
        EXPECT_EQ(e->LstBuffs().size(), c.dead ? 0u : 1u) << c.name;
        EXPECT_EQ(e->effects.size(), c.dead ? 0u : 1u) << c.name;
        // A living enemy takes the buff's full second as its freeze time; on a dead one the timer
        // must not start.
        EXPECT_EQ(e->FreezeTimer(), c.dead ? 0.f : 1.f) << c.name;
    }
}

TEST_F(EnemyTest, BuffsAreTickedInEveryState) {
    // Die is not among them, since a dying enemy takes no buffs.
    const Enemy::State states[] = {Enemy::State::Spawn,     Enemy::State::Move,     Enemy::State::Attack,
                                   Enemy::State::Knockback, Enemy::State::GoInside, Enemy::State::Complete};
    for (Enemy::State state : states) {
        Enemy* e = AtTheWall();
        // The state is forced, which reaches each one without playing out the events that lead to
        // it. A new enemy is used each time, so nothing carries over.
        e->ChangeState(state);
        e->AddBuff(Haste(0.5f));
        EXPECT_FLOAT_EQ(e->Stat()->SpeedFactor, 2) << static_cast<int>(state);
        // Two steps make exactly the buff's 0.5 s. A state that did not tick buffs would leave the
        // speed factor at 2.
        Tick(e, 0.25f, 2);
        EXPECT_TRUE(e->LstBuffs().empty()) << static_cast<int>(state);
        EXPECT_FLOAT_EQ(e->Stat()->SpeedFactor, 1) << static_cast<int>(state);
    }
}

TEST_F(EnemyTest, AtAFallenShelterEnemiesStrikeNoMoreAndWalkInsideToComplete) {
    struct Case {
        const char* name;
        bool path;
    } cases[] = {{"a path of two points", true}, {"no path", false}};
    for (const Case& c : cases) {
        // This empties the path that all enemies at this wall use, so the case without a path has
        // to come last.
        if (!c.path) outside[0]->_lstPathToInside.clear();
        Enemy* e = AtTheWall();
        // From here the shelter's damage received is 100. If it stays there, no blow has landed.
        shelter->Setup(1, 100, 0);
        const engine::Vector3 wall = e->transform()->position();
        // Reaching the wall has already played the walk once, so the check is for one more call
        // and not for a fixed number.
        const size_t walks = static_cast<size_t>(Look(e)->Count("PlayWalk"));
        Tick(e, 1.f / 60);
        EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 100) << c.name << ": no blow";
        EXPECT_EQ(static_cast<size_t>(Look(e)->Count("PlayWalk")), walks + 1) << c.name;
        if (!c.path) {
            EXPECT_EQ(e->CurState(), Enemy::State::Complete) << c.name;
            EXPECT_EQ(e->transform()->position(), wall) << c.name;
            continue;
        }
        EXPECT_EQ(e->CurState(), Enemy::State::GoInside) << c.name;
        // It passes within the jitter of the half-way point and ends within it of the centre.
        float nearestHalf = 1e9f;
        // The limit on steps turns an enemy that never arrives into a failed check and not an
        // endless test.
        for (int i = 0; i < 100000 && e->CurState() == Enemy::State::GoInside; ++i) {
            Tick(e, 1.f / 60);
            const engine::Vector3 p = e->transform()->position();
            // The larger of the two axis offsets from (0, 1), so the bound of 0.41 below is a
            // square around that point, not a circle.
            nearestHalf = std::min(nearestHalf, std::max(std::abs(p.x), std::abs(p.y - 1)));
        }
        EXPECT_EQ(e->CurState(), Enemy::State::Complete) << c.name;
        EXPECT_LE(nearestHalf, 0.41f) << c.name;
        const engine::Vector3 end = e->transform()->position();
        EXPECT_LE(std::abs(end.x), 0.41f) << c.name;
        EXPECT_LE(std::abs(end.y), 0.41f) << c.name;
        EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 100) << c.name;
        // Complete is alive and stays on the list.
        Tick(e, 1.f, 3);
        EXPECT_EQ(e->CurState(), Enemy::State::Complete) << c.name;
        EXPECT_EQ(Listed(e), 1) << c.name;
    }
}

TEST_F(EnemyTest, WithoutAShelterTheBlowWaitsUntilThereIsOne) {
    Enemy* e = AtTheWall();
    battle->_shelter = nullptr;
    // Two seconds, enough for two blows. The enemy must neither play its attack nor leave the
    // state.
    Tick(e, 0.25f, 8);
    EXPECT_EQ(e->CurState(), Enemy::State::Attack);
    EXPECT_EQ(Look(e)->Count("Attack"), 0);
    battle->_shelter = shelter;
    // The blow was still due all that time, so it lands on the first tick after the shelter is
    // back, and only once.
    Tick(e, 1.f / 60);
    EXPECT_DOUBLE_EQ(shelter->DamageReceive(), 10);
}

// The audio manager has an empty sound database: it names in a warning every sound it is asked for.
TEST_F(EnemyTest, ItSoundsItsWalkOnlyWhileWalkingAndEachBlowAndItsDeath) {
    // The null backend lets the audio manager run without a sound device.
    engine::Audio::UseNullBackend();
    Orvik::AudioDataManager::SetInstance(std::make_shared<Orvik::AudioDataManager>());
    engine::GameObject::Create("AudioManager")->AddComponent<Orvik::AudioManager>();
    // Counts the warnings that match this text exactly, which gives the number of times that sound
    // was asked for.
    const auto played = [this](const std::string& name) {
        int n = 0;
        for (const auto& l : log_) n += l.text == "Sound name" + name + "not found!";
        return n;
    };
    Enemy* e = spawner->Create(EnemyId::Zombie1);
    Tick(e, 0.25f, 4);  // appearing
    EXPECT_EQ(played("character_walk1"), 0);
    Tick(e, 0.25f, 4);  // walking: the loop (no delay, every 0.5 s) sounds at its second and fourth advance
    EXPECT_EQ(e->CurState(), Enemy::State::Move);
    EXPECT_EQ(played("character_walk1"), 2);
    e->transform()->SetPosition(e->TargetPosition());
    Tick(e, 0.25f);  // arrives: one more advance, silent
    // The blows fall on the first and the fifth of these eight ticks, one second apart; the third
    // would come on the ninth.
    Tick(e, 0.25f, 8);
    EXPECT_EQ(e->CurState(), Enemy::State::Attack);
    EXPECT_EQ(played("character_walk1"), 2);
    EXPECT_EQ(played("sfx_bullet_hit"), 2);
    Hit(e, 1000);
    EXPECT_EQ(played("enemy_die"), 1);
    // The data manager is a shared instance, so it is cleared here to keep it from reaching later
    // tests.
    Orvik::AudioDataManager::SetInstance(nullptr);
}

}  // namespace
