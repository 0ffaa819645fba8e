// UIView: a full-screen page living in the scene, shown and hidden with its controller's animations
// (real time); showing one through the view manager hides the others.
#pragma once

#include <any>

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "framework/UI/Scripts/Base/CallbackList.h"
#include "framework/UI/Scripts/Base/UIBaseComponent.h"
#include "framework/UI/Scripts/Base/VisibilityState.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace engine

namespace Orvik {

class UIViewController;
namespace UI::Animation {
struct UIAnimationBehavior;
}

class UIView : public UIBaseComponent {
  public:
    UIView() = default;

    CallbackList OnShowingEvent, OnShownEvent, OnHidingEvent, OnHiddenEvent;
    engine::NotCloned<std::any> Parameter;  // a copy starts without one
    // Showing until initialised: a view that was never initialised refuses Show.
    engine::NotCloned<Orvik::VisibilityState, Orvik::VisibilityState::Showing> VisibilityState;

    void Awake() override;
    // Hides the view with its animation; true.
    bool OnBackClick() override;
    virtual void OnInit() {}
    virtual void OnShown();
    virtual void OnHiding();
    virtual void OnShowing();
    virtual void OnHidden();

    void Initialize(std::any p);
    bool Initialized() const { return _initialized; }
    // Marks the view initialised (state Hidden, OnInit) once.
    void InitOnce();
    // With DeactiveGameObjectWhenHide the object's own active flag, else whether its canvas is enabled.
    bool IsVisible();
    void Show(std::any p, bool isBack);
    void Hide(bool instantHide, bool isBack = false);

    UIViewController* Controller();
    engine::Canvas* Canvas();
    engine::GraphicRaycaster* GraphicRaycaster();
    engine::CanvasGroup* CanvasGroup();

  private:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine(bool instant);
    void RunParts(UI::Animation::UIAnimationBehavior& behavior, bool instant);
    void GuardedOnShown();

    // Run-time state: a copy is a view not yet initialised, with nothing running.
    engine::NotCloned<bool> _initialized;
    engine::Ref<UIViewController> _controller;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::NotCloned<engine::RoutineHandle> showRoutine_;
    engine::NotCloned<engine::RoutineHandle> hideRoutine_;
};

}  // namespace Orvik
