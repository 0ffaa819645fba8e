// UIPopupBehavior: a popup's show or hide transition: its animation and its start and finish actions.
#pragma once

#include "framework/UI/Scripts/Base/UIAction.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace Orvik {

struct UIPopupBehavior {
    bool InstantAnimation = false;  // true: the transition happens at once
    UI::Animation::UIAnimation Animation;
    UIAction OnFinished;
    UIAction OnStart;

    UIPopupBehavior() = default;
    explicit UIPopupBehavior(UI::Animation::AnimationType type) { Reset(type); }
    // A fresh animation of that kind and fresh actions; InstantAnimation keeps its value.
    void Reset(UI::Animation::AnimationType type) {
        Animation = UI::Animation::UIAnimation(type);
        OnFinished = UIAction{};
        OnStart = UIAction{};
    }
};

}  // namespace Orvik
