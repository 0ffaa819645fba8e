// UIAnimation and UIAnimationBehavior: one authored animation of one element, in up to four parts.
#pragma once

#include <algorithm>

#include "framework/UI/Scripts/Base/UIAction.h"
#include "framework/UI/Scripts/UIAnimation/TweenFade.h"
#include "framework/UI/Scripts/UIAnimation/TweenMove.h"
#include "framework/UI/Scripts/UIAnimation/TweenRotate.h"
#include "framework/UI/Scripts/UIAnimation/TweenScale.h"

namespace Orvik::UI::Animation {

// Bundles the four tween parts under one animation type and adds the callbacks and the instant
// switch that go with them. The type is kept both here and in the parts, and UIAnimator decides by
// the one here. Durations and delays are worked out from enabled parts, so a component can wait
// for the whole animation with a single number.
struct UIAnimation {
    TweenMove Move;
    TweenRotate Rotate;
    TweenScale Scale;
    TweenFade Fade;
    Animation::AnimationType AnimationType = Animation::AnimationType::Undefined;

    UIAnimation() = default;
    explicit UIAnimation(Animation::AnimationType type) { Reset(type); }
    UIAnimation(Animation::AnimationType type, TweenMove move, TweenRotate rotate, TweenScale scale,
                TweenFade fade)
        : Move(move), Rotate(rotate), Scale(scale), Fade(fade), AnimationType(type) {}

    // Gives the same type to the animation and its parts, and leaves the parts disabled, so
    // Enabled() is false until one is switched on.
    void Reset(Animation::AnimationType type) {
        AnimationType = type;
        Move = TweenMove(type);
        Rotate = TweenRotate(type);
        Scale = TweenScale(type);
        Fade = TweenFade(type);
    }
    UIAnimation Copy() const { return *this; }
    bool Enabled() const { return Move.Enabled || Rotate.Enabled || Scale.Enabled || Fade.Enabled; }
    // The longest enabled part; 0 when none is enabled.
    float TotalDuration() const {
        // Parts run side by side, so the longest one counts, not the sum: a move of 0.2 + 1 and a
        // fade of 0 + 0.5 give 1.2.
        float t = 0;
        if (Move.Enabled) t = std::max(t, Move.TotalDuration());
        if (Rotate.Enabled) t = std::max(t, Rotate.TotalDuration());
        if (Scale.Enabled) t = std::max(t, Scale.TotalDuration());
        if (Fade.Enabled) t = std::max(t, Fade.TotalDuration());
        return t;
    }
    // The earliest start among the enabled parts; 0 when none is enabled.
    float StartDelay() const {
        if (!Enabled()) return 0;
        // Stands in for a disabled part so that the minimum passes over it; this holds while real
        // delays stay below 10000.
        constexpr float kOff = 10000;
        return std::min({Move.Enabled ? Move.StartDelay : kOff, Rotate.Enabled ? Rotate.StartDelay : kOff,
                         Scale.Enabled ? Scale.StartDelay : kOff, Fade.Enabled ? Fade.StartDelay : kOff});
    }
};

struct UIAnimationBehavior {
    bool InstantAnimation = false;
    UIAnimation Animation;
    UIAction OnFinished;
    UIAction OnStart;

    UIAnimationBehavior() = default;
    explicit UIAnimationBehavior(Animation::AnimationType type) { Reset(type); }
    // Replaces the animation and clears both callbacks, but leaves InstantAnimation as it was.
    void Reset(Animation::AnimationType type) {
        Animation = UIAnimation(type);
        OnStart = UIAction{};
        OnFinished = UIAction{};
    }
};

}  // namespace Orvik::UI::Animation
