// Battle sounds of the units, projectiles and explosions: what each plays and when, the flight and run
// loops, and a sound asset behind every name the battle templates set. Apart from the asset table, the
// audio manager has an empty sound database, so it names in a warning every sound it is asked to play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "framework/Audio/Scripts/AudioDataManager.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/AttackerUnit.h"
#include "game/Battle/Explosion.h"
#include "game/Battle/Hero.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/Battle/Sound/CPINPCSound.h"
#include "game/Battle/Sound/ExplosionSound.h"
#include "game/Battle/Sound/HeroSound.h"
#include "game/Battle/Sound/ProjectileSound.h"
#include "game/Battle/Sound/TowerSound.h"
#include "game/Battle/Sound/ZombieEnvironmentSound.h"
#include "game/Battle/Survivor.h"
#include "game/Battle/Tower.h"
#include "game/Scenes/DefenderTemplates.h"

using namespace Vantor;

namespace {

// Listens to battle sounds through the log: with an empty sound database, a request to play a
// sound leaves a warning with its name, and the tests count those warnings. Most tests build a
// single sound component, give it names and call it directly or run frames for its loop. The last
// test instead builds the real battle templates, collects the names they set and looks each one up
// in the shipped database, which it reaches by dropping the empty one.
class BattleSoundTest : public battlefield::BattlefieldTest {
  protected:
    void SetUp() override {
        battlefield::BattlefieldTest::SetUp();
        // The null backend keeps the tests independent of an audio device.
        engine::Audio::UseNullBackend();
        Orvik::AudioDataManager::SetInstance(std::make_shared<Orvik::AudioDataManager>());
        audio = engine::GameObject::Create("AudioManager")->AddComponent<Orvik::AudioManager>();
    }
    void TearDown() override {
        // The instance is global and would otherwise carry the empty database over into the next
        // test.
        Orvik::AudioDataManager::SetInstance(nullptr);
        battlefield::BattlefieldTest::TearDown();
    }
    // Matches the whole warning text, which has no spaces around the name. A change to the audio
    // manager's wording makes every count here 0.
    int Played(const std::string& name) const {
        int n = 0;
        for (const auto& l : log_)
            n += l.level == engine::LogLevel::Warning && l.text == "Sound name" + name + "not found!";
        return n;
    }
    // Counts all warnings, not just those about sounds, so an expected 0 also means nothing else
    // complained.
    int PlayedAny() const { return CountLogged(engine::LogLevel::Warning); }

