// TweenMove: the authored move part of a UI animation.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace Orvik::UI::Animation {

// Carries the authored settings of a move. Show and hide take From and To when UseCustomFromAndTo
// is set, and otherwise work out the off-screen end from Direction; loop and state tweens add By
// to a start position.
struct TweenMove {
    Animation::AnimationType AnimationType = Animation::AnimationType::Undefined;
    bool Enabled = false;
    bool UseCustomFromAndTo = false;
    engine::Vector3 From{};
    engine::Vector3 To{};
    engine::Vector3 By{};
    int Vibrato = 5;
    float Elasticity = 1;
    int NumberOfLoops = -1;
    engine::LoopType LoopType = engine::LoopType::Yoyo;
    Animation::Direction Direction = Animation::Direction::Left;
    // Read only when Direction is CustomPosition, and then used as it stands.
    engine::Vector3 CustomPosition{};
    engine::Ease Ease = engine::Ease::Linear;
    float OverShot = 0;
    float StartDelay = 0;  // seconds
    float Duration = 1;    // seconds

    TweenMove() = default;
    explicit TweenMove(Animation::AnimationType type) { Reset(type); }
    void Reset(Animation::AnimationType type) {
        *this = TweenMove{};
        AnimationType = type;
    }
    // One pass in seconds: a delay of 0.2 and the default duration of 1 give 1.2.
    float TotalDuration() const { return StartDelay + Duration; }
    TweenMove Copy() const { return *this; }
};

}  // namespace Orvik::UI::Animation
