// UIAnimationComponent: a UI element that shows, hides and loops itself with authored animations.
#pragma once

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "framework/UI/Scripts/Base/UIBaseComponent.h"
#include "framework/UI/Scripts/Base/VisibilityState.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace engine

namespace Orvik::UI::Animation {

// Needs a Canvas and a GraphicRaycaster on its own object. Show and hide routines wait in real time.
// A fresh element counts as visible (Showing): Show is refused until it has been hidden once.
class UIAnimationComponent : public UIBaseComponent {
  public:
    UIAnimationComponent() = default;

    bool DeactiveGameObjectWhenHide = false;
    UIAnimationBehavior ShowBehavior{AnimationType::Show};
    UIAnimationBehavior HideBehavior{AnimationType::Hide};
    UIAnimationBehavior LoopBehavior{AnimationType::Loop};
    Orvik::VisibilityState VisibilityState = Orvik::VisibilityState::Showing;

    virtual void OnShown() {}
    virtual void OnHiding() {}
    virtual void OnShowing() {}
    virtual void OnHidden() {}

    engine::Canvas* Canvas();
    engine::GraphicRaycaster* GraphicRaycaster();
    engine::CanvasGroup* CanvasGroup();
    engine::Vector3 CurrentStartPosition() const { return StartPosition; }

    void Show();
    void Hide(bool instantHide = false);
    void StartLoopAnimation();
    void ResetLoopAnimation();
    void StopLoopAnimation();

  private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine(bool instant);
    // Runs the four parts of `behavior` on the element's own rectangle.
    void RunParts(UIAnimationBehavior& behavior, bool instant);
    void GuardedOnShown();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::NotCloned<engine::RoutineHandle> showRoutine_;  // a copy has nothing running
    engine::NotCloned<engine::RoutineHandle> hideRoutine_;
};

}  // namespace Orvik::UI::Animation
