// AudioClip: a sound loaded from a WAV or OGG asset (or made from samples), shared by the sources that play
// it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // Found like other assets (engine/assets) by name, extension optional (".wav", then ".ogg"), also under
    // "sound/". Cached by name. A missing or unreadable file gives null and an error line naming it.
    static std::shared_ptr<AudioClip> Load(std::string_view name);
    // A clip from the bytes of a WAV or OGG file; null (with an error line) when they are not one.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::string bytes);
    // A clip of 16-bit PCM samples (interleaved when channels is 2).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, const std::vector<int16_t>& samples,
                                                  int frequency, int channels = 1);
    static void ClearCache();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds of sound.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Never reused in a process; backends key their decoded copies by it.
    uint64_t id() const { return id_; }
    // The file bytes (the backend decodes them to its device format). A WAV file loaded by name is
    // read whole here, on first use (its header alone gives the format and length); a file that can
    // no longer be read gives no bytes and an error line.
    const std::string& bytes() const;

  private:
    AudioClip() = default;
    std::string name_;
    mutable std::string bytes_;
    mutable std::string unreadPath_;  // the file bytes_ still has to be read from; empty: read
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    uint64_t id_ = 0;
};

}  // namespace engine
