// TweenScale: the authored scale part of a UI animation.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace Orvik::UI::Animation {

// Carries the authored settings of a scale change. The defaults make a show grow from 0.7 and a
// hide swell to 1.2, both in 0.3 s.
struct TweenScale {
    Animation::AnimationType AnimationType = Animation::AnimationType::Undefined;
    bool Enabled = false;
    engine::Vector3 From{0.7f, 0.7f, 1};
    engine::Vector3 To{1.2f, 1.2f, 1};
    // UIAnimator sets z to 0 before it uses this as a punch or state offset, so the 1 here does
    // not stretch depth.
    engine::Vector3 By{0.1f, 0.1f, 1};
    bool UseCustomFromAndTo = false;
    int Vibrato = 5;
    float Elasticity = 1;
    int NumberOfLoops = -1;
    engine::LoopType LoopType = engine::LoopType::Yoyo;
    engine::Ease Ease = engine::Ease::Linear;
    float OverShot = 0;
    float StartDelay = 0;
    float Duration = 0.3f;

    TweenScale() = default;
    explicit TweenScale(Animation::AnimationType type) { Reset(type); }
    // The whole part is overwritten, so settings have to be made after this call.
    void Reset(Animation::AnimationType type) {
        *this = TweenScale{};
        AnimationType = type;
    }
    float TotalDuration() const { return StartDelay + Duration; }
    TweenScale Copy() const { return *this; }
};

}  // namespace Orvik::UI::Animation
