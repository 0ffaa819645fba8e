// UIAlertEffectManager: the toast alerts behind UIManager.ShowAlertMessage: one at a time, at most one
// accepted every 1.5 s, a new one ends the one on screen.
#pragma once

#include <any>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "framework/UI/Scripts/UIAlert/AlertType.h"

namespace engine {
class Transform;
}

namespace Orvik {

class UIAlertItemWithEffect;

// Every wait and tween counts scaled game time.
class UIAlertEffectManager : public engine::Behaviour {
  public:
    struct AlertData {
        std::vector<std::any> data;  // the strings in it are the texts
        AlertType type = AlertType::Normal;
    };

    static constexpr float SHOW_DELAY = 0.5f;

    UIAlertEffectManager() = default;
    UIAlertEffectManager(const UIAlertEffectManager& o)
        : engine::Behaviour(o),
          alertContainer(o.alertContainer),
          alertPrefab(o.alertPrefab),
          _appearYPos(o._appearYPos),
          fadeInTime(o.fadeInTime),
          displayTime(o.displayTime),
          fadeOutTime(o.fadeOutTime) {}

    engine::Ref<engine::Transform> alertContainer;
    engine::Ref<UIAlertItemWithEffect> alertPrefab;
    float _appearYPos = 320;
    float fadeInTime = 2;
    float displayTime = 3;
    float fadeOutTime = 2;
    // The queue or display routine of the alert on screen; none when no alert is on screen.
    std::optional<engine::RoutineHandle> displayCoroutine;
    std::deque<engine::Ref<UIAlertItemWithEffect>> _alertItemPool;
    std::deque<AlertData> _pendingAlerts;
    engine::Ref<UIAlertItemWithEffect> currentAlertShowing;
    bool canShowAlert = true;

    float DisplayTime() const { return displayTime; }
    float FadeOutTime() const { return fadeOutTime; }

    // Gated: dropped while the gate rests.
    void ShowAlertMessage(const std::string& message, AlertType type);
    // Queued without the gate.
    void ShowAlertMessage(AlertType type, std::vector<std::any> data);
    void DisplayAlert(UIAlertItemWithEffect* alert);
    // Clears the display, deactivates the item and puts it at the end of the pool (once).
    void EnqueueAlertItem(UIAlertItemWithEffect* item);

  private:
    engine::Routine QueueRoutine();
    engine::Routine RestRoutine();
    engine::Routine DisplayRoutine(engine::Ref<UIAlertItemWithEffect> alert);
    UIAlertItemWithEffect* TakeItem();
};

}  // namespace Orvik
