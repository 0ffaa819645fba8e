// AudioManager on the null audio backend and the simulated clock: mute settings, effects, music, fades,
// sweep.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/save/Settings.h"
#include "engine/time/Time.h"
#include "framework/Audio/Scripts/AudioDataManager.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/Base/UISound.h"
#include "support/SaveFixture.h"

namespace {

using engine::AudioSource;
using engine::LogLevel;
using Orvik::AudioData;
using Orvik::AudioManager;
using Orvik::AudioType;

// The sample count is seconds times the 8000 Hz rate, so 0.5 s gives 4000 samples. Tests below
// wait for clips to run out, so this length must stay exact; the sample value itself does not
// matter to them.
std::shared_ptr<engine::AudioClip> Tone(float seconds) {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 8000), 1000);
    return engine::AudioClip::FromSamples("tone", s, 8000);
}

// Builds one database entry with a real clip of the given length. The awake flag defaults to
// false, so an entry stays silent until it is played by name unless a test asks otherwise.
std::shared_ptr<AudioData> Entry(std::string name, AudioType type, float volume, float seconds, bool loop,
                                 bool awake = false) {
    auto a = std::make_shared<AudioData>();
    a->audioName = std::move(name);
    a->type = type;
    a->volume = volume;
    a->audioClip = Tone(seconds);
    a->isLooping = loop;
    a->playOnAwake = awake;
    return a;
}

// Installs a small database for each test but leaves the manager to Make. The manager reads the
// settings and the database when it is created, so a test that changes either must do so before it
// calls Make.
class AudioManagerTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        // No sound device is needed. Voices still start, age and end with the simulated frames,
        // and the voice counts and isPlaying checks below depend on that.
        engine::Audio::UseNullBackend();
        auto m = std::make_shared<Orvik::AudioDataManager>();
        auto sfx = std::make_shared<Orvik::AudioDatabase>();
        // Two entries share the name on purpose. Volume 0.8 against 0.1 and length 0.5 s against 9
        // s make it plain which one a lookup picked: the first.
        sfx->Database() = {Entry("hit", AudioType::SFX, 0.8f, 0.5f, false),
                           Entry("hit", AudioType::SFX, 0.1f, 9, false)};
        auto music = std::make_shared<Orvik::AudioDatabase>();
        music->Database() = {Entry("bg", AudioType::BGM, 0.6f, 4, true),
                             Entry("bg2", AudioType::BGM, 0.5f, 4, true)};
        m->Database() = {sfx, music};
        // The fixture and the global instance share one object, so a test can push another
        // database through db_ before Make and the manager will find it.
        db_ = m;
        Orvik::AudioDataManager::SetInstance(m);
    }
    void TearDown() override {
        // The instance is global and outlives the fixture; left in place, it would hand this
        // test's database to the next one.
        Orvik::AudioDataManager::SetInstance(nullptr);
        SaveTest::TearDown();
    }
    AudioManager* Make() {
        // The game object owns the component, so mgr_ is a plain pointer. A second call overwrites
        // it but does not destroy the earlier manager; tests that need a fresh start destroy the
        // old object first.
        mgr_ = engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
        return mgr_;
    }
    // The name must be in the database, because the lookup result is used without a check. The
    // returned source is null for an entry that has none, for example after the sweep removed it.
    AudioSource* Source(const std::string& name) { return mgr_->GetAudioData(name)->source.Get(); }
    // The manager keeps its sources as components on its own object, one for each name played
    // here, so counting the components shows both creation and sweeping.
    int SourceCount() { return static_cast<int>(mgr_->gameObject()->GetComponents<AudioSource>().size()); }
    // Turns seconds into frames at 60 a second. Adding 0.5 rounds to the nearest whole frame
    // before the cast cuts the fraction: 0.3 s is 18 frames and 4.9 s is 294.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    std::shared_ptr<Orvik::AudioDataManager> db_;
    AudioManager* mgr_ = nullptr;
};

