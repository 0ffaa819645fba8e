// AnimationState: tracks of animation entries with queueing, mixing, time scale and callbacks.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

class AnimationState;

// One animation played on a track. Held by shared_ptr so a caller may keep one after it left its
// track (it then changes nothing). Times are seconds.
class TrackEntry {
  public:
    // The animation's name; empty for the entry a failed call returns (detached, on no track).
    const std::string& Animation() const { return name_; }
    const engine::AnimationData* AnimationData() const { return animation_; }
    int TrackIndex() const { return track_; }
    float Duration() const;
    bool IsDetached() const { return detached_; }

    bool Loop = false;
    // Seconds of the previous entry's track time (or of the track, when it was empty) before this
    // one starts. Counts down to 0 while the entry waits as the track's current entry.
    float Delay = 0;
    // Seconds this entry has played, scaled by its own and the state's time scale.
    float TrackTime = 0;
    float TimeScale = 1;
    // Strength of this entry over the tracks below it (track 0: over the setup pose).
    float Alpha = 1;
    // Cross-fade from the entry it replaced: MixTime runs from 0 to MixDuration.
    float MixDuration = 0;
    float MixTime = 0;

    // Where in the animation the entry is: track time wrapped by the duration when looping, else
    // held at the duration.
    float AnimationTime() const;
    // At least one full pass has played.
    bool IsComplete() const { return TrackTime >= Duration(); }
    // The track time at which the current pass ends (loops: the end of this loop).
    float TrackComplete() const;

    std::shared_ptr<TrackEntry> MixingFrom() const { return mixingFrom_; }
    std::shared_ptr<TrackEntry> Next() const { return next_; }

    // Raised for this entry before the state's own events of the same name.
    engine::Event<TrackEntry&> Start;
    engine::Event<TrackEntry&> Interrupt;
    engine::Event<TrackEntry&> End;
    engine::Event<TrackEntry&> Complete;
    engine::Event<TrackEntry&, const AnimationEvent&> Event;

  private:
    friend class AnimationState;
    std::string name_;
    const engine::AnimationData* animation_ = nullptr;
    int track_ = -1;
    bool detached_ = false;
    bool updated_ = false;        // has been through one Update since it became current
    bool completedOnce_ = false;  // non-looping: Complete fired
    bool ended_ = false;
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::shared_ptr<TrackEntry> next_;
    // The key each timeline was posed at last (bones, then colors, then attachments): time moves on
    // a little each frame, so it is mostly still the one or the next.
    mutable std::vector<uint32_t> keyHints_;
};

// Plays animations of one skeleton data on numbered tracks; higher tracks apply over lower ones.
// Update advances times and raises the callbacks (Start, Interrupt, End, Complete, Event) after the
// tracks changed, so handlers may set animations; Apply poses a skeleton. Runs without any renderer.
// Copies get fresh entries with the same names and times and no subscribers.
class AnimationState {
  public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) { SetData(std::move(data)); }
    AnimationState(const AnimationState& other);
    AnimationState& operator=(const AnimationState& other);

    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    // Clears every track (without callbacks) and plays animations of `data` from now on; DefaultMix
    // becomes the data's.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Replaces the track's current entry (cross-fading over the mix of the pair) and drops what was
    // queued after it. An unknown animation or a bad track index is refused with an error line and
    // gives a detached entry; the track keeps playing what it played.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry: it starts `delay` seconds after that entry started; a
    // delay of 0 or less counts from the end of that entry's current pass (minus the mix), so 0 starts
    // it as the previous one completes. On an empty track it plays after `delay` seconds.
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    // Ends the track's entries (End for the current one and the one it mixes from). What they keyed
    // returns to the setup pose at the next Apply, so the tracks below show again.
    void ClearTrack(int track);
    void ClearTracks();

    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    // Multiplies every entry's time.
    float TimeScale = 1;
    // Cross-fade seconds of pairs without their own mix.
    float DefaultMix = 0;
    void SetMix(const std::string& from, const std::string& to, float duration);
    float GetMix(const std::string& from, const std::string& to) const;

    // Advances by `delta` seconds (scaled by TimeScale): waiting entries count down, queued ones
    // start, loop ends raise Complete (once per loop end passed), event keys passed raise Event.
    void Update(float delta);
    // Poses the skeleton's bones and slots from the tracks (local pose; call UpdateWorldTransform
    // after). Returns whether any entry applied.
    bool Apply(Skeleton& skeleton);

    engine::Event<TrackEntry&> Start;
    engine::Event<TrackEntry&> Interrupt;
    engine::Event<TrackEntry&> End;
    engine::Event<TrackEntry&> Complete;
    engine::Event<TrackEntry&, const AnimationEvent&> Event;

    // Guard against bad indexes (a track index allocates the tracks below it).
    static constexpr int kMaxTracks = 64;

  private:
    enum class Note { Start, Interrupt, End, Complete, Event };
    struct Pending {
        Note note;
        std::shared_ptr<TrackEntry> entry;
        AnimationEvent event;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
    };

    static std::shared_ptr<TrackEntry> Clone(const std::shared_ptr<TrackEntry>& e);
    std::shared_ptr<TrackEntry> Detached(const std::string& name) const;
    bool CheckTrack(int track, const char* what) const;
    Track& EnsureTrack(int track);
    std::shared_ptr<TrackEntry> NewEntry(int track, const engine::AnimationData* anim, bool loop);
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt);
    // Raises End once; `resetPose`: what it keyed returns to the setup pose at the next Apply.
    void EndEntry(int track, const std::shared_ptr<TrackEntry>& entry, bool resetPose = true);
    void Advance(const std::shared_ptr<TrackEntry>& entry, float step);
    void Queue(Note note, const std::shared_ptr<TrackEntry>& entry, AnimationEvent ev = {});
    void Drain();

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    std::vector<Pending> pending_;
    // Animations of ended entries: what they keyed returns to the setup pose at the start of the next
    // Apply, before the tracks pose again.
    std::vector<const engine::AnimationData*> resetToSetup_;
    bool draining_ = false;
};

}  // namespace engine
