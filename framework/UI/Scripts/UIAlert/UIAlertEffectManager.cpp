// UIAlertEffectManager: the gate, the queue, the display phase and the item pool of toast alerts.
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"

namespace Orvik {

namespace {
// Runs toast alerts through a gate, a queue and an item pool. A gated alert closes the gate,
// retires the toast on screen and queues its text; QueueRoutine then gives it an item and starts
// the fade-in. When the rise ends, the item calls DisplayAlert, which holds it for displayTime and
// starts the fade-out, whose end brings the item back through EnqueueAlertItem. displayCoroutine
// is shared by the queue and display phases and holds the handle of the routine started last.
void SetAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color();
    c.a = a;
    g->SetColor(c);
}
}  // namespace

void UIAlertEffectManager::ShowAlertMessage(const std::string& message, AlertType type) {
    // With alerts at 0 s, 1 s and 1.6 s, the second is dropped and the third accepted, because the
    // gate reopens after 1.5 s.
    if (!canShowAlert) return;
    if (displayCoroutine) {
        StopCoroutine(**displayCoroutine);
        displayCoroutine->reset();
        canShowAlert = false;
        // OnDoneAlert comes back through EnqueueAlertItem, so the old item is in the pool before
        // the new alert looks for one.
        if (auto* item = currentAlertShowing->Get()) item->OnDoneAlert();
    } else {
        canShowAlert = false;
    }
    StartCoroutine(RestRoutine());
    ShowAlertMessage(type, std::vector<std::any>{std::any(message)});
}

void UIAlertEffectManager::ShowAlertMessage(AlertType type, std::vector<std::any> data) {
    _pendingAlerts->push_back({std::move(data), type});
    displayCoroutine = StartCoroutine(QueueRoutine());
}

engine::Routine UIAlertEffectManager::RestRoutine() {
    co_yield engine::WaitForSeconds{1.5f};
    canShowAlert = true;
}

// Reuses the item that has been in the pool longest and instantiates the prefab only when no live
// one is left; null without a prefab.
UIAlertItemWithEffect* UIAlertEffectManager::TakeItem() {
    while (!_alertItemPool->empty()) {
        engine::Ref<UIAlertItemWithEffect> item = _alertItemPool->front();
        _alertItemPool->pop_front();
        if (item) return item.Get();  // items destroyed while pooled are skipped
    }
    auto* prefab = alertPrefab.Get();
    if (!prefab) return nullptr;
    auto* item = engine::Object::Instantiate(prefab, alertContainer.Get(), false);
    // The item reaches DisplayAlert and EnqueueAlertItem through Manager, so a new copy needs it
    // before its first fade-in.
    if (item) item->Manager = this;
    return item;
}

engine::Routine UIAlertEffectManager::QueueRoutine() {
    while (!_pendingAlerts->empty()) {
        // Moved into a local first, because pop_front destroys the queue's element.
        AlertData alert = std::move(_pendingAlerts->front());
        _pendingAlerts->pop_front();
        if (UIAlertItemWithEffect* item = TakeItem()) {
            item->gameObject()->SetActive(true);
            currentAlertShowing = item;
            item->ShowFadeIn(fadeInTime, _appearYPos, alert.type, alert.data);
        }
        // The pause follows each alert, even one that got no item and is therefore lost.
        co_yield engine::WaitForSeconds{SHOW_DELAY};
    }
}

void UIAlertEffectManager::DisplayAlert(UIAlertItemWithEffect* alert) {
    if (displayCoroutine) StopCoroutine(**displayCoroutine);
    if (!alert) return;
    // A fade-out still running would pull down the alpha that DisplayRoutine sets back to 1, so
    // its tweens are stopped first.
    if (alert->isFadeOut) {
        if (auto* l = alert->AlertMessage.Get()) engine::Tweens::Kill(l);
        if (auto* b = alert->AlertBackground.Get()) engine::Tweens::Kill(b);
    }
    displayCoroutine = StartCoroutine(DisplayRoutine(alert));
}

engine::Routine UIAlertEffectManager::DisplayRoutine(engine::Ref<UIAlertItemWithEffect> alert) {
    if (!alert) co_return;
    alert->isFadeOut = false;
    SetAlpha(alert->AlertMessage.Get(), 1);
    SetAlpha(alert->AlertBackground.Get(), 1);
    // With the default times a toast rises for 2 s, stays for 3 s and fades for 2 s, about 7 s in
    // all.
    co_yield engine::WaitForSeconds{displayTime};
    // The item may have been destroyed during the wait, so the Ref is tested again.
    if (!alert) co_return;
    alert->isFadeOut = true;
    UIAlertItemWithEffect::ShowFadeOut(alert.Get(), fadeOutTime);
}

void UIAlertEffectManager::EnqueueAlertItem(UIAlertItemWithEffect* item) {
    // An empty handle means no toast is on screen, so the next gated alert has nothing to retire.
    displayCoroutine->reset();
    if (!item) return;
    item->gameObject()->SetActive(false);
    for (const auto& pooled : *_alertItemPool)
        if (pooled.Get() == item) return;  // already free: never handed out twice
    _alertItemPool->emplace_back(item);
}

}  // namespace Orvik