TEST_F(AudioManagerTest, MuteSettingsAreReadAtCreationAndWrittenAtOnce) {
    struct Case {
        std::optional<int> stored;
        // The case with nothing stored has to come first, since a stored value stays for the later
        // rounds. The value 2 shows that just 1 counts as muted, not any non-zero number.
        bool muted;
    } cases[] = {{std::nullopt, false}, {0, false}, {1, true}, {2, false}};
    for (const Case& c : cases) {
        if (c.stored) engine::Settings::SetInt(AudioManager::MUTE_MUSIC_KEY, *c.stored);
        if (c.stored) engine::Settings::SetInt(AudioManager::MUTE_SFX_KEY, *c.stored);
        AudioManager* m = Make();
        EXPECT_EQ(m->IsMuteMusic(), c.muted) << c.stored.value_or(-1);
        EXPECT_EQ(m->IsMuteSfx(), c.muted);
        EXPECT_EQ(m->IsMuteAudio(AudioType::BGM), c.muted);
        // A type outside the enum's known values is reported as not muted, even in the round where
        // both settings are on.
        EXPECT_FALSE(m->IsMuteAudio(static_cast<AudioType>(7)));
        // Immediate destruction removes this manager before the next round creates another, so
        // each round reads the settings afresh with no older manager alive.
        engine::Object::DestroyImmediate(m->gameObject());
    }
    AudioManager* m = Make();
    // The two switches get opposite values, so swapped keys would show up. The queries follow with
    // no save call between, which proves that the setters write straight to the table.
    m->MuteMusic(true);
    m->MuteSfx(false);
    EXPECT_EQ(Query("SELECT value FROM settings WHERE key = 'Orvik_MuteMusic'"),
              std::vector<std::string>{"1"});
    EXPECT_EQ(Query("SELECT value FROM settings WHERE key = 'Orvik_MuteSFX'"), std::vector<std::string>{"0"});
}

TEST_F(AudioManagerTest, MuteSwitchesActOnTheSourcesOfTheirType) {
    Make();
    mgr_->PlaySFX("hit");
    mgr_->PlayMusic("bg", 1);
    // Music is silenced by setting its volume to 0, while effects use the source's mute flag. That
    // is why the checks for the two types look at different properties.
    mgr_->MuteMusic(true);
    EXPECT_EQ(Source("bg")->volume(), 0);
    EXPECT_FALSE(Source("hit")->mute());
    mgr_->PlayMusic("bg2", 1);
    EXPECT_EQ(Source("bg2")->volume(), 0);  // started while muted
    // Unmuting takes each volume from the entry, not from what the source had before. This matters
    // for bg2, which started at 0 and had no earlier volume to go back to.
    mgr_->MuteMusic(false);
    EXPECT_FLOAT_EQ(Source("bg")->volume(), 0.6f);
    EXPECT_FLOAT_EQ(Source("bg2")->volume(), 0.5f);
    mgr_->MuteSfx(true);
    EXPECT_TRUE(Source("hit")->mute());
    EXPECT_FALSE(Source("bg")->mute());
    mgr_->MuteSfx(false);
    EXPECT_FALSE(Source("hit")->mute());
}

TEST_F(AudioManagerTest, PlayOnAwakeMusicStartsMutedWhenMusicIsMuted) {
    auto awake = std::make_shared<Orvik::AudioDatabase>();
    awake->Database() = {Entry("intro", AudioType::BGM, 0.7f, 4, true, true)};
    // The entry has to be in the database before Make, because sources that play on awake are
    // started while the manager is being created.
    db_->Database().push_back(awake);
    engine::Settings::SetInt(AudioManager::MUTE_MUSIC_KEY, 1);
    Make();
    ASSERT_TRUE(Source("intro"));
    EXPECT_TRUE(Source("intro")->isPlaying());
    EXPECT_TRUE(Source("intro")->mute());
    // Unmuting sets the volume to the entry's 0.7 but does not touch the mute flag that the source
    // received at creation.
    mgr_->MuteMusic(false);
    EXPECT_FLOAT_EQ(Source("intro")->volume(), 0.7f);
    EXPECT_TRUE(Source("intro")->mute());  // the source's own switch is left as it is
}

