// AudioSource: a component that plays clips, with volume, priority, loop, mute and distance roll-off.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"

namespace engine {

class AudioClip;

enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance past the minimum distance
    Linear,       // 1 at the minimum distance down to 0 at the maximum distance
};

// Main thread only. The main voice (Play) and the one-shots (PlayOneShot) play at
// volume × (one-shot scale) × roll-off, silent while muted; a change of volume or mute applies at once,
// the roll-off follows the listener once a frame. Stopped when disabled, deactivated or destroyed.
class AudioSource : public Behaviour {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    int priority() const { return priority_; }
    void SetPriority(int priority);  // 0 most important .. 256 least, clamped
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    // Plays the clip whenever the source becomes enabled and active.
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    // 0: 2D (no roll-off) to 1: full roll-off by the distance to the listener.
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float d);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d);

    // Starts the clip from its beginning on the main voice (one-shots go on). Nothing without a clip or
    // when the source is not enabled and active (a warning).
    void Play();
    // Stops the main voice and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // A voice of this source is playing and not paused.
    bool isPlaying() const;
    // Plays `clip` once, overlapping whatever plays, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

    // The gain of the distance roll-off towards the current listener (1 without one), blended.
    float SpatialGain() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Voice {
        uint64_t id = 0;
        float scale = 1;
        std::shared_ptr<AudioClip> clip;  // kept alive while it plays (a freed clip stops its voices)
    };
    void ApplyVolumes();
    void Prune();
    friend struct AudioSourceRegistry;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    int priority_ = 128;
    bool loop_ = false;
    bool playOnAwake_ = true;
    bool mute_ = false;
    float spatialBlend_ = 0;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1;
    float maxDistance_ = 500;

    // What plays: the clone copies the settings, not this.
    NotCloned<Voice> main_;
    NotCloned<std::vector<Voice>> oneShots_;
    NotCloned<bool> paused_;
    NotCloned<bool> registered_;
};

}  // namespace engine
