// UIButtonBehavior: how a UIButton answers one gesture: animation, sound, callbacks.
#pragma once

#include <functional>
#include <optional>

#include "engine/task/Routine.h"
#include "framework/UI/Scripts/Base/UIAction.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimation.h"
#include "framework/UI/Scripts/UIButton/UIButtonBehaviorType.h"

namespace Orvik {

class UIButton;

struct UIButtonBehavior {
    using Callback = std::function<void()>;

    bool Enabled = false;
    Orvik::ButtonAnimationType ButtonAnimationType = Orvik::ButtonAnimationType::Punch;
    bool Ready = true;             // false while resting after an enter or exit
    float DisableInterval = 0.4f;  // seconds of real time; only when above 0
    UIAction OnTrigger;
    std::optional<UI::Animation::UIAnimation> PunchAnimation;
    std::optional<UI::Animation::UIAnimation> StateAnimation;

    explicit UIButtonBehavior(UIButtonBehaviorType type = UIButtonBehaviorType::OnClick,
                              bool enabled = false) {
        Reset(type);
        Enabled = enabled;
    }
    void Reset(UIButtonBehaviorType type) {
        Enabled = false;
        ButtonAnimationType = Orvik::ButtonAnimationType::Punch;
        Ready = true;
        DisableInterval = 0.4f;
        OnTrigger = UIAction{};
        PunchAnimation = UI::Animation::UIAnimation(UI::Animation::AnimationType::Punch);
        StateAnimation = UI::Animation::UIAnimation(UI::Animation::AnimationType::State);
        _behaviorType = type;
    }
    UIButtonBehaviorType BehaviorType() const { return _behaviorType; }

    // Starts the chosen animation on the button (and its callbacks routine), then the sound.
    void PlayAnimation(UIButton* button, bool withSound, Callback onStartCallback = {},
                       Callback onCompleteCallback = {});
    // Waits the animation's start delay, runs onStart, waits the rest of it, runs onComplete (real time).
    static engine::Routine InvokeCallbacks(UI::Animation::UIAnimation animation, Callback onStartCallback,
                                           Callback onCompleteCallback);

  private:
    UIButtonBehaviorType _behaviorType = UIButtonBehaviorType::OnClick;
};

}  // namespace Orvik
