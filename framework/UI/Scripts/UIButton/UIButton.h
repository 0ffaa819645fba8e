// UIButton: the framework button beside the engine's button: seven gestures with their own timers,
// each answered by a UIButtonBehavior.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "engine/ui/PointerEventData.h"
#include "framework/UI/Scripts/Base/UIBaseComponent.h"
#include "framework/UI/Scripts/UIButton/UIButtonBehavior.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace Orvik {

// Gesture timers count unscaled frame time; rests and re-enable waits count real time, so a time
// scale of 0 never freezes a button. Timers stop when the object is deactivated.
class UIButton : public UIBaseComponent,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler {
  public:
    UIButton() = default;
    UIButton(const UIButton&) = default;

    // Raised after every executed behaviour of every button.
    static engine::Event<UIButton*, UIButtonBehaviorType>& OnUIButtonAction();

    bool AllowMultipleClicks = true;
    float DisableButtonBetweenClicksInterval = 0.1f;
    float LongClickRegisterInterval = 0;    // 1 after Reset
    float DoubleClickRegisterInterval = 0;  // 0.2 after Reset
    UIButtonBehavior OnPointerEnterBehavior{UIButtonBehaviorType::OnPointerEnter};
    UIButtonBehavior OnPointerExitBehavior{UIButtonBehaviorType::OnPointerExit};
    UIButtonBehavior OnPointerDownBehavior{UIButtonBehaviorType::OnPointerDown};
    UIButtonBehavior OnPointerUpBehavior{UIButtonBehaviorType::OnPointerUp};
    UIButtonBehavior OnClick{UIButtonBehaviorType::OnClick};
    UIButtonBehavior OnDoubleClick{UIButtonBehaviorType::OnDoubleClick};
    UIButtonBehavior OnLongClick{UIButtonBehaviorType::OnLongClick};

    // The engine button's flag; true (and kept here) when there is no engine button.
    bool Interactable();
    void SetInteractable(bool value);
    engine::Button* Button();
    // Added when missing.
    engine::CanvasGroup* CanvasGroup();
    void Init() { _initialized = true; }

    void EnableButton() { SetInteractable(true); }
    void DisableButton() { SetInteractable(false); }
    // Not interactable for `duration` seconds of real time (until enabled by code when inactive).
    void DisableButton(float duration);

    void ExecuteClick();
    void ExecuteDoubleClick();
    void ExecuteLongClick();
    void ExecutePointerEnter();
    void ExecutePointerExit();
    void ExecutePointerDown();
    void ExecutePointerUp();
    void RegisterLongClick();
    void UnregisterLongClick();
    void InitiateClick();
    void ResetLongClick();
    void TriggerButtonBehavior(UIButtonBehavior& behavior);
    // Throws std::out_of_range for a value outside the seven gestures.
    bool BehaviorEnabled(UIButtonBehaviorType type) const;
    void NotifySystemOfTriggeredBehavior(UIButtonBehaviorType type);

    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    // The authoring defaults: long click after 1 s, double click within 0.2 s.
    virtual void Reset();

    bool IsInitialized() const { return _initialized; }

  private:
    void RunBehavior(UIButtonBehavior& b);
    void RestBehavior(UIButtonBehavior& b);
    engine::Routine ClickRoutine();
    engine::Routine LongClickTimer();
    engine::Routine ReEnableRoutine(float duration);
    engine::Routine RestRoutine(UIButtonBehavior* b, float seconds);
    UIButtonBehavior* Behavior(UIButtonBehaviorType type);

    bool _initialized = false;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool _clickedOnce = false;
    float _doubleClickTimeoutCounter = 0;
    bool _executedLongClick = false;
    engine::NotCloned<engine::RoutineHandle> longClickTimer_;  // a clone does not take it over
    float _longClickTimeoutCounter = 0;
    engine::NotCloned<engine::RoutineHandle> reEnableTimer_;
    bool _updateStartValuesRequired = false;
    bool interactableWithoutButton_ = true;
};

}  // namespace Orvik
