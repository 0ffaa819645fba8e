// Audio: device choice and voice bookkeeping over the backend's channels.
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Plays clips as numbered voices on the channels of one backend, opened on first use and replaced
// by a silent one when no SDL device opens. Start picks a channel and returns an id combining a
// growing serial with the channel number; the other voice calls resolve that id through ChannelOf,
// which rejects it once the channel has finished or been reused. Slots run parallel to the
// backend's channels, so both must be resized together.
constexpr int kChannelBits = 10;  // room for kMaxChannels
constexpr int kInitialChannels = 32;

// A voice of 0 marks a free slot; real ids are never 0 because the serial is incremented before
// use.
struct Slot {
    uint64_t voice = 0;
    int priority = 128;
    bool paused = false;
};

struct State {
    std::unique_ptr<AudioBackend> backend;
    std::vector<Slot> slots;
    uint64_t serial = 0;
    bool hooked = false;
    bool toldSoundOff = false;  // the "sound is off" line is written once
};

State& S() {
    static auto* s = new State;
    if (!s->hooked) {
        s->hooked = true;
        // A reset silences the voices but keeps the device and the serial, so ids from before the
        // reset do not match later voices.
        Engine::AddResetHook([] {
            State& st = *s;
            st.toldSoundOff = false;
            if (!st.backend) return;
            for (size_t ch = 0; ch < st.slots.size(); ++ch)
                if (st.slots[ch].voice) st.backend->Halt(static_cast<int>(ch));
            std::fill(st.slots.begin(), st.slots.end(), Slot{});
        });
        Engine::AddQuitHook([] { Audio::Shutdown(); });
    }
    return *s;
}

// Says once that nothing will be heard when the device opened is not audible.
void TellIfSoundIsOff(const AudioBackend& b) {
    State& s = S();
    if (b.Audible() || s.toldSoundOff) return;
    s.toldSoundOff = true;
    Debug::LogWarning("No sound device: sound is off");
}

void Install(std::unique_ptr<AudioBackend> b) {
    State& s = S();
    s.backend.reset();  // the old device closes before the new one opens
    s.backend = std::move(b);
    s.backend->SetChannelCount(kInitialChannels);
    s.slots.assign(static_cast<size_t>(s.backend->ChannelCount()), Slot{});
}

AudioBackend& Backend() {
    Audio::Init();
    return *S().backend;
}

// The channel of a live voice, or -1.
int ChannelOf(uint64_t voice) {
    State& s = S();
    if (!voice || !s.backend) return -1;
    size_t ch = voice & ((1u << kChannelBits) - 1);
    if (ch >= s.slots.size() || s.slots[ch].voice != voice) return -1;
    // The end of a clip is noticed only here, on the next query, which frees the slot.
    if (!s.backend->Busy(static_cast<int>(ch))) {
        s.slots[ch] = Slot{};
        return -1;
    }
    return static_cast<int>(ch);
}

float Clamp01(float v) {
    // NaN needs its own test because clamp would pass it through.
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}

}  // namespace

void Audio::Init() {
    if (S().backend) return;
    auto sdl = OpenSdlAudioBackend();
    Install(sdl ? std::move(sdl) : MakeNullAudioBackend());
    TellIfSoundIsOff(*S().backend);
}

void Audio::UseNullBackend() {
    Install(MakeNullAudioBackend());
}

bool Audio::UseSdlBackend() {
    // Closes the current device before trying to open another.
    S().backend.reset();
    auto sdl = OpenSdlAudioBackend();
    bool ok = static_cast<bool>(sdl);
    Install(ok ? std::move(sdl) : MakeNullAudioBackend());
    TellIfSoundIsOff(*S().backend);
    return ok;
}

std::string Audio::BackendName() {
    return Backend().Name();
}

void Audio::Shutdown() {
    State& s = S();
    s.backend.reset();
    s.slots.clear();
}

uint64_t Audio::Start(const AudioClip& clip, bool loop, int priority, float volume) {
    AudioBackend& b = Backend();
    State& s = S();
    int channel = -1;
    // Takes the first channel that is free or has finished playing.
    for (size_t ch = 0; ch < s.slots.size() && channel < 0; ++ch)
        if (!s.slots[ch].voice || !b.Busy(static_cast<int>(ch))) channel = static_cast<int>(ch);
    if (channel < 0 && b.ChannelCount() < kMaxChannels) {
        // The first new channel has the old count as its index: with 32 busy, the voice gets
        // channel 32 and the count doubles to 64.
        channel = b.ChannelCount();
        b.SetChannelCount(std::min(kMaxChannels, b.ChannelCount() * 2));
        s.slots.resize(static_cast<size_t>(b.ChannelCount()));
    }
    if (channel < 0) {
        // Every channel is taken: replace the least important voice, if it is no more important.
        int worst = -1;
        // A larger number means less important. For a request at 128 against 100, 128 and 200, the
        // 200 is replaced; against only 100s nothing qualifies and 0 is returned. Ties go to the
        // lowest channel.
        for (size_t ch = 0; ch < s.slots.size(); ++ch)
            if (s.slots[ch].priority >= priority &&
                (worst < 0 || s.slots[ch].priority > s.slots[worst].priority))
                worst = static_cast<int>(ch);
        if (worst < 0) return 0;
        channel = worst;
    }
    // Set before Play so the clip does not begin at the previous voice's volume.
    b.SetVolume(channel, Clamp01(volume));
    if (!b.Play(channel, clip, loop)) {
        s.slots[channel] = Slot{};
        return 0;
    }
    // Serial 1 on channel 3 gives 1 * 1024 + 3 = 1027.
    uint64_t voice = ++s.serial << kChannelBits | static_cast<uint64_t>(channel);
    s.slots[channel] = Slot{voice, std::clamp(priority, 0, 256), false};
    return voice;
}

void Audio::Stop(uint64_t voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    S().backend->Halt(ch);
    S().slots[ch] = Slot{};
}

void Audio::Pause(uint64_t voice) {
    int ch = ChannelOf(voice);
    if (ch < 0 || S().slots[ch].paused) return;
    S().backend->Pause(ch);
    S().slots[ch].paused = true;
}

void Audio::Resume(uint64_t voice) {
    int ch = ChannelOf(voice);
    if (ch < 0 || !S().slots[ch].paused) return;
    S().backend->Resume(ch);
    S().slots[ch].paused = false;
}

void Audio::SetVolume(uint64_t voice, float volume) {
    int ch = ChannelOf(voice);
    if (ch >= 0) S().backend->SetVolume(ch, Clamp01(volume));
}

bool Audio::IsActive(uint64_t voice) {
    return ChannelOf(voice) >= 0;
}

bool Audio::IsPaused(uint64_t voice) {
    int ch = ChannelOf(voice);
    return ch >= 0 && S().slots[ch].paused;
}

int Audio::ActiveVoiceCount() {
    State& s = S();
    int n = 0;
    // ChannelOf also frees finished slots while counting.
    for (size_t ch = 0; ch < s.slots.size(); ++ch) n += ChannelOf(s.slots[ch].voice) >= 0;
    return n;
}

void detail::ForgetClip(uint64_t clipId) {
    State& s = S();
    // Uses the state directly, since Backend() would open a device just to forget a clip.
    if (s.backend) s.backend->ForgetClip(clipId);
}

}  // namespace engine
