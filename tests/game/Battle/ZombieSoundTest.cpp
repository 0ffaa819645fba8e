// Battle sounds: the repeating loop, the zombie's one-shots and walk loop, and the growl ambience. The
// audio manager here has an empty sound database, so it names in a warning every sound it is asked to
// play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "framework/Audio/Scripts/AudioDataManager.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Sound/SoundLoop.h"
#include "game/Battle/Sound/ZombieEnvironmentSound.h"
#include "game/Battle/Sound/ZombieSound.h"
#include "support/SaveFixture.h"

using namespace Vantor;

namespace {

// Counts the sounds that battle code asks for, without playing one. With no sound known, each
// request that reaches the audio manager leaves a warning with the sound's name, and the tests
// count those warnings in the log. Loops and ambience are advanced by hand in steps of 0.25 s,
// which floats hold exactly, so the tests can name the very step that sounds. The warnings pile up
// over a test, so counts are totals unless the log is cleared.
class ZombieSoundTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::Audio::UseNullBackend();
        // The data manager is a global instance, put in place before the audio manager is created
        // and taken away again in TearDown so that it doesn't leak into other tests.
        Orvik::AudioDataManager::SetInstance(std::make_shared<Orvik::AudioDataManager>());
        audio = engine::GameObject::Create("AudioManager")->AddComponent<Orvik::AudioManager>();
    }
    // The whole text must match, and the message has no spaces around the name: a walk sound reads
    // "Sound namecharacter_walk1not found!".
    int Played(const std::string& name) const {
        int n = 0;
        for (const auto& l : log_)
            n += l.level == engine::LogLevel::Warning && l.text == "Sound name" + name + "not found!";
        return n;
    }
    void TearDown() override {
        Orvik::AudioDataManager::SetInstance(nullptr);
        SaveTest::TearDown();
    }
    // Counts warnings of all kinds, so an unrelated warning would raise it too.
    int PlayedAny() const { return CountLogged(engine::LogLevel::Warning); }

    Orvik::AudioManager* audio = nullptr;
};

TEST_F(ZombieSoundTest, ALoopSoundsOneAdvanceAfterItsDelayThenOncePerInterval) {
    struct Case {
        const char* name;
        bool enable;
        SFXName sound;
        float delay;
        // With a delay of 1 s, four advances use up the delay and the fifth sounds; an interval of
        // 0.5 s is two advances, which gives 7 and 9. With no delay the first advance only ends
        // the delay, so the second is the first to sound.
        std::vector<int> sounding;  // advances of 0.25 s (counted from 1) that sound, of the first ten
    } cases[] = {
        {"delay 0, every 0.5 s", true, SFXName::character_walk1, 0, {2, 4, 6, 8, 10}},
        {"delay 1, every 0.5 s", true, SFXName::character_walk1, 1, {5, 7, 9}},
        {"switched off", false, SFXName::character_walk1, 0, {}},
        {"no sound", true, SFXName::None, 0, {}},
    };
    for (const Case& c : cases) {
        // The cases share one sound name, so warnings left from the last case would be counted
        // again.
        log_.clear();
        SoundLoop loop;
        loop.Enable = c.enable;
        loop.Sound = c.sound;
        loop.Delay = c.delay;
        loop.LoopTime = 0.5f;
        std::vector<int> sounding;
        for (int i = 1; i <= 10; ++i)
            if (loop.Advance(0.25f)) sounding.push_back(i);
        EXPECT_EQ(sounding, c.sounding) << c.name;
        EXPECT_EQ(Played("character_walk1"), static_cast<int>(c.sounding.size())) << c.name;
        if (c.sounding.empty()) {
            EXPECT_EQ(loop.LoopTimer(), 0.f) << c.name << ": the timer stands still";
        }
        // A reset starts the delay again.
        loop.Reset();
        EXPECT_FALSE(loop.HasStartedLoop()) << c.name;
        EXPECT_EQ(loop.LoopTimer(), 0.f) << c.name;
    }
}

