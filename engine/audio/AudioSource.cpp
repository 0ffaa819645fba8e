// AudioSource: voices of one component and their volumes.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

// Enabled sources; their roll-off is refreshed once a frame (step 7, after routines changed volumes).
struct AudioSourceRegistry {
    // The first call creates the list and, through the second static, adds the frame hook exactly
    // once. The list is not freed, so the hook can still use it at exit.
    static std::vector<AudioSource*>& List() {
        static auto* v = new std::vector<AudioSource*>;
        static bool hooked = [] {
            Engine::AddStepHook(FrameStep::Tweens, [] {
                // Sources without spatial blend have a constant gain and silent ones have nothing
                // to set, so both are skipped.
                for (AudioSource* s : *v)
                    if (s->spatialBlend_ > 0 && (s->main_->id || !s->oneShots_->empty())) s->ApplyVolumes();
            });
            return true;
        }();
        (void)hooked;
        return *v;
    }
    static void Add(AudioSource* s) {
        // The flag prevents a second entry and spares Remove the search for a source that was not
        // added.
        if (!s->registered_) List().push_back(s);
        s->registered_ = true;
    }
    static void Remove(AudioSource* s) {
        if (s->registered_) std::erase(List(), s);
        s->registered_ = false;
    }
};

namespace {
float Clamp(float v, float lo, float hi) {
    // A NaN compares false with both limits and would pass through std::clamp; it becomes the
    // lower limit instead.
    return std::isnan(v) ? lo : std::clamp(v, lo, hi);
}
}  // namespace

AudioSource::~AudioSource() {
    // Leaves the list first, so the frame hook cannot reach a destroyed source.
    AudioSourceRegistry::Remove(this);
    Stop();
}

void AudioSource::SetVolume(float v) {
    volume_ = Clamp(v, 0, 1);
    ApplyVolumes();
}
void AudioSource::SetPriority(int p) {
    // Read when a voice starts; voices already playing keep the priority they started with.
    priority_ = std::clamp(p, 0, 256);
}
void AudioSource::SetMute(bool m) {
    mute_ = m;
    ApplyVolumes();
}
void AudioSource::SetSpatialBlend(float b) {
    spatialBlend_ = Clamp(b, 0, 1);
    ApplyVolumes();
}
void AudioSource::SetMinDistance(float d) {
    // Volumes are not applied here: a spatial source that is playing picks up the new distance at
    // the next frame's refresh.
    minDistance_ = Clamp(d, 0, 1e30f);
}
void AudioSource::SetMaxDistance(float d) {
    maxDistance_ = Clamp(d, 0, 1e30f);
}

float AudioSource::SpatialGain() const {
    AudioListener* l = AudioListener::Current();
    if (spatialBlend_ <= 0 || !l || !gameObject()) return 1;
    float d = Vector3::Distance(transform()->position(), l->transform()->position());
    float rolloff = 1;
    if (rolloffMode_ == AudioRolloffMode::Linear) {
        // Testing the maximum first also protects the division: the branch below is reached only
        // when the minimum is under d and d under the maximum, so the difference is above zero.
        if (d >= maxDistance_)
            rolloff = 0;
        else if (d > minDistance_)
            rolloff = 1 - (d - minDistance_) / (maxDistance_ - minDistance_);
    } else if (d > minDistance_) {
        // With the default distances 1 and 500 the gain is 0.25 at distance 4, and from 500 on it
        // stays at 0.002 instead of reaching silence.
        rolloff = d >= maxDistance_ ? minDistance_ / maxDistance_ : minDistance_ / d;
    }
    // Blends between no roll-off and the full one: a roll-off of 0.5 at blend 0.5 gives 1 - 0.5 ×
    // 0.5 = 0.75.
    return 1 + (rolloff - 1) * spatialBlend_;
}

void AudioSource::ApplyVolumes() {
    if (!main_->id && oneShots_->empty()) return;
    float base = mute_ ? 0 : volume_ * SpatialGain();
    if (main_->id) Audio::SetVolume(main_->id, base);
    for (const Voice& v : *oneShots_) Audio::SetVolume(v.id, base * v.scale);
}

// Forgets voices that have finished or were replaced, which also releases their hold on the clips.
void AudioSource::Prune() {
    if (main_->id && !Audio::IsActive(main_->id)) main_ = {};
    std::erase_if(*oneShots_, [](const Voice& v) { return !Audio::IsActive(v.id); });
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // Happens before the clip check, so Play with no clip set still ends the previous main voice.
    Audio::Stop(main_->id);
    main_ = {};
    if (!clip_) return;
    // Play ends a pause of the whole source, so paused one-shots go on as well.
    if (paused_) {
        for (const Voice& v : *oneShots_) Audio::Resume(v.id);
        paused_ = false;
    }
    float base = mute_ ? 0 : volume_ * SpatialGain();
    main_->id = Audio::Start(*clip_, loop_, priority_, base);
    // The voice holds its own reference, so SetClip can change clip_ without freeing the clip
    // being played. A refused start leaves id 0 and holds nothing.
    if (main_->id) main_->clip = clip_;
}

void AudioSource::Stop() {
    Audio::Stop(main_->id);
    main_ = {};
    for (const Voice& v : *oneShots_) Audio::Stop(v.id);
    oneShots_->clear();
    paused_ = false;
}

void AudioSource::Pause() {
    Prune();
    if (main_->id) Audio::Pause(main_->id);
    for (const Voice& v : *oneShots_) Audio::Pause(v.id);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (main_->id) Audio::Resume(main_->id);
    for (const Voice& v : *oneShots_) Audio::Resume(v.id);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    auto playing = [](const Voice& v) { return Audio::IsActive(v.id) && !Audio::IsPaused(v.id); };
    return (main_->id && playing(*main_)) || std::any_of(oneShots_->begin(), oneShots_->end(), playing);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null audio clip");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    // Clears finished one-shots first; otherwise the list would grow with each call.
    Prune();
    Voice v{0, Clamp(volumeScale, 0, 1e6f), clip};
    float base = mute_ ? 0 : volume_ * SpatialGain();
    v.id = Audio::Start(*clip, false, priority_, base * v.scale);
    if (v.id) oneShots_->push_back(v);
}

void AudioSource::OnEnable() {
    AudioSourceRegistry::Add(this);
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    AudioSourceRegistry::Remove(this);
    // Enabling again does not continue these voices; playback starts over only through
    // playOnAwake_ or a new call.
    Stop();
}

}  // namespace engine
