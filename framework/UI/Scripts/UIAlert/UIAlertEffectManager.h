// UIAlertEffectManager: the toast alerts behind UIManager.ShowAlertMessage: one at a time, at most one
// accepted every 1.5 s, a new one ends the one on screen.
#pragma once

#include <any>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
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

    engine::Ref<engine::Transform> alertContainer;
    engine::Ref<UIAlertItemWithEffect> alertPrefab;
    float _appearYPos = 320;
    float fadeInTime = 2;
    float displayTime = 3;
    float fadeOutTime = 2;
    // Run-time state, the original's own: a copy starts idle, with an empty queue and pool.
    // The queue or display routine of the alert on screen; none when no alert is on screen.
    engine::NotCloned<std::optional<engine::RoutineHandle>> displayCoroutine;
    engine::NotCloned<std::deque<engine::Ref<UIAlertItemWithEffect>>> _alertItemPool;
    engine::NotCloned<std::deque<AlertData>> _pendingAlerts;
    engine::NotCloned<engine::Ref<UIAlertItemWithEffect>> currentAlertShowing;
    engine::NotCloned<bool, true> canShowAlert;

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
