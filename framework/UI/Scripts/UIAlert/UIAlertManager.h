// UIAlertManager: the older queue of multi-part alerts, shown 0.5 s apart; nothing in the game uses it.
#pragma once

#include <any>
#include <deque>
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

class UIAlertItem;

class UIAlertManager : public engine::Behaviour {
  public:
    struct AlertData {
        std::vector<std::any> data;
        AlertType type = AlertType::Normal;
    };
    static constexpr float SHOW_DELAY = 0.5f;

    UIAlertManager() = default;

    engine::Ref<engine::Transform> alertContainer;
    engine::Ref<UIAlertItem> alertPrefab;
    float alertTimeShow = 2;

    void Awake() override { _showingAlert = false; }
    void ShowAlertMessage(const std::string& message, AlertType type);
    void ShowAlertMessage(AlertType type, std::vector<std::any> data);
    // Deactivates the item and puts it back in the pool (once).
    void EnqueueAlertItem(UIAlertItem* item);

  private:
    engine::Routine QueueRoutine();
    // The queue and the pool are the original's own: a copy starts idle and empty.
    engine::NotCloned<bool> _showingAlert;
    engine::NotCloned<std::deque<engine::Ref<UIAlertItem>>> _alertItemPool;
    engine::NotCloned<std::deque<AlertData>> _pendingAlerts;
};

}  // namespace Orvik
