// TweenRotate: the authored rotate part of a UI animation (Euler angles in degrees).
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace Orvik::UI::Animation {

// Carries the authored settings of a rotation. A show starts at From and a hide ends at To whether
// or not UseCustomFromAndTo is set; the flag only decides if the other end is authored too or is
// the element's start rotation.
struct TweenRotate {
    Animation::AnimationType AnimationType = Animation::AnimationType::Undefined;
    bool Enabled = false;
    engine::Vector3 From{};
    engine::Vector3 To{};
    engine::Vector3 By{};
    bool UseCustomFromAndTo = false;
    int Vibrato = 10;
    float Elasticity = 1;
    int NumberOfLoops = -1;
    engine::LoopType LoopType = engine::LoopType::Yoyo;
    engine::RotateMode RotateMode = engine::RotateMode::FastBeyond360;
    engine::Ease Ease = engine::Ease::Linear;
    float StartDelay = 0;
    float Duration = 1;

    TweenRotate() = default;
    explicit TweenRotate(Animation::AnimationType type) { Reset(type); }
    // Restores the defaults before storing the type, so earlier authored values are lost and the
    // part is disabled.
    void Reset(Animation::AnimationType type) {
        *this = TweenRotate{};
        AnimationType = type;
    }
    float TotalDuration() const { return StartDelay + Duration; }
    TweenRotate Copy() const { return *this; }
};

}  // namespace Orvik::UI::Animation
