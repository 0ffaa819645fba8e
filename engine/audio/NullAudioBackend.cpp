// Null audio device: no sound; each channel keeps its clip's play state and timing in real time.
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Imitates playback by the clock: Play stores the clip's length and the current real time, and
// Busy compares the time elapsed with that length. Nothing runs in between, so a channel is marked
// finished only when Busy is asked. SetChannelCount must have created a channel before it is used,
// because the other calls index without a range check.
class NullAudioBackend final : public AudioBackend {
  public:
    const char* Name() const override { return "null"; }
    int ChannelCount() const override { return static_cast<int>(channels_.size()); }
    void SetChannelCount(int count) override {
        if (count > ChannelCount()) channels_.resize(static_cast<size_t>(count));
    }
    bool Play(int ch, const AudioClip& clip, bool loop) override {
        channels_[ch] = Channel{true, loop, clip.length(), Now(), 0, false};
        return true;
    }
    void Halt(int ch) override { channels_[ch].busy = false; }
    void Pause(int ch) override {
        Channel& c = channels_[ch];
        // Asking Busy first marks a clip that has already run out as finished, so it cannot be
        // paused.
        if (!Busy(ch) || c.paused) return;
        c.paused = true;
        c.pausedAt = Now();
    }
    void Resume(int ch) override {
        Channel& c = channels_[ch];
        if (!c.busy || !c.paused) return;
        c.paused = false;
        // Started at 10, paused at 12 and resumed at 15, the start becomes 13, so 2 seconds still
        // count as played.
        c.start += Now() - c.pausedAt;
    }
    void SetVolume(int, float) override {}
    bool Busy(int ch) override {
        Channel& c = channels_[ch];
        if (!c.busy || c.loop) return c.busy;
        // While paused, time stands still at pausedAt, so a paused clip does not run out.
        double elapsed = (c.paused ? c.pausedAt : Now()) - c.start;
        if (elapsed >= c.length) c.busy = false;
        return c.busy;
    }
    void ForgetClip(uint64_t) override {}
    bool Audible() const override { return false; }

  private:
    struct Channel {
        bool busy = false;
        bool loop = false;
        double length = 0;
        double start = 0;  // realtime of the start, moved on by the time spent paused
        double pausedAt = 0;
        bool paused = false;
    };
    static double Now() { return Time::realtimeSinceStartupAsDouble(); }
    std::vector<Channel> channels_;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeNullAudioBackend() {
    return std::make_unique<NullAudioBackend>();
}

}  // namespace engine
