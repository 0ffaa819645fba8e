// Enemy looks: the hit flash and hit track, attacks held and resumed by the enemy's state, facing,
// death, the time scale left to the enemy, the pool's reset, draw order by height, and the timed track.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/BattleSorting.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/Renderer/AnimTrackTimer.h"
#include "game/Battle/Renderer/ZombieRenderer.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// One body bone, one slot, and the six animations a zombie look plays.
constexpr const char* kZombieJson = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
  "slots": [{"name": "body", "bone": "body", "attachment": "body"}],
  "animations": {
    "appear": {"duration": 1.0},
    "idle":   {"duration": 1.0},
    "walk":   {"duration": 0.8},
    "atk":    {"duration": 1.0},
    "hit":    {"duration": 0.333, "slots": {"body": {"color": [{"time": 0, "color": "ff8080ff"}]}}},
    "die":    {"duration": 1.0}
  }
})";

// Drives a zombie's look through whole frames of 1/60 s and reads the result back from the
// skeleton: which entry sits on which track, the skeleton's tint, the look's scale and the sorting
// order. Each zombie is built by hand from one shared animation set, with enemy and renderer
// pointing at each other. The renderer's calls start animations and timers, the frames run those
// timers down, and the enemy's state decides what follows an attack. Because track entries are
// compared by pointer, a test can tell an animation that went on from one that was started again.
class ZombieRendererTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A failed parse is fatal here, so gtest skips the test body and no zombie is built on
        // null data.
        data = engine::SkeletonData::Parse(kZombieJson, "zombie");
        ASSERT_TRUE(data);
    }

    // Plain handles into the scene that own nothing; they are good only until the zombie's game
    // object is destroyed.
    struct Zombie {
        Enemy* enemy;
        ZombieRenderer* renderer;
        engine::SkeletonAnimation* skeleton;
        engine::Transform* look;
    };

    // The template's shape: the enemy and its renderer on the root, the skeleton on the mirrored child.
    Zombie MakeZombie(engine::Vector3 at = {}) {
        auto* root = engine::GameObject::Create("Zombie1");
        root->transform()->SetPosition(at);
        auto* lookGo = engine::GameObject::Create("Look");
        // The skeleton sits on a child so that mirroring can scale the look without touching the
        // root, whose position places the enemy.
        lookGo->transform()->SetParent(root->transform(), false);
        auto* skeleton = lookGo->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(data);
        auto* enemy = root->AddComponent<Enemy>();
        auto* renderer = root->AddComponent<ZombieRenderer>();
        // These links have to be in place before the first renderer call or frame: the renderer
        // needs the skeleton to play on, the enemy for its state after an attack, and the child to
        // mirror.
        renderer->_skeletonAnim = skeleton;
        renderer->_enemy = enemy;
        renderer->_transRenderer = lookGo->transform();
        enemy->_renderer = renderer;
        return {enemy, renderer, skeleton, lookGo->transform()};
    }

    // Null means that nothing plays on the track. The shared pointer also keeps a finished entry
    // alive, so its address can't be reused by a later one and pointer comparisons hold.
    static std::shared_ptr<engine::TrackEntry> Track(const Zombie& z, int track) {
        return z.skeleton->AnimationState().GetCurrent(track);
    }
    // An empty track gives an empty name, so a wrong expectation fails as a text mismatch instead
    // of dereferencing null.
    static std::string TrackName(const Zombie& z, int track) {
        auto entry = Track(z, track);
        return entry ? entry->Animation() : std::string();
    }
    // Frames at 60 a second; a count that ends a little past `seconds`, never on it.
    void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60.f) + 1); }

    std::shared_ptr<const engine::SkeletonData> data;
};