TEST_F(AudioManagerTest, EffectsPlayAsOverlappingOneShotsOnOneSource) {
    Make();
    mgr_->PlaySFX("hit");
    Run(0.25f);
    mgr_->PlaySFX("hit");
    EXPECT_EQ(SourceCount(), 1);
    EXPECT_EQ(engine::Audio::ActiveVoiceCount(), 2);
    EXPECT_FLOAT_EQ(Source("hit")->volume(), 0.8f);  // the first entry of the name
    // The first shot covers 0 to 0.5 s and the second 0.25 to 0.75 s. At 0.55 s one voice is left,
    // and at 0.85 s none, so the source stops reporting that it plays.
    Run(0.3f);
    EXPECT_EQ(engine::Audio::ActiveVoiceCount(), 1);
    Run(0.3f);
    EXPECT_FALSE(Source("hit")->isPlaying());

    // With no player set, UISound falls back to the audio manager. Clearing it here also drops a
    // player that other code may have set.
    Orvik::UISound::SetPlayer(nullptr);
    Orvik::UISound::Play("hit");  // the UI sound seam plays through the manager
    EXPECT_TRUE(Source("hit")->isPlaying());

    mgr_->PlaySFX("nope");
    // An unknown effect is logged as a warning, whereas the music calls and PlaySoundFromSource
    // log the same text as an error.
    EXPECT_TRUE(Logged(LogLevel::Warning, "Sound namenopenot found!"));
    // While effects are muted, PlaySFX stays quiet about unknown and empty names too. The log is
    // cleared after the switch so that the warning from above cannot spoil the check.
    mgr_->MuteSfx(true);
    log_.clear();
    mgr_->PlaySFX("nope");
    mgr_->PlaySFX("");
    EXPECT_TRUE(log_.empty());
}

TEST_F(AudioManagerTest, PlaySoundFromSourceSetsUpAnEmptySource) {
    Make();
    auto* own = engine::GameObject::Create("tower")->AddComponent<AudioSource>();
    // The sound plays on the caller's own source. The source came without settings, so the call
    // fills in the entry's volume, a linear rolloff and a maximum distance of 50.
    mgr_->PlaySoundFromSource("hit", own, false);
    EXPECT_TRUE(own->isPlaying());
    EXPECT_FLOAT_EQ(own->volume(), 0.8f);
    EXPECT_EQ(own->rolloffMode(), engine::AudioRolloffMode::Linear);
    EXPECT_EQ(own->maxDistance(), 50);
    mgr_->PlaySoundFromSource("nope", own, true);
    EXPECT_TRUE(Logged(LogLevel::Error, "Sound namenopenot found!"));
    // A null source must be tolerated. There is nothing to check afterwards; the test passes if
    // the call returns.
    mgr_->PlaySoundFromSource("hit", nullptr, false);
}

TEST_F(AudioManagerTest, MusicPlaysOnceStopsPausesAndReportsMissingNames) {
    Make();
    mgr_->PlayMusic("bg", 1);
    // A second play of music that is already playing is ignored, so the name is listed once.
    // Compare the fade-out test, where playing again after the source has stopped lists the name
    // twice.
    mgr_->PlayMusic("bg", 1);
    EXPECT_EQ(mgr_->ListIsPlayingMusic(), std::vector<std::string>{"bg"});
    EXPECT_TRUE(mgr_->IsMusicPlaying("bg"));
    mgr_->PauseMusic("bg");
    EXPECT_FALSE(mgr_->IsMusicPlaying("bg"));
    mgr_->UnPauseMusic("bg");
    EXPECT_TRUE(mgr_->IsMusicPlaying("bg"));
    // Six seconds is longer than the 4 s clip and also passes the 5 s sweep, so this shows both
    // that the music loops and that a playing source survives the sweep.
    Run(6);  // a looping music plays on
    EXPECT_TRUE(mgr_->IsMusicPlaying("bg"));
    mgr_->StopMusic("bg");
    EXPECT_TRUE(mgr_->ListIsPlayingMusic().empty());
    EXPECT_FALSE(mgr_->IsMusicPlaying("bg"));
    mgr_->StopMusic("hit");  // an effect is not music: nothing

    AudioManager* m = mgr_;
    // The lambdas copy the pointer m, because a member such as mgr_ cannot be captured by name.
    // Clearing the log before each call keeps one operation's error from passing for the next
    // one's.
    const std::function<void()> ops[] = {[m] { m->StopMusic("nope"); }, [m] { m->PauseMusic("nope"); },
                                         [m] { m->UnPauseMusic("nope"); }};
    for (const auto& op : ops) {
        log_.clear();
        op();
        EXPECT_TRUE(Logged(LogLevel::Error, "Sound namenopenot found!"));
    }
    log_.clear();
    mgr_->PlayMusic("nope", 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "Sound namenopenot found!"));
    EXPECT_FALSE(mgr_->IsMusicPlaying("nope"));  // not in the list: no lookup
}

