// SDL2_mixer audio device: every clip is a chunk, so music tracks play on channels and can cross-fade.
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

// Plays clips through SDL2_mixer, decoding each into a chunk at its first Play and keeping it
// under the clip's id until ForgetClip or the destructor frees it. OpenSdlAudioBackend opens the
// device before it creates the backend object, and that object's destructor closes it. Channel
// state lives in the mixer; the class itself holds only the chunks.
bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return true;
    // SDL picks its audio driver when the subsystem starts, so it must be shut down here for the
    // second attempt to choose the dummy driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

class SdlAudioBackend final : public AudioBackend {
  public:
    ~SdlAudioBackend() override {
        // Playback stops before the chunks are freed, and the mixer closes before the SDL
        // subsystem it runs on.
        Mix_HaltChannel(-1);
        for (auto& [id, chunk] : chunks_) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    const char* Name() const override { return "SDL"; }
    // An argument of -1 returns the count without changing it.
    int ChannelCount() const override { return Mix_AllocateChannels(-1); }
    void SetChannelCount(int count) override {
        if (count > ChannelCount()) Mix_AllocateChannels(count);
    }
    bool Play(int ch, const AudioClip& clip, bool loop) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return false;
        Mix_Resume(ch);
        // The last argument is the number of repeats: -1 loops forever, 0 plays once.
        if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
            Debug::LogError(std::string("Audio: cannot play ") + clip.name() + ": " + Mix_GetError());
            return false;
        }
        return true;
    }
    void Halt(int ch) override { Mix_HaltChannel(ch); }
    void Pause(int ch) override { Mix_Pause(ch); }
    void Resume(int ch) override { Mix_Resume(ch); }
    // Rounds to the mixer's 0 to 128 steps: 0.3 gives 38.9, cut to 38. A negative number would
    // only query the volume.
    void SetVolume(int ch, float v) override { Mix_Volume(ch, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f)); }
    // Mix_Playing also counts paused channels, as the interface requires.
    bool Busy(int ch) override { return Mix_Playing(ch) != 0; }
    bool Audible() const override {
        const char* driver = SDL_GetCurrentAudioDriver();
        const std::string name = driver ? driver : "";
        return name != "dummy" && name != "disk";
    }
    void ForgetClip(uint64_t id) override {
        auto it = chunks_.find(id);
        if (it == chunks_.end()) return;
        Mix_FreeChunk(it->second);  // halts the channels playing it
        chunks_.erase(it);
    }

  private:
    Mix_Chunk* ChunkOf(const AudioClip& clip) {
        if (auto it = chunks_.find(clip.id()); it != chunks_.end()) return it->second;
        const std::string& b = clip.bytes();
        // The memory is not copied, but decoding ends before the call returns, so the bytes are
        // needed only until then. The final 1 makes the mixer free the stream. A failure is not
        // stored, so the next Play tries again.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(b.data(), static_cast<int>(b.size())), 1);
        if (!chunk) {
            Debug::LogError("Audio: cannot decode " + clip.name() + ": " + Mix_GetError());
            return nullptr;
        }
        chunks_[clip.id()] = chunk;
        return chunk;
    }
    std::map<uint64_t, Mix_Chunk*> chunks_;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
    if (!OpenDevice()) {
        // No sound card: try again on SDL's dummy driver, which plays in real time into nothing.
        // Override: a driver named in SDL_AUDIODRIVER would otherwise win over the hint.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!OpenDevice()) return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    return std::make_unique<SdlAudioBackend>();
}

}  // namespace engine