TEST_F(ZombieRendererTest, TwoHitsWithinTheFlashFlashOnceAndTheHitTrackRestartsOnlyWhenItEnded) {
    Zombie z = MakeZombie();
    z.renderer->PlayWalk();
    z.renderer->TakeDamage();
    // This is the tint of the whole skeleton, set by the flash. The colour key inside the "hit"
    // animation acts on the body slot and doesn't show up in this value.
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color(1, 0, 0, 1));
    auto firstHit = Track(z, ZombieRenderer::kHitTrack);
    ASSERT_TRUE(firstHit);
    EXPECT_EQ(firstHit->Animation(), "hit");
    EXPECT_FALSE(firstHit->Loop);
    EXPECT_EQ(TrackName(z, 0), "walk") << "the hit plays over the base animation";

    Frames(2);  // 0.033 s: the flash still runs; a second hit neither restarts it nor the hit track
    z.renderer->TakeDamage();
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Track(z, ZombieRenderer::kHitTrack), firstHit);
    // Four frames are 0.067 s after the first hit but only 0.033 s after the second. Had the
    // second hit restarted the 0.05 s flash, the skeleton would still be red here.
    Frames(2);  // 0.067 s: 0.05 after the first hit, not after the second
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color::white());

    // Flash and hit track have separate timers: at 19 frames the flash is long over and can start
    // anew, while the 0.333 s track still runs and keeps its entry.
    Frames(15);  // 0.317 s: the hit track still holds
    z.renderer->TakeDamage();
    EXPECT_EQ(Track(z, ZombieRenderer::kHitTrack), firstHit);
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color(1, 0, 0, 1)) << "a new flash";
    Frames(2);  // 0.35 s: past 0.333 the track is cleared, the walk shows alone
    EXPECT_FALSE(Track(z, ZombieRenderer::kHitTrack));
    EXPECT_EQ(TrackName(z, 0), "walk");
    z.renderer->TakeDamage();
    auto secondHit = Track(z, ZombieRenderer::kHitTrack);
    ASSERT_TRUE(secondHit);
    // The test still holds the first entry, so a different pointer proves that a new one was made.
    EXPECT_NE(secondHit, firstHit);
}

TEST_F(ZombieRendererTest, AnAttackHoldsForItsTimeThenTheLoopOfTheEnemysStateResumes) {
    struct Case {
        Enemy::State state;
        const char* resumed;  // track 0 after the attack's hold
        bool loops;
    };
    // The state is read when the hold runs out, not when the attack starts: each case begins in
    // Attack and switches halfway through.
    const Case cases[] = {
        {Enemy::State::Attack, "idle", true},
        {Enemy::State::Move, "walk", true},
        {Enemy::State::Knockback, "atk", false},  // any other state leaves the attack's last pose
        {Enemy::State::Die, "atk", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        Zombie z = MakeZombie();
        z.enemy->ChangeState(Enemy::State::Attack);
        z.renderer->Attack();
        auto attack = Track(z, 0);
        ASSERT_TRUE(attack);
        EXPECT_EQ(attack->Animation(), "atk");
        EXPECT_FALSE(attack->Loop);
        Frames(30);  // 0.5 s: a second attack is ignored
        z.renderer->Attack();
        EXPECT_EQ(Track(z, 0), attack);
        // Half of the 1 s hold has passed, so about 0.5 is right whether the timer counts up or
        // down. A restarted hold would read near 0 or near 1 instead.
        EXPECT_NEAR(z.renderer->AttackTimer(), 0.5f, 0.02f) << "the hold is not restarted";
        z.enemy->ChangeState(c.state);
        // 58 frames in all, just short of the 1 s hold; the three that follow bring it to 61
        // frames and past the end. Staying clear of exactly 60 keeps rounding of the summed frame
        // times out of the result.
        Frames(28);  // 0.967 s: still held
        EXPECT_EQ(Track(z, 0), attack);
        Frames(3);  // 1.017 s
        EXPECT_EQ(TrackName(z, 0), c.resumed);
        EXPECT_EQ(Track(z, 0)->Loop, c.loops);
        auto after = Track(z, 0);
        Frames(10);
        EXPECT_EQ(Track(z, 0), after) << "the loop is set once, not every frame";
        // The earlier attack was ignored during the hold, so this one playing shows that the hold
        // really ended, also in the states that resume no loop.
        z.renderer->Attack();
        EXPECT_EQ(TrackName(z, 0), "atk") << "the next attack plays";
        // Removes this case's zombie so that it doesn't run on through the frames of the next
        // case.
        engine::Object::DestroyImmediate(z.enemy->gameObject());
    }
}

TEST_F(ZombieRendererTest, FacingMirrorsTheLookForRightDirections) {
    struct Case {
        Direction direction;
        float scaleX;
    };
    // Left and right alternate on a single zombie, so the scale has to flip back each time and not
    // just be set once. Front or back makes no difference to it.
    const Case cases[] = {{Direction::FrontRight, -1},
                          {Direction::FrontLeft, 1},
                          {Direction::BackRight, -1},
                          {Direction::BackLeft, 1}};
    Zombie z = MakeZombie();
    for (const Case& c : cases) {
        z.renderer->ChangeDirection(c.direction);
        EXPECT_EQ(z.look->localScale(), engine::Vector3(c.scaleX, 1, 1)) << static_cast<int>(c.direction);
    }
}

TEST_F(ZombieRendererTest, AppearWalkAndDeath) {
    Zombie z = MakeZombie();
    z.renderer->PlayAppear();
    EXPECT_EQ(TrackName(z, 0), "appear");
    EXPECT_FALSE(Track(z, 0)->Loop);
    z.renderer->PlayWalk();
    EXPECT_EQ(TrackName(z, 0), "walk");
    EXPECT_TRUE(Track(z, 0)->Loop);
    // An extra track that the renderer didn't start, to show that death clears more than the
    // renderer's own hit track.
    z.skeleton->AnimationState().SetAnimation(1, "idle", true);
    z.renderer->TakeDamage();
    ASSERT_TRUE(Track(z, 1));
    ASSERT_TRUE(Track(z, ZombieRenderer::kHitTrack));

    z.renderer->PlayDie();
    EXPECT_EQ(TrackName(z, 0), "die");
    EXPECT_FALSE(Track(z, 0)->Loop);
    EXPECT_FALSE(Track(z, 1)) << "every track is cleared";
    EXPECT_FALSE(Track(z, ZombieRenderer::kHitTrack));
    // Half a second outlasts the 0.333 s of the hit taken before death, so a leftover hit timer
    // would have run out by now; the death animation must stay on track 0.
    Frames(30);
    EXPECT_EQ(TrackName(z, 0), "die");
}

// The enemy freezes its skeleton by the time scale; nothing the renderer does changes it, and the
// renderer's own timers still count the frame time.
TEST_F(ZombieRendererTest, TheTimeScaleIsLeftToTheEnemy) {
    Zombie z = MakeZombie();
    // With a scale of 0 the skeleton's own time stands still, so tracks that end below can't have
    // ended by animation time.
    z.skeleton->SetTimeScale(0);
    z.enemy->ChangeState(Enemy::State::Attack);
    z.renderer->ChangeDirection(Direction::FrontRight);
    z.renderer->PlayAppear();
    z.renderer->PlayWalk();
    z.renderer->Attack();
    z.renderer->TakeDamage();
    // 70 frames are 1.167 s, past the 0.05 s flash, the 0.333 s hit track and the 1 s attack hold.
    // As the enemy is in Attack, the hold ends in "idle".
    Frames(70);  // the flash, the attack hold and the hit track all run out
    EXPECT_FLOAT_EQ(z.skeleton->timeScale(), 0.f);
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color::white());
    EXPECT_EQ(TrackName(z, 0), "idle");
    EXPECT_FALSE(Track(z, ZombieRenderer::kHitTrack));
    z.renderer->PlayDie();
    EXPECT_FLOAT_EQ(z.skeleton->timeScale(), 0.f);
    z.skeleton->SetTimeScale(1);
    z.renderer->TakeDamage();
    EXPECT_FLOAT_EQ(z.skeleton->timeScale(), 1.f);
}