TEST_F(AudioManagerTest, FadeOutLowersToZeroStopsAndConflictsStopTheSecond) {
    Make();
    mgr_->PlayMusic("bg", 1);
    mgr_->PlayMusic("bg2", 1);
    mgr_->FadeOut("bg", 1);
    Run(0.5f);
    // The fade-out is scaled to the starting volume: half of a 1 s fade takes 0.6 to 0.3. One
    // frame changes the volume by 0.01, so the tolerance allows about three frames.
    EXPECT_NEAR(Source("bg")->volume(), 0.3f, 0.03f);
    // Just one fade-out runs at a time. The newcomer is stopped at once instead of being faded,
    // and the fade of bg goes on undisturbed.
    mgr_->FadeOut("bg2", 1);
    EXPECT_TRUE(
        Logged(LogLevel::Log, "Could not handle two fade outs at once : bg2 , bg! Stopped the music bg2"));
    EXPECT_FALSE(Source("bg2")->isPlaying());
    Run(0.6f);
    EXPECT_EQ(Source("bg")->volume(), 0);
    EXPECT_FALSE(Source("bg")->isPlaying());
    EXPECT_EQ(mgr_->ListIsPlayingMusic(), std::vector<std::string>{"bg"});  // the fade does not unlist it
    // Played again, the music starts at its entry's volume, not the faded one.
    mgr_->PlayMusic("bg", 1);
    EXPECT_FLOAT_EQ(Source("bg")->volume(), 0.6f);
    // The name was still listed after the fade but the source was not playing, so PlayMusic starts
    // it again and adds a second entry to the list.
    EXPECT_EQ(mgr_->ListIsPlayingMusic(), (std::vector<std::string>{"bg", "bg"}));
    Run(1.2f);  // the fade-out mark clears after its wait
    // A length of 0 must not divide or wait: the music is silent one frame later. It also shows
    // that the mark of the earlier fade is gone, since otherwise the conflict message checked
    // below would be logged.
    mgr_->FadeOut("bg", 0);
    Frames(1);
    EXPECT_FALSE(Source("bg")->isPlaying());  // a fade of no length ends at once
    EXPECT_FALSE(
        Logged(LogLevel::Log, "Could not handle two fade outs at once : bg , bg! Stopped the music bg"));
}

TEST_F(AudioManagerTest, FadeInRisesToTheEntryVolumeAndConflictsRestartTheSecond) {
    Make();
    mgr_->FadeIn("bg", 1);
    Run(0.3f);
    // The rise runs at 1.0 per fade length and stops at the entry's volume. After 0.3 s it is at
    // 0.3, where a rise scaled to 0.6 would give 0.18, and it reaches 0.6 after about 0.6 s.
    EXPECT_NEAR(Source("bg")->volume(), 0.3f, 0.03f);
    EXPECT_FALSE(mgr_->IsMusicPlaying("bg"));  // a fade-in does not list the music
    Run(0.4f);
    EXPECT_NEAR(Source("bg")->volume(), 0.6f, 0.02f);
    // At 0.7 s bg has reached its volume, yet its fade still counts as running until the full
    // second is over. So bg2 conflicts: it is played at once at its own 0.5 and, unlike a faded-in
    // music, is listed.
    mgr_->FadeIn("bg2", 1);
    EXPECT_TRUE(
        Logged(LogLevel::Log, "Could not handle two fade ins at once: bg2 , bg! Played the music bg2"));
    EXPECT_TRUE(mgr_->IsMusicPlaying("bg2"));
    EXPECT_FLOAT_EQ(Source("bg2")->volume(), 0.5f);
    log_.clear();
    mgr_->FadeIn("bg", 1);  // already playing: nothing changes
    EXPECT_TRUE(log_.empty());

    // Waits past the end of bg's fade, so the calls below meet no conflict. Then bg2 has to be
    // stopped, because FadeIn ignores music that is already playing.
    Run(1);
    mgr_->StopMusic("bg2");
    mgr_->MuteMusic(true);
    mgr_->FadeIn("bg2", 5);  // muted: starts silent and ends at once
    EXPECT_TRUE(Source("bg2")->isPlaying());
    EXPECT_EQ(Source("bg2")->volume(), 0);
    mgr_->MuteMusic(false);
    // Stops the source directly for the same reason: while bg is playing, the next FadeIn would do
    // nothing.
    Source("bg")->Stop();
    mgr_->FadeIn("bg", 0);  // no conflict (the muted fade ended) and no length: full volume at once
    EXPECT_FLOAT_EQ(Source("bg")->volume(), 0.6f);

    log_.clear();
    mgr_->FadeIn("nope", 1);
    mgr_->FadeOut("nope", 1);
    EXPECT_EQ(CountLogged(LogLevel::Error), 2);
}

