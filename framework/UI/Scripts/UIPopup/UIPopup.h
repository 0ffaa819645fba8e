// UIPopup: a popup's states, its show and hide routines (real time), content and backdrop parts.
#pragma once

#include <any>
#include <string>

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/task/Routine.h"
#include "framework/UI/Scripts/Base/CallbackList.h"
#include "framework/UI/Scripts/Base/UIBaseComponent.h"
#include "framework/UI/Scripts/Base/VisibilityState.h"
#include "framework/UI/Scripts/UIPopup/UIContainer.h"
#include "framework/UI/Scripts/UIPopup/UIPopupBehavior.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GraphicRaycaster;
}  // namespace engine

namespace Orvik {

class UIPopupController;
class UIPopupManager;

// The root carries this (or a derived class) and a UIPopupController; its children "Container"
// (content) and "Overlay" (backdrop) are the two parts. Show takes one frame plus the show
// animation's total duration; hide takes the hide animation's total duration + 0.05 s; both count
// real time.
class UIPopup : public UIBaseComponent {
  public:
    UIPopup() = default;

    UIContainer Container;
    UIContainer Overlay;
    CallbackList OnShowingEvent, OnShownEvent, OnHidingEvent, OnHiddenEvent;
    // Where this popup is in its show and hide; a copy starts hidden.
    engine::NotCloned<Orvik::VisibilityState, Orvik::VisibilityState::Hidden> VisibilityState;
    // The argument of the last show; read it with ParameterAs. A copy starts without one.
    engine::NotCloned<std::any> Parameter;

    // Creation hook: the parts take the children "Container" and "Overlay" when unset, and record
    // their start values.
    void Awake() override;
    bool OnBackClick() override;
    virtual void OnCloseClick();
    virtual void OnInit() {}
    virtual void OnShown();
    virtual void OnHiding();
    virtual void OnShowing();
    virtual void OnHidden();

    // Once per object: stores p when set, Hidden, parts disabled, backdrop click wired, OnInit.
    void Initialize(std::any p);
    void Show(std::any p);
    void Hide(bool instantHide);
    UIPopupController* Controller() const;
    UIPopupManager* PopupManager() const;
    // A show routine or a deferred show of the manager is on its way.
    bool IsShowPending() const;

    // The argument as P: null when there is none; a value of another type logs an error and reads
    // as none.
    template <class P>
    const P* ParameterAs() const {
        if (!Parameter->has_value()) return nullptr;
        if (const P* p = std::any_cast<P>(&*Parameter)) return p;
        ReportWrongParameter(engine::QualifiedTypeName<P>());
        return nullptr;
    }
    template <class P>
    P* ParameterAs() {
        return const_cast<P*>(static_cast<const UIPopup*>(this)->ParameterAs<P>());
    }

    engine::Canvas* Canvas();
    engine::GraphicRaycaster* GraphicRaycaster();
    engine::CanvasGroup* CanvasGroup();

  private:
    friend class UIPopupManager;
    engine::Routine ShowRoutine(bool instant);
    engine::Routine HideRoutine(bool instant);
    void RunParts(UIPopupBehavior& behavior, bool instant);
    void FadeContentTo(float alpha, float duration);
    void OnShowAnimCompleted();
    void OnTweenHideCompleted();
    void StopHide();
    void StopShow();
    void GuardedOnShown();
    void PlaceInStack();
    void OnOverlayClick();
    void ReportWrongParameter(const std::string& expected) const;

    // Run-time state: a copy is a popup not yet initialised, with nothing running.
    engine::NotCloned<bool> _initialized;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::NotCloned<engine::RoutineHandle> showRoutine_;
    engine::NotCloned<engine::RoutineHandle> hideRoutine_;
    engine::NotCloned<int> deferredShows_;  // WaitToShow routines of the manager waiting for this popup
};

}  // namespace Orvik