// A paused battle stops the battle tick only: the look's timers count the frame time.
TEST_F(ZombieRendererTest, TheTimersRunWhileTheBattleIsPaused) {
    auto* battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    battle->Pause = true;
    Zombie z = MakeZombie();
    z.enemy->ChangeState(Enemy::State::Move);
    z.renderer->Attack();
    z.renderer->TakeDamage();
    // This makes 61 frames, or 1.017 s, just enough for the attack hold to end and the Move state
    // to bring back the walk.
    RunSeconds(1.f);
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color::white());
    EXPECT_FALSE(Track(z, ZombieRenderer::kHitTrack));
    EXPECT_EQ(TrackName(z, 0), "walk");
}

TEST_F(ZombieRendererTest, BackToThePoolTheNextLifeStartsClean) {
    Zombie z = MakeZombie();
    z.renderer->PlayWalk();
    z.enemy->ChangeState(Enemy::State::Attack);
    z.renderer->Attack();
    z.renderer->TakeDamage();
    // No frame runs before the checks, so switching the object off must itself clear the hit track
    // and the tint.
    z.enemy->gameObject()->SetActive(false);
    EXPECT_FALSE(Track(z, ZombieRenderer::kHitTrack));
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color::white());

    z.enemy->gameObject()->SetActive(true);
    z.renderer->PlayAppear();
    z.renderer->TakeDamage();
    EXPECT_TRUE(Track(z, ZombieRenderer::kHitTrack)) << "the hit track plays at once";
    // A hold left from before would swallow this attack and leave "appear" on track 0.
    z.renderer->Attack();
    EXPECT_EQ(TrackName(z, 0), "atk") << "no attack hold is left from the last life";
}

