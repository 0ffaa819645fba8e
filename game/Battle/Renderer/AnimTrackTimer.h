// AnimTrackTimer: one timed animation on one track of a skeleton, cleared when its time runs out.
#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"

namespace Vantor {

// Plain value held by a renderer; a copy (with its renderer) keeps the skeleton reference, which the
// engine points at the copied skeleton. A null or empty skeleton makes every call a no-op.
class AnimTrackTimer {
  public:
    AnimTrackTimer() = default;
    AnimTrackTimer(engine::SkeletonAnimation* skeletonAnim, int32_t trackIndex, std::string animName);

    // Sets the animation on its track for `duration` seconds, unless the previous play still runs.
    void Play(float duration, bool loop);
    // Counts `dt` seconds down; when the time runs out the track is cleared, so track 0 shows again.
    void Update(float dt);
    // Stops at once and clears the track.
    void Reset();

    bool IsPlaying() const { return _timer > 0; }
    float TimeLeft() const { return _timer; }
    engine::SkeletonAnimation* SkeletonAnim() const { return _skeletonAnim.Get(); }
    const std::string& AnimName() const { return _animName; }
    int32_t TrackIndex() const { return _trackIndex; }

  private:
    void ClearTrack();

    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;
    std::string _animName;
    int32_t _trackIndex = 0;
    float _timer = 0;  // seconds left
};

}  // namespace Vantor