    Orvik::AudioManager* audio = nullptr;
};

TEST_F(BattleSoundTest, TheHeroPlaysTheShotOfTheSkillThatFiredAndItsReload) {
    auto* sound = engine::GameObject::Create("Hero")->AddComponent<HeroSound>();
    // Each field gets a different name, so the warning tells which field was read.
    sound->_reload = SFXName::sfx_gun_reload;
    sound->_gunShot = SFXName::sfx_gun_shoot;
    sound->_tbShot = SFXName::sfx_mortartower_shoot;
    sound->_dibShot = SFXName::sfx_icetower_shoot;
    sound->_emsShot = SFXName::sfx_lightningtower_shoot;
    sound->_ccShot = SFXName::None;
    struct Case {
        HeroSkillId skill;
        const char* played;  // null: silence
    } cases[] = {
        {HeroSkillId::SkillGun, "sfx_gun_shoot"},
        {HeroSkillId::SkillTB, "sfx_mortartower_shoot"},
        {HeroSkillId::SkillDIB, "sfx_icetower_shoot"},
        {HeroSkillId::SkillEMS, "sfx_lightningtower_shoot"},
        {HeroSkillId::SkillCC, nullptr},  // its field is None
        {HeroSkillId::None, nullptr},
        {static_cast<HeroSkillId>(99), nullptr},
    };
    for (const Case& c : cases) {
        // Counts run over the whole log, so each case has to start from an empty one.
        log_.clear();
        sound->PlaySkillShot(c.skill);
        EXPECT_EQ(PlayedAny(), c.played ? 1 : 0) << engine::EnumName(c.skill);
        if (c.played) {
            EXPECT_EQ(Played(c.played), 1) << engine::EnumName(c.skill);
        }
    }
    log_.clear();
    sound->PlayShot();  // the hero's plain shot is silent
    EXPECT_EQ(PlayedAny(), 0);
    sound->PlayReload();
    EXPECT_EQ(Played("sfx_gun_reload"), 1);
}

TEST_F(BattleSoundTest, AShotThatFindsNoTargetIsSilent) {
    // No radar: nothing in range.
    auto* unit = engine::GameObject::Create("Tower")->AddComponent<AttackerUnit>();
    auto* sound = unit->gameObject()->AddComponent<TowerSound>();
    sound->_shot = SFXName::sfx_firetower_shoot;
    unit->_sound = sound;
    unit->Shot();
    // The shot did take place, so the silence comes from the missing target and not from a call
    // that was skipped.
    EXPECT_TRUE(unit->IsShot());
    EXPECT_EQ(PlayedAny(), 0);
    // The tower's own sound plays when asked.
    sound->PlayShot();
    // The same component is heard here, which shows that the silence above was not due to a
    // missing name.
    EXPECT_EQ(Played("sfx_firetower_shoot"), 1);

    auto* hero = engine::GameObject::Create("Hero")->AddComponent<Hero>();
    auto* heroSound = hero->gameObject()->AddComponent<HeroSound>();
    heroSound->_gunShot = SFXName::sfx_gun_shoot;
    hero->_sound = heroSound;
    // With nothing in range the skill shot returns 0, and the gun's sound stays out as well.
    EXPECT_EQ(hero->ShotSkill(ProjectileId::Bullet, HeroSkillId::SkillGun, DamageElement::Phys, 3), 0);
    EXPECT_EQ(Played("sfx_gun_shoot"), 0);
}

TEST_F(BattleSoundTest, TheFlightLoopRunsOnEngineFramesEvenWhileTheBattleIsPaused) {
    ASSERT_TRUE(battle->Pause);  // the fixture's battle never ticks
    auto* go = engine::GameObject::Create("Flame");
    auto* sound = go->AddComponent<ProjectileSound>();
    SoundLoop roar;
    roar.Enable = true;
    roar.Sound = SFXName::sfx_flame_roar;
    roar.Delay = 0;
    roar.LoopTime = 0.5f;
    sound->_soundLoop = roar;
    Frames(120);  // two simulated seconds
    // Two seconds at one roar per 0.5 s make 4, but the last one falls due right at the final
    // frame. Summed frame times are not exact, so 3 is accepted too.
    const int roars = Played("sfx_flame_roar");
    EXPECT_GE(roars, 3);
    EXPECT_LE(roars, 4);
    // Back to its pool and out again: the loop starts afresh.
    go->SetActive(false);
    go->SetActive(true);
    // Checked before another frame runs, so it is switching the object off and on that reset the
    // loop, not a later update.
    EXPECT_FALSE(sound->_soundLoop->HasStartedLoop());
    EXPECT_EQ(sound->_soundLoop->LoopTimer(), 0.f);

    // Silences the flame for the rest of the test, as its roars would add to the count of all
    // warnings below.
    go->SetActive(false);

    // A projectile without a loop only plays its one-shots.
    auto* bullet = engine::GameObject::Create("Bullet")->AddComponent<ProjectileSound>();
    bullet->_hit = SFXName::sfx_bullet_hit;
    log_.clear();
    // Three calls but one sound: only the hit has a name, and the start and the end stay silent.
    bullet->PlayStart();
    bullet->PlayHit();
    bullet->PlayEnd();
    // Frames pass to show that no loop begins by itself when none is set.
    Frames(10);
    EXPECT_EQ(PlayedAny(), 1);
    EXPECT_EQ(Played("sfx_bullet_hit"), 1);
}

TEST_F(BattleSoundTest, AWalkerAdvancesEveryRunLoopInOrderAndStartsThemAfreshWhenEnabled) {
    auto* go = engine::GameObject::Create("Walker");
    auto* sound = go->AddComponent<CPINPCSound>();
    // The two loops differ only in name and delay, so any difference in the counts comes from the
    // delay.
    for (auto [name, delay] :
         {std::pair{SFXName::character_run1, 0.f}, std::pair{SFXName::character_run2, 0.5f}}) {
        SoundLoop loop;
        loop.Enable = true;
        loop.Sound = name;
        loop.Delay = delay;
        loop.LoopTime = 0.5f;
        sound->_lstRuns.push_back(loop);
    }
    // The first loop sounds at 0.5, 1, 1.5 and 2 s. The delayed one sounds at 0.75, 1.25 and 1.75
    // s, and its next turn would lie past the end. Steps of 0.25 add up exactly in floating point,
    // so the counts can be exact, unlike those of the flight loop.
    for (int i = 0; i < 8; ++i) sound->PlayRun(0.25f);  // two seconds
    EXPECT_EQ(Played("character_run1"), 4);             // advances 2, 4, 6, 8
    EXPECT_EQ(Played("character_run2"), 3);             // advances 3, 5, 7
    go->SetActive(false);
    go->SetActive(true);
    for (const SoundLoop& loop : sound->_lstRuns) EXPECT_FALSE(loop.HasStartedLoop());
}

// Every sound name a battle template sets, with where it was set.
struct NamedSound {
    std::string where;
    SFXName name;
};

TEST_F(BattleSoundTest, EverySoundTheBattleTemplatesNameHasASoundAsset) {
    auto* field = engine::GameObject::Create("Field");
    // The builders have to run before anything is collected, because they provide the hero and the
    // templates that the loops below walk through.
    BuildHeroField(field, battle);
    BuildTowerAndSurvivorField(field, battle);
    BuildProjectileField(field);
    std::vector<NamedSound> names;
    const auto add = [&](const std::string& where, SFXName name) { names.push_back({where, name}); };

    // The field holds a more general sound type, so the cast gives null both for a missing sound
    // and for one of another kind. The assertion then ends the test before the pointer is used.
    auto* hero = dynamic_cast<HeroSound*>(battle->Hero()->_sound.Get());
    ASSERT_NE(hero, nullptr) << "the hero carries its sounds";
    for (SFXName n :
         {hero->_reload, hero->_gunShot, hero->_tbShot, hero->_dibShot, hero->_emsShot, hero->_ccShot}) {
        EXPECT_NE(n, SFXName::None) << "every hero skill is heard";
        add("Hero", n);
    }
    for (const auto& prefab : resources->LstTowerPrefabs()) {
        auto* tower = dynamic_cast<Tower*>(prefab.Get());
        auto* sound = dynamic_cast<TowerSound*>(tower->_sound.Get());
        ASSERT_NE(sound, nullptr) << tower->gameObject()->name();
        EXPECT_NE(sound->_shot, SFXName::None) << tower->gameObject()->name();
        // Towers differ in their shot but share one upgrade sound.
        EXPECT_EQ(sound->_upgrade, SFXName::sfx_tower_upgrade) << tower->gameObject()->name();
        add(tower->gameObject()->name(), sound->_shot);
        add(tower->gameObject()->name(), sound->_upgrade);
    }
    for (const auto& prefab : resources->LstSurvivorPrefabs()) {
        auto* survivor = dynamic_cast<Survivor*>(prefab.Get());
        // Survivors use the same sound type as towers. Only the shot is collected, and unlike a
        // tower's it may be None.
        auto* sound = dynamic_cast<TowerSound*>(survivor->_sound.Get());
        ASSERT_NE(sound, nullptr) << survivor->gameObject()->name();
        add(survivor->gameObject()->name(), sound->_shot);
    }
    for (const auto& prefab : resources->_lstProjectilePrefabs) {
        auto* projectile = dynamic_cast<Projectile*>(prefab.Get());
        ProjectileSound* sound = projectile->_sound.Get();
        ASSERT_NE(sound, nullptr) << projectile->gameObject()->name();
        // A projectile may leave any of these three at None, and such entries are passed over in
        // the lookup.
        for (SFXName n : {sound->_start, sound->_hit, sound->_end}) add(projectile->gameObject()->name(), n);
        if (sound->_soundLoop) {
            // More than 0.2 s between repeats keeps one projectile below five plays a second.
            EXPECT_GT(sound->_soundLoop->LoopTime, 0.2f) << "loops stay sparse";
            add(projectile->gameObject()->name(), sound->_soundLoop->Sound);
        }
    }
    for (const auto& prefab : resources->_lstExplosionPrefabs) {
        auto* explosion = dynamic_cast<Explosion*>(prefab.Get());
        ExplosionSound* sound = explosion->_sound.Get();
        ASSERT_NE(sound, nullptr) << explosion->gameObject()->name();
        EXPECT_NE(sound->_sfx, SFXName::None) << "every explosion booms: " << explosion->gameObject()->name();
        add(explosion->gameObject()->name(), sound->_sfx);
    }
    // The growl is set by no template, so the name is read from a newly added component, which
    // holds its default.
    add("Ambience",
        engine::GameObject::Create("Ambience")->AddComponent<ZombieEnvironmentSound>()->_growlName);

    // The shipped sound database, with its clips.
    Orvik::AudioDataManager::SetInstance(nullptr);
    auto database = Orvik::AudioDataManager::Instance();
    ASSERT_NE(database, nullptr);
    for (const NamedSound& n : names) {
        if (n.name == SFXName::None) continue;
        // The enumerator's own spelling is the key: it has to equal an entry's audioName letter
        // for letter, so renaming one without the other fails here.
        const std::string text = engine::EnumName(n.name);
        // Searches every group and keeps the first match, so a second entry of the same name would
        // go unchecked.
        std::shared_ptr<Orvik::AudioData> entry;
        for (const auto& group : database->Database())
            for (const auto& e : group->Database())
                if (!entry && e->audioName == text) entry = e;
        ASSERT_NE(entry, nullptr) << n.where << ": " << text << " has no sound entry";
        // An entry can exist without its clip, so finding the name is not enough.
        EXPECT_NE(entry->audioClip, nullptr) << n.where << ": " << text << " has no sound asset";
        EXPECT_LE(entry->volume, 0.8f) << text << ": a battle of many units stays pleasant";
        // Repeated sounds are timed by SoundLoop, which plays the clip again each time, so the
        // entry itself must not loop.
        EXPECT_FALSE(entry->isLooping) << text;
    }
}

}  // namespace