TEST_F(AudioManagerTest, LowerVolumeRestoresAfterGameTime) {
    Make();
    mgr_->PlayMusic("bg", 1);
    mgr_->LowerVolume("bg", 1);
    EXPECT_FLOAT_EQ(Source("bg")->volume(), 0.2f);
    mgr_->LowerVolume("bg", 1);  // already lowered: nothing
    EXPECT_FLOAT_EQ(Source("bg")->volume(), 0.2f);
    // The frames go on but game time stands still. Three seconds of frames would be more than
    // enough for the 1 s wait, so the volume staying at 0.2 proves that the wait follows scaled
    // time.
    engine::Time::SetTimeScale(0);
    Run(3);
    EXPECT_FLOAT_EQ(Source("bg")->volume(), 0.2f);  // game time frozen
    engine::Time::SetTimeScale(1);
    Run(1.1f);
    EXPECT_FLOAT_EQ(Source("bg")->volume(), 0.6f);
    // Music muted while lowered stays silent when the volume comes back.
    mgr_->LowerVolume("bg", 0.5f);
    mgr_->MuteMusic(true);
    // The 0.5 s wait has ended by now, and the restore step must respect the mute setting instead
    // of writing back 0.6.
    Run(0.6f);
    EXPECT_EQ(Source("bg")->volume(), 0);
    mgr_->LowerVolume("nope", 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "Sound namenopenot found!"));
}

TEST_F(AudioManagerTest, SweepRemovesIdleAndPausedSourcesEveryFiveSecondsOfGameTime) {
    Make();
    mgr_->PlaySFX("hit");
    mgr_->PlayMusic("bg", 1);
    mgr_->PlayMusic("bg2", 1);
    mgr_->PauseMusic("bg2");
    EXPECT_EQ(SourceCount(), 3);
    // Stops just short of the 5 s sweep; the next 0.2 s crosses it. By then the 0.5 s effect has
    // long ended and bg2 is paused, which leaves bg as the one source in use.
    Run(4.9f);
    EXPECT_EQ(SourceCount(), 3);
    Run(0.2f);
    EXPECT_EQ(SourceCount(), 1);  // the finished effect and the paused music are gone
    EXPECT_TRUE(Source("bg"));
    EXPECT_FALSE(mgr_->GetAudioData("bg2")->source);
    mgr_->UnPauseMusic("bg2");  // its source is gone: nothing
    EXPECT_FALSE(mgr_->GetAudioData("bg2")->source);
    mgr_->StopMusic("bg2");     // nothing either: the name stays listed
    mgr_->PlayMusic("bg2", 1);  // a new source from the start
    EXPECT_TRUE(Source("bg2")->isPlaying());
    EXPECT_FLOAT_EQ(Source("bg2")->volume(), 0.5f);
    // bg, which was never interrupted, and the new source of bg2.
    EXPECT_EQ(SourceCount(), 2);
}

TEST_F(AudioManagerTest, APlayInTheSweepFrameGetsALiveSource) {
    // Plays the effect in LateUpdate of its n-th frame, after the manager's Update of that frame.
    struct Player : engine::Behaviour {
        AudioManager* m = nullptr;
        int frames = 0, playAt = -1;
        void LateUpdate() override {
            // The counter goes up before the comparison, so playAt = 1 means the first frame. The
            // default of -1 is never reached.
            if (++frames == playAt) m->PlaySFX("hit");
        }
    };
    // The frame whose sweep takes the finished effect's source.
    Make();
    mgr_->PlaySFX("hit");
    int sweepFrame = 0;
    // Finds the sweep frame by running to it instead of working it out, so rounding in the frame
    // times does not matter. The limit of 1000 frames, over 16 s, ends the loop if no sweep
    // happens.
    while (SourceCount() > 0 && sweepFrame < 1000) {
        Frames(1);
        ++sweepFrame;
    }
    // Removes the first manager so that the second one starts its own sweep count from zero and
    // sweeps in the same frame number.
    engine::Object::DestroyImmediate(mgr_->gameObject());

    Make();
    mgr_->PlaySFX("hit");
    auto* p = engine::GameObject::Create("player")->AddComponent<Player>();
    p->m = mgr_;
    // The effect is played in the very frame in which its idle source is swept. The manager must
    // not reuse that source, since it is about to disappear; after the frame the entry has to hold
    // a live one.
    p->playAt = sweepFrame;
    Frames(sweepFrame);
    ASSERT_TRUE(Source("hit"));
    EXPECT_TRUE(Source("hit")->isPlaying());
}