TEST_F(ZombieRendererTest, ACopyPlaysItsHitTrackOnItsOwnSkeleton) {
    Zombie z = MakeZombie();
    z.enemy->gameObject()->SetActive(false);  // a pool's template
    // Instantiating the component copies its whole object with the look child, and the copied
    // skeleton reference has to point into the copy. A hit timer still bound to the template's
    // skeleton would play there instead.
    auto* copyRenderer = engine::Object::Instantiate(z.renderer, nullptr);
    ASSERT_TRUE(copyRenderer);
    copyRenderer->gameObject()->SetActive(true);
    engine::SkeletonAnimation* copySkeleton = copyRenderer->SkeletonAnim();
    ASSERT_TRUE(copySkeleton);
    ASSERT_NE(copySkeleton, z.skeleton);
    copyRenderer->TakeDamage();
    EXPECT_TRUE(copySkeleton->AnimationState().GetCurrent(ZombieRenderer::kHitTrack));
    EXPECT_FALSE(Track(z, ZombieRenderer::kHitTrack));
    EXPECT_EQ(copySkeleton->Skeleton().GetColor(), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(z.skeleton->Skeleton().GetColor(), engine::Color::white());
}

TEST_F(ZombieRendererTest, LowerEnemiesDrawOverHigherOnes) {
    Zombie upper = MakeZombie({0, 4, 0});
    Zombie lower = MakeZombie({0, -2, 0});
    // The sorting order is taken from the height during a frame, so a moved enemy needs one before
    // its new order shows.
    Frames(1);
    EXPECT_EQ(upper.skeleton->sortingOrder(), SortingOrderAtY(4));
    EXPECT_EQ(lower.skeleton->sortingOrder(), SortingOrderAtY(-2));
    EXPECT_GT(lower.skeleton->sortingOrder(), upper.skeleton->sortingOrder());
    lower.enemy->transform()->SetPosition({0, 6, 0});  // it walked up past the other one
    Frames(1);
    EXPECT_LT(lower.skeleton->sortingOrder(), upper.skeleton->sortingOrder());
}

TEST_F(ZombieRendererTest, MissingPartsAreQuiet) {
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<ZombieRenderer>();
    auto* noData = engine::GameObject::Create("NoData");
    auto* emptySkeleton = noData->AddComponent<engine::SkeletonAnimation>();
    auto* dataless = noData->AddComponent<ZombieRenderer>();
    dataless->_skeletonAnim = emptySkeleton;
    // One renderer has no skeleton at all, the other a skeleton without data, and neither has an
    // enemy or a look transform. Each call must cope with all of these gaps.
    for (ZombieRenderer* r : {bare, dataless}) {
        r->ChangeState(3);
        r->ChangeDirection(Direction::BackRight);
        r->PlayAppear();
        r->PlayWalk();
        r->Attack();
        r->TakeDamage();
        r->PlayDie();
    }
    // 80 frames are 1.333 s, enough for the timers to run out as well, so the code at their end is
    // also covered without a skeleton or an enemy. Switching off then covers the reset.
    Frames(80);
    bare->gameObject()->SetActive(false);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(ZombieRendererTest, ATimedTrackPlaysOnceUntilItsTimeRunsOut) {
    Zombie z = MakeZombie();
    z.renderer->PlayWalk();
    AnimTrackTimer timer(z.skeleton, 3, "hit");
    EXPECT_FALSE(timer.IsPlaying());
    timer.Play(0.25f, true);
    auto entry = Track(z, 3);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Animation(), "hit");
    EXPECT_TRUE(entry->Loop);
    // Ignored as a whole: neither the longer time nor the changed loop flag is taken over while
    // the timer runs.
    timer.Play(1.f, false);  // still running: ignored
    EXPECT_EQ(Track(z, 3), entry);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.25f);

    timer.Update(0.2f);
    EXPECT_TRUE(Track(z, 3));
    // 0.2 and 0.05 use up the 0.25 s. Reaching zero already counts as out, and the time left reads
    // 0 rather than something below it.
    timer.Update(0.05f);  // exactly out
    EXPECT_FALSE(Track(z, 3));
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 0.f);
    EXPECT_EQ(TrackName(z, 0), "walk") << "the base animation shows again";
    // Something else now uses the timer's track. Only a running timer may clear it when its time
    // ends, so this update has to leave the entry in place.
    z.skeleton->AnimationState().SetAnimation(3, "idle", false);
    timer.Update(1.f);
    EXPECT_EQ(TrackName(z, 3), "idle") << "an idle timer leaves its track alone";

    timer.Play(5.f, false);
    // A reset ends the play early and clears the track at once, without waiting for an update.
    timer.Reset();
    EXPECT_FALSE(Track(z, 3));
    EXPECT_FALSE(timer.IsPlaying());
    timer.Play(0.1f, false);
    EXPECT_TRUE(Track(z, 3)) << "after a reset it plays again at once";

    // A timer without a skeleton has to get through play, expiry and reset without touching a
    // track.
    AnimTrackTimer detached(nullptr, 2, "hit");
    detached.Play(1.f, false);
    detached.Update(2.f);
    detached.Reset();
    EXPECT_FALSE(detached.IsPlaying());
}

}  // namespace
