// The audio device interface: numbered channels that each play one clip (SDL2_mixer or the null device).
#pragma once

#include <memory>

namespace engine {

class AudioClip;

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    virtual int ChannelCount() const = 0;
    // Grows (never shrinks) the number of channels.
    virtual void SetChannelCount(int count) = 0;
    // Starts `clip` on `channel`, replacing what played there. False when the clip cannot play.
    virtual bool Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Halt(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    // 0 to 1.
    virtual void SetVolume(int channel, float volume) = 0;
    // Playing or paused, not finished.
    virtual bool Busy(int channel) = 0;
    // The clip's decoded copy is no longer needed.
    virtual void ForgetClip(uint64_t clipId) = 0;
    // False when nothing can be heard (a driver that plays into nothing, the null device).
    virtual bool Audible() const = 0;
};

// Opens SDL2_mixer on the default driver, then on the dummy driver (not audible); null when neither
// opens. Logs nothing: the caller says that sound is off.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();
// Keeps play state and timing: a clip is busy for its length of real time (loops until halted).
std::unique_ptr<AudioBackend> MakeNullAudioBackend();

}  // namespace engine