TEST_F(AudioManagerTest, MissingDatabaseLeavesNoEntries) {
    Orvik::AudioDataManager::SetInstance(nullptr);
    // Points the asset search at the test's own folder, which has no such database, so that the
    // shipped one cannot be picked up by accident.
    engine::Assets::SetSearchFolders({dir_});
    Make();
    EXPECT_TRUE(Logged(LogLevel::Error, "Cannot load audiodatamanager AudioDataManager"));
    mgr_->PlayMusic("bg_menu", 1);
    EXPECT_TRUE(Logged(LogLevel::Error, "Sound namebg_menunot found!"));
    // The search folders are global, so the override must not reach the tests that follow.
    engine::Assets::SetSearchFolders({});
}

TEST_F(AudioManagerTest, ShippedDatabaseHasAClipForEveryEntry) {
    Orvik::AudioDataManager::SetInstance(nullptr);
    // With the instance cleared, this call loads the database that ships with the game instead of
    // the fixture's small one.
    auto db = Orvik::AudioDataManager::Instance();
    ASSERT_TRUE(db);
    std::vector<std::string> names;
    for (auto& d : db->Database())
        for (auto& a : d->Database()) {
            names.push_back(a->audioName);
            EXPECT_TRUE(a->audioClip) << a->audioName;
            // Ties name and type together both ways: a name starts with bg_ exactly when the entry
            // is music. Searching backwards from position 0 can match just at the start of the
            // string.
            EXPECT_EQ(a->type == AudioType::BGM, a->audioName.rfind("bg_", 0) == 0) << a->audioName;
            if (a->type == AudioType::BGM) {
                EXPECT_TRUE(a->isLooping && !a->playOnAwake) << a->audioName;
            }
        }
    // Adding or removing a shipped sound means changing this number as well.
    EXPECT_EQ(names.size(), 58u);  // the 56 named sounds of the game and the framework's two taps
    for (const char* n :
         {"TapButton", "Tap", "bg_menu", "bg_idle_chapter3", "bg_battle_chapter1", "sfx_spin"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    // Loading the shipped data must not log anything, not even a warning.
    EXPECT_FALSE(log_.size());
}

TEST_F(AudioManagerTest, BadDatabaseFieldsKeepDefaults) {
    auto m = Orvik::AudioDataManager::FromJson(nlohmann::json::parse(R"({"database": [{"database": [
        {"audioName": "a", "type": "Loud", "volume": 7, "priority": "high", "isLooping": 1},
        {"audioName": "b", "type": 1, "volume": 0.5, "priority": 300}, 5]}, {}]})"));
    auto& list = m->Database().at(0)->Database();
    // The bare 5 in the list is not an object but still takes up an entry, so there are three and
    // the positions of the others do not shift.
    ASSERT_EQ(list.size(), 3u);
    // In the first entry, an unknown type name gives SFX, the volume 7 ends up as 1, a text
    // priority gives 128, and the number 1 is not accepted as true.
    EXPECT_EQ(list[0]->type, AudioType::SFX);
    EXPECT_EQ(list[0]->volume, 1);
    EXPECT_EQ(list[0]->priority, 128);
    EXPECT_FALSE(list[0]->isLooping);
    EXPECT_EQ(list[1]->type, AudioType::BGM);
    // A priority that is a number but too high is cut to the upper limit, 300 to 256, whereas one
    // of the wrong kind falls back to 128.
    EXPECT_EQ(list[1]->priority, 256);
    EXPECT_GE(CountLogged(LogLevel::Error), 5);
    // A root that is not an object still yields a usable manager with no databases, not a null
    // pointer.
    EXPECT_TRUE(Orvik::AudioDataManager::FromJson(nlohmann::json::array())->Database().empty());
}

}  // namespace
