// Engine audio: clips, source play state and timing on the null backend, roll-off, priorities, SDL dummy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "support/Headless.h"

namespace {

using engine::Audio;
using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

// A 440 Hz tone of `seconds` at 22050 Hz.
std::shared_ptr<AudioClip> Tone(float seconds, std::string name = "tone") {
    std::vector<int16_t> s(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<int16_t>((i / 25 % 2) ? 8000 : -8000);
    return AudioClip::FromSamples(std::move(name), s, 22050);
}

class AudioTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Audio::UseNullBackend();
        go_ = GameObject::Create("speaker");
        src_ = go_->AddComponent<AudioSource>();
    }
    // Seconds of frames on the simulated clock.
    void Run(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    GameObject* go_ = nullptr;
    AudioSource* src_ = nullptr;
};

TEST_F(AudioTest, ClipPlaysForItsLengthInRealTimeThenStops) {
    src_->SetClip(Tone(0.5f));
    src_->Play();
    EXPECT_TRUE(src_->isPlaying());
    engine::Time::SetTimeScale(0);  // game time frozen: the clip still plays out in real time
    Run(0.45f);
    EXPECT_TRUE(src_->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(src_->isPlaying());
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
    engine::Time::SetTimeScale(1);
}

TEST_F(AudioTest, PauseHoldsTheRemainingTimeAndLoopsRunUntilStopped) {
    src_->SetClip(Tone(0.5f));
    src_->Play();
    Run(0.25f);
    src_->Pause();
    EXPECT_FALSE(src_->isPlaying());  // paused is not playing
    Run(2);
    src_->UnPause();
    EXPECT_TRUE(src_->isPlaying());
    Run(0.2f);
    EXPECT_TRUE(src_->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(src_->isPlaying());

    src_->SetLoop(true);
    src_->Play();
    Run(3);
    EXPECT_TRUE(src_->isPlaying());
    src_->Stop();
    EXPECT_FALSE(src_->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndStopWithTheSource) {
    auto clip = Tone(1);
    src_->SetClip(Tone(0.2f));
    src_->Play();
    src_->PlayOneShot(clip, 0.5f);
    Run(0.5f);
    src_->PlayOneShot(clip);
    EXPECT_EQ(Audio::ActiveVoiceCount(), 2);  // the main clip ended, both one-shots go on
    Run(0.6f);
    EXPECT_EQ(Audio::ActiveVoiceCount(), 1);
    EXPECT_TRUE(src_->isPlaying());
    src_->PlayOneShot(clip);
    src_->Stop();
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
    src_->PlayOneShot(nullptr);
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, InactiveSourcesDoNotPlayAndStopWhenDeactivated) {
    src_->SetClip(Tone(1));
    src_->Play();
    go_->SetActive(false);
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
    src_->Play();
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Can not play a disabled audio source"));
    EXPECT_FALSE(src_->isPlaying());
    src_->SetPlayOnAwake(true);
    go_->SetActive(true);  // play on awake starts it when it becomes active
    EXPECT_TRUE(src_->isPlaying());
    engine::Object::DestroyImmediate(go_);
    EXPECT_EQ(Audio::ActiveVoiceCount(), 0);
}

TEST_F(AudioTest, FullChannelsReplaceOnlyLessImportantVoices) {
    auto clip = Tone(5);
    std::vector<uint64_t> voices;
    for (int i = 0; i < Audio::kMaxChannels; ++i) voices.push_back(Audio::Start(*clip, false, 100, 1));
    EXPECT_EQ(Audio::ActiveVoiceCount(), Audio::kMaxChannels);
    EXPECT_EQ(Audio::Start(*clip, false, 101, 1), 0u);  // less important: refused
    uint64_t v = Audio::Start(*clip, false, 100, 1);
    ASSERT_NE(v, 0u);
    EXPECT_EQ(Audio::ActiveVoiceCount(), Audio::kMaxChannels);
    EXPECT_EQ(std::count_if(voices.begin(), voices.end(), [](uint64_t x) { return !Audio::IsActive(x); }), 1);
    Audio::Stop(v);
    EXPECT_FALSE(Audio::IsActive(v));
}

TEST_F(AudioTest, LinearAndLogarithmicRollOffFromTheListener) {
    auto* listener = GameObject::Create("ear")->AddComponent<engine::AudioListener>();
    listener->transform()->SetPosition({0, 0, 0});
    struct Case {
        engine::AudioRolloffMode mode;
        float blend, distance, gain;
    } cases[] = {
        {engine::AudioRolloffMode::Linear, 1, 0.5f, 1},
        {engine::AudioRolloffMode::Linear, 1, 25.5f, 0.5f},
        {engine::AudioRolloffMode::Linear, 1, 80, 0},
        {engine::AudioRolloffMode::Linear, 0.5f, 80, 0.5f},
        {engine::AudioRolloffMode::Linear, 0, 80, 1},
        {engine::AudioRolloffMode::Logarithmic, 1, 4, 0.25f},
        {engine::AudioRolloffMode::Logarithmic, 1, 100, 0.02f},
    };
    src_->SetMinDistance(1);
    src_->SetMaxDistance(50);
    for (const Case& c : cases) {
        src_->SetRolloffMode(c.mode);
        src_->SetSpatialBlend(c.blend);
        src_->transform()->SetPosition({c.distance, 0, 0});
        EXPECT_NEAR(src_->SpatialGain(), c.gain, 1e-4f) << "distance " << c.distance << " blend " << c.blend;
    }
    engine::Object::DestroyImmediate(listener->gameObject());
    EXPECT_FLOAT_EQ(src_->SpatialGain(), 1);  // no listener: no roll-off
}

TEST_F(AudioTest, SettersKeepValuesInRange) {
    src_->SetVolume(3);
    EXPECT_EQ(src_->volume(), 1);
    src_->SetVolume(std::nanf(""));
    EXPECT_EQ(src_->volume(), 0);
    src_->SetPriority(-4);
    EXPECT_EQ(src_->priority(), 0);
    src_->SetSpatialBlend(-1);
    EXPECT_EQ(src_->spatialBlend(), 0);
    // A copy takes the settings, not what plays.
    src_->SetVolume(0.25f);
    src_->SetClip(Tone(1));
    src_->SetPlayOnAwake(false);
    src_->Play();
    GameObject* copy = engine::Object::Instantiate(go_);
    auto* c = copy->GetComponent<AudioSource>();
    EXPECT_EQ(c->volume(), 0.25f);
    EXPECT_EQ(c->clip(), src_->clip());
    EXPECT_EQ(Audio::ActiveVoiceCount(), 1);
}

TEST_F(AudioTest, ClipsReadTheirLengthAndRefuseOtherBytes) {
    auto wav = Tone(0.75f);
    ASSERT_TRUE(wav);
    EXPECT_NEAR(wav->length(), 0.75f, 1e-3f);
    EXPECT_EQ(wav->frequency(), 22050);

    // Ogg Vorbis: rate and channels from the identification header, length from the last granule.
    std::string ogg = "OggS";
    ogg.append(24, '\0');
    ogg += std::string("\x01vorbis", 7) + std::string(4, '\0') + '\x02' + std::string("\x44\xac\x00\x00", 4);
    ogg.append(30, '\0');
    std::string last = "OggS";
    last += '\0';
    last += '\0';
    uint64_t granule = 44100 * 3;
    for (int i = 0; i < 8; ++i) last += static_cast<char>(granule >> (8 * i) & 0xff);
    last.append(20, '\0');
    auto clip = AudioClip::FromBytes("ogg", ogg + last);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_NEAR(clip->length(), 3, 1e-4f);

    EXPECT_FALSE(AudioClip::FromBytes("junk", "RIFF1234WAVEjunk"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Audio clip is not a WAV or OGG file: junk"));
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Asset not found: no_such_sound (audio clip)"));
    EXPECT_FALSE(AudioClip::Load("../secret"));
}

// A WAV file by name: format and length from its header, its samples read when first asked for.
TEST_F(AudioTest, WavFilesReadTheirSamplesOnFirstUse) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vantor-audio-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string tone = Tone(0.5f)->bytes();  // RIFF, fmt, data
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
    };
    // The same tone with a 6,000-byte chunk before its format: the header is past the first read.
    std::string padded = tone.substr(0, 12) + "LIST";
    for (uint32_t v = 6000, i = 0; i < 4; ++i) padded += static_cast<char>(v >> (8 * i) & 0xff);
    padded += std::string(6000, 'x') + tone.substr(12);
    // Cut short: the data chunk says more than the file has, so it plays what is there.
    const std::string cut = tone.substr(0, tone.size() / 2);
    write("plain.wav", tone);
    write("padded.wav", padded);
    write("cut.wav", cut);
    write("gone.wav", tone);
    engine::Assets::SetSearchFolders({dir});
    struct Case {
        const char* name;
        const std::string& bytes;
        float length;
    };
    for (const Case& c : {Case{"plain", tone, 0.5f}, Case{"padded", padded, 0.5f}, Case{"cut", cut, 0.25f}}) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::Load(c.name);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->length(), c.length, 2e-3f);
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->bytes(), c.bytes);
    }
    auto gone = AudioClip::Load("gone");
    ASSERT_TRUE(gone);
    fs::remove(dir / "gone.wav");
    EXPECT_TRUE(gone->bytes().empty());
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "Audio clip gone: cannot read " + (dir / "gone.wav").string()));
    engine::Assets::SetSearchFolders({});
    AudioClip::ClearCache();
    fs::remove_all(dir);
}

