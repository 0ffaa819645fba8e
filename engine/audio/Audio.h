// Audio: the device in use and the voices playing on it (a voice is one play of a clip on one channel).
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class AudioClip;

// Main thread only. The device opens at the first use: SDL2_mixer on the default driver, then with the
// dummy driver, then the null backend (no sound; play state and timing kept in real time).
class Audio {
  public:
    // Opens the device now if none is open.
    static void Init();
    // Stops every voice and uses the null backend from now on.
    static void UseNullBackend();
    // Stops every voice and opens SDL2_mixer (default driver, then dummy); false (null backend) if neither.
    static bool UseSdlBackend();
    // "SDL" or "null" (opens the device if none is open).
    static std::string BackendName();
    // Stops every voice and closes the device; the next use opens it again.
    static void Shutdown();

    // Voices. Ids are never reused; 0 is none. Priority 0 is the most important, 256 the least: when every
    // channel is taken, a new voice replaces the least important one that is no more important than it,
    // or is refused (0).
    static uint64_t Start(const AudioClip& clip, bool loop, int priority, float volume);
    static void Stop(uint64_t voice);
    static void Pause(uint64_t voice);
    static void Resume(uint64_t voice);
    static void SetVolume(uint64_t voice, float volume);
    // Started and not finished or stopped (a paused voice is active).
    static bool IsActive(uint64_t voice);
    static bool IsPaused(uint64_t voice);
    static int ActiveVoiceCount();
    // Channels grow up to this many.
    static constexpr int kMaxChannels = 256;
};

namespace detail {
void ForgetClip(uint64_t clipId);
}

}  // namespace engine
