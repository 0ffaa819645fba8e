// UIAlertManager: queueing, pooling and pacing of multi-part alerts.
#include "framework/UI/Scripts/UIAlert/UIAlertManager.h"

#include "engine/core/GameObject.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItem.h"

namespace Orvik {

// Starts queued alerts one after another, SHOW_DELAY seconds apart, without waiting for the
// previous one to finish. Both overloads feed _pendingAlerts, which QueueRoutine drains using
// pooled items or new prefab copies; each item comes back through EnqueueAlertItem when its rise
// ends.
void UIAlertManager::ShowAlertMessage(const std::string& message, AlertType type) {
    ShowAlertMessage(type, std::vector<std::any>{std::any(message)});
}

void UIAlertManager::ShowAlertMessage(AlertType type, std::vector<std::any> data) {
    _pendingAlerts->push_back({std::move(data), type});
    // A running routine picks up the new entry itself; a second one would break the spacing.
    if (!_showingAlert) StartCoroutine(QueueRoutine());
}

engine::Routine UIAlertManager::QueueRoutine() {
    _showingAlert = true;
    while (!_pendingAlerts->empty()) {
        AlertData alert = std::move(_pendingAlerts->front());
        _pendingAlerts->pop_front();
        UIAlertItem* item = nullptr;
        // Items destroyed while pooled read as null and are passed over.
        while (!item && !_alertItemPool->empty()) {
            item = _alertItemPool->front().Get();
            _alertItemPool->pop_front();
        }
        if (!item && alertPrefab) {
            item = engine::Object::Instantiate(alertPrefab.Get(), alertContainer.Get(), false);
            if (item) item->Manager = this;
        }
        if (item) {
            item->gameObject()->SetActive(true);
            item->Show(alertTimeShow, 20, alert.type, alert.data);
        }
        co_yield engine::WaitForSeconds{SHOW_DELAY};
    }
    // Cleared only after the last delay, so an alert arriving during it still keeps its distance.
    _showingAlert = false;
}

void UIAlertManager::EnqueueAlertItem(UIAlertItem* item) {
    if (!item) return;
    item->gameObject()->SetActive(false);
    // An item pooled twice could be given to two alerts at once.
    for (const auto& pooled : *_alertItemPool)
        if (pooled.Get() == item) return;
    _alertItemPool->emplace_back(item);
}

}  // namespace Orvik