TEST_F(AudioTest, BuiltSoundsLoadByName) {
    auto shot = AudioClip::Load("sfx_gun_shoot");
    ASSERT_TRUE(shot);
    EXPECT_NEAR(shot->length(), 0.35f, 1e-3f);
    EXPECT_EQ(AudioClip::Load("sound/sfx_gun_shoot"), AudioClip::Load("sound/sfx_gun_shoot"));  // cached
    auto menu = AudioClip::Load("sound/bg_menu");
    ASSERT_TRUE(menu);
    EXPECT_GE(menu->length(), 8);
    EXPECT_LE(menu->length(), 16);
}

// The SDL backend on the dummy driver really mixes: a clip plays and finishes in real time.
TEST_F(AudioTest, SdlDummyDriverPlaysAndFinishesAClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(Audio::UseSdlBackend());
    EXPECT_EQ(Audio::BackendName(), "SDL");
    // Music tracks are chunks on channels: two play at once, each at its own volume (a cross-fade).
    auto* music = GameObject::Create("music")->AddComponent<AudioSource>();
    music->SetClip(Tone(0.5f));
    music->SetLoop(true);
    music->SetVolume(0.3f);
    music->Play();
    src_->SetClip(Tone(0.2f));
    src_->Play();
    src_->PlayOneShot(Tone(0.1f), 0.5f);
    EXPECT_TRUE(src_->isPlaying());
    EXPECT_EQ(Audio::ActiveVoiceCount(), 3);
    // The mixer runs the voices out one by one: the count of voices only falls, and the source ends while
    // the looping track plays on. The wait is bounded by a number of polls, never by a measured time, so a
    // loaded machine only takes more of them.
    int voices = Audio::ActiveVoiceCount();
    int polls = 0;
    for (; src_->isPlaying() && polls < 4000; ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        int now = Audio::ActiveVoiceCount();
        EXPECT_LE(now, voices) << "a voice came back at poll " << polls;
        voices = now;
    }
    EXPECT_FALSE(src_->isPlaying()) << "the clip did not finish in " << polls << " polls";
    EXPECT_EQ(Audio::ActiveVoiceCount(), 1);
    EXPECT_TRUE(music->isPlaying());  // the looping track plays on
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    Audio::UseNullBackend();
}

// A driver that does not exist falls back to the dummy driver.
TEST_F(AudioTest, UnknownDriverFallsBackToDummy) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_TRUE(Audio::UseSdlBackend());
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    src_->SetClip(Tone(0.1f));
    src_->Play();
    EXPECT_TRUE(src_->isPlaying());
    Audio::UseNullBackend();
    EXPECT_EQ(Audio::BackendName(), "null");
}

}  // namespace