TEST_F(ZombieSoundTest, AZombiePlaysItsNamedSoundsAndStartsItsWalkAfreshWhenEnabled) {
    auto* go = engine::GameObject::Create("Zombie");
    auto* sound = go->AddComponent<ZombieSound>();
    sound->_attackName = SFXName::sfx_bullet_hit;
    sound->_deadName = SFXName::enemy_die;
    sound->PlayerAttack();
    sound->PlayDead();
    EXPECT_EQ(Played("sfx_bullet_hit"), 1);
    EXPECT_EQ(Played("enemy_die"), 1);
    // None is silence, and so is a zombie without a walk loop.
    sound->_attackName = SFXName::None;
    sound->PlayerAttack();
    sound->PlayWalk(1);
    // Still the two sounds from above: neither the attack without a sound nor the walk without a
    // loop added one.
    EXPECT_EQ(PlayedAny(), 2);

    SoundLoop walk;
    walk.Enable = true;
    walk.Sound = SFXName::character_walk1;
    walk.Delay = 1;
    walk.LoopTime = 0.5f;
    sound->_soundWalk = walk;
    // One step of 1 s uses up the whole delay, which starts the loop. The checks look at the
    // component's own loop, not at the local one it was set from.
    sound->PlayWalk(1);
    EXPECT_TRUE(sound->_soundWalk->HasStartedLoop());
    go->SetActive(false);  // back to its pool and taken again
    go->SetActive(true);
    EXPECT_FALSE(sound->_soundWalk->HasStartedLoop());
    EXPECT_EQ(sound->_soundWalk->LoopTimer(), 0.f);
}

TEST_F(ZombieSoundTest, MutedEffectsSilenceEveryBattleSound) {
    auto* sound = engine::GameObject::Create("Zombie")->AddComponent<ZombieSound>();
    sound->_attackName = SFXName::sfx_bullet_hit;
    SoundLoop walk;
    walk.Enable = true;
    walk.Sound = SFXName::character_walk1;
    walk.LoopTime = 0.1f;
    sound->_soundWalk = walk;
    auto* ambience = engine::GameObject::Create("Ambience")->AddComponent<ZombieEnvironmentSound>();
    // Lets the ambience run without a battle in combat; otherwise its silence would say nothing
    // about muting.
    ambience->_playFullTime = true;
    audio->MuteSfx(true);
    // 40 steps make 10 s, in which attack, walk and ambience would each have sounded several
    // times.
    for (int i = 0; i < 40; ++i) {
        sound->PlayerAttack();
        sound->PlayWalk(0.25f);
        ambience->UpdateDt(0.25f);
    }
    EXPECT_EQ(PlayedAny(), 0);
    audio->MuteSfx(false);
    sound->PlayerAttack();
    // Exactly one: the set-up can be heard once unmuted, and the sounds asked for while muted were
    // dropped, not saved up.
    EXPECT_EQ(Played("sfx_bullet_hit"), 1);
}

TEST_F(ZombieSoundTest, TheAmbienceGrowlsOnlyInCombatAtWholeSecondIntervals) {
    auto* battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
    auto* ambience = engine::GameObject::Create("Ambience")->AddComponent<ZombieEnvironmentSound>();
    // Out of combat nothing runs, the timer included.
    for (int i = 0; i < 100; ++i) ambience->UpdateDt(0.25f);
    EXPECT_EQ(PlayedAny(), 0);
    EXPECT_EQ(ambience->Timer(), 0.f);

    // Played full time: the first growl once the timer is past 1 s (strictly), then 1, 2 or 3 s apart.
    ambience->_playFullTime = true;
    for (int i = 0; i < 4; ++i) ambience->UpdateDt(0.25f);
    EXPECT_EQ(Played("enemy_growl"), 0) << "1 s is not past 1 s";
    ambience->UpdateDt(0.25f);
    EXPECT_EQ(Played("enemy_growl"), 1);
    EXPECT_EQ(ambience->Timer(), 0.f);
    std::vector<float> intervals;
    for (int i = 0; i < 200; ++i) {
        // Read before ticking, because the growl that ends the loop below also picks the next
        // interval.
        const float next = ambience->TimeGrowl();
        intervals.push_back(next);
        EXPECT_TRUE(next == 1 || next == 2 || next == 3) << next;
        const int before = Played("enemy_growl");
        int ticks = 0;
        // The limit of 100 ticks turns an ambience that never growls into a failed check instead
        // of an endless loop.
        while (Played("enemy_growl") == before && ticks < 100) {
            ambience->UpdateDt(0.25f);
            ++ticks;
        }
        // The timer must be past the interval, not just at it: 1 s takes 5 ticks of 0.25 s, 2 s
        // takes 9 and 3 s takes 13.
        EXPECT_EQ(ticks, static_cast<int>(next * 4) + 1) << "growls one tick past the interval";
    }
    for (float expected : {1.f, 2.f, 3.f})
        EXPECT_NE(std::find(intervals.begin(), intervals.end(), expected), intervals.end()) << expected;

    // Ticked by the battle as a battle object: nothing while the battle is paused.
    const int growls = Played("enemy_growl");
    battle->Pause = true;
    // 600 frames are 10 s, well over the longest interval of 3 s, so silence here is due to the
    // pause. The same span afterwards is sure to hold a growl.
    Frames(600);
    EXPECT_EQ(Played("enemy_growl"), growls);
    battle->Pause = false;
    Frames(600);
    EXPECT_GT(Played("enemy_growl"), growls);
}

}  // namespace
