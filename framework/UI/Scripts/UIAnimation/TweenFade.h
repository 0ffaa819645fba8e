// TweenFade: the authored fade part of a UI animation (canvas-group alpha).
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/UI/Scripts/UIAnimation/AnimationType.h"

namespace Orvik::UI::Animation {

// Carries the authored settings of an alpha fade, which UIAnimator reads when it builds tweens.
// From and To are stored as given and clamped to 0..1 only there.
struct TweenFade {
    Animation::AnimationType AnimationType = Animation::AnimationType::Undefined;
    bool Enabled = false;
    float From = 0;
    float To = 0;
    float By = 0.5f;
    bool UseCustomFromAndTo = false;
    int NumberOfLoops = -1;
    engine::LoopType LoopType = engine::LoopType::Yoyo;
    engine::Ease Ease = engine::Ease::Linear;
    float StartDelay = 0;
    float Duration = 1;

    TweenFade() = default;
    explicit TweenFade(Animation::AnimationType type) { Reset(type); }
    // Goes back to the defaults first, so Enabled ends up false and the type must be assigned
    // afterwards.
    void Reset(Animation::AnimationType type) {
        *this = TweenFade{};
        AnimationType = type;
    }
    // Counts one pass; NumberOfLoops is not included.
    float TotalDuration() const { return StartDelay + Duration; }
    TweenFade Copy() const { return *this; }
};

}  // namespace Orvik::UI::Animation
