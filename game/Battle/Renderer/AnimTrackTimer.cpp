// AnimTrackTimer: plays, counts down and clears one animation track.
#include "game/Battle/Renderer/AnimTrackTimer.h"

#include <utility>

namespace Vantor {

// Runs one animation on one track for a limited time. Play starts the countdown, Update must be
// called with each frame's time to run it, and the track is cleared at its end or by Reset.
AnimTrackTimer::AnimTrackTimer(engine::SkeletonAnimation* skeletonAnim, int32_t trackIndex,
                               std::string animName)
    : _skeletonAnim(skeletonAnim), _animName(std::move(animName)), _trackIndex(trackIndex) {}

void AnimTrackTimer::Play(float duration, bool loop) {
    if (_timer > 0) return;
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (!anim || !anim->valid()) return;
    anim->AnimationState().SetAnimation(_trackIndex, _animName, loop);
    // Set only after the skeleton check, so a failed play does not block the next one.
    _timer = duration;
}

void AnimTrackTimer::Update(float dt) {
    // An idle timer leaves here, so the track is cleared once and not on every update.
    if (!(_timer > 0)) return;
    _timer -= dt;
    if (_timer > 0) return;
    _timer = 0;
    ClearTrack();
}

void AnimTrackTimer::Reset() {
    _timer = 0;
    ClearTrack();
}

void AnimTrackTimer::ClearTrack() {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (!anim || !anim->valid()) return;
    anim->AnimationState().ClearTrack(_trackIndex);
}

}  // namespace Vantor
