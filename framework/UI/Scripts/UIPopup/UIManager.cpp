// UIManager: the static facade over the popup manager, the message box and the toast alerts.
#include "framework/UI/Scripts/UIPopup/UIManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/task/Waits.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertManager.h"
#include "framework/UI/Scripts/UICanvas/UICanvas.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace Orvik {

// Routes static UI calls to the popup and alert managers held by the one registered instance.
// Awake registers the instance, fills in missing managers from its children and gives UICanvas a
// way to ask for the UI camera. Popup calls then go through Popups(), which gives null without an
// instance or popup manager, so they do nothing or return null or zero. ShowPopupWaitToHide builds
// on the same calls and follows the popup's visibility frame by frame.
void UIManager::Awake() {
    ManualSingletonMono<UIManager>::Awake();
    // A second manager stops here, so it cannot replace the camera link of the registered one.
    if (Instance() != this) return;
    if (!_popupManager) _popupManager = GetComponentInChildren<UIPopupManager>();
    if (!_alertManager) _alertManager = GetComponentInChildren<UIAlertManager>();
    if (!_alertEffectManager) _alertEffectManager = GetComponentInChildren<UIAlertEffectManager>();
    // Captures nothing and looks the instance up on each call, so the link outlives this object
    // and gives nullopt once no instance is valid.
    UICanvas::SetUIManagerLink([]() -> std::optional<engine::Camera*> {
        if (!IsInstanceValid()) return std::nullopt;
        return Instance()->UICamera.Get();
    });
    engine::Debug::SetFilterLevel(engine::LogLevel::Error);
}

void UIManager::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    engine::SceneManager::sceneLoaded().Subscribe([](engine::Scene&) {});
}

void UIManager::OnDestroy() {
    ManualSingletonMono<UIManager>::OnDestroy();
}

UIPopupManager* UIManager::Popups() {
    UIManager* m = Instance();
    return m ? m->_popupManager.Get() : nullptr;
}

void UIManager::ShowPopup(const std::string& popupName, std::any param) {
    if (auto* pm = Popups()) pm->ShowPopup(popupName, std::move(param));
}

// Both arguments are taken by value because the coroutine can resume after the caller's own
// strings are gone.
engine::Task<void> UIManager::ShowPopupWaitToHide(std::string popupName, std::any param) {
    bool shown = false;
    try {
        ShowPopup(popupName, std::move(param));
        shown = true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
    if (!shown) co_return;
    UIManager* m = Instance();
    // Held as a Ref and tested again after each frame, so a popup destroyed during the wait ends
    // the task instead of leaving a dangling pointer.
    engine::Ref<UIPopup> popup(m ? m->GetPopup(popupName) : nullptr);
    if (!popup) co_return;
    // A show may be pending, so the popup can still be Hidden here. This loop waits for it to
    // leave Hidden and the next one for its return; with the second alone, a pending show would
    // complete the task at once.
    while (popup && popup->VisibilityState == VisibilityState::Hidden) {
        // Hidden with nothing pending means the show was refused, and waiting on would never end.
        if (!popup->IsShowPending()) {
            engine::Debug::LogError("ShowPopupWaitToHide: " + popupName + " did not show");
            co_return;
        }
        co_await engine::NextFrame();
    }
    while (popup && popup->VisibilityState != VisibilityState::Hidden) co_await engine::NextFrame();
}

UIPopup* UIManager::GetVisiblePopup(const std::string& popupName) {
    auto* pm = Popups();
    return pm ? pm->GetVisiblePopup(popupName) : nullptr;
}

UIPopup* UIManager::GetTopVisiblePopup() {
    auto* pm = Popups();
    return pm ? pm->GetTopVisiblePopup() : nullptr;
}

int UIManager::GetVisiblePopupCount() {
    auto* pm = Popups();
    return pm ? static_cast<int>(pm->VisiblePopups().size()) : 0;
}

void UIManager::HideAllPopups(bool instantHide) {
    if (auto* pm = Popups()) pm->HideAllPopups(instantHide);
}

void UIManager::DestroyAllPopups() {
    if (auto* pm = Popups()) pm->DestroyAllPopups();
}

void UIManager::ShowMessage(const std::string& title, const std::string& message,
                            UIMessageBox::MessageBoxType type, UIMessageBox::OnMessageBoxAction callback) {
    if (auto* pm = Popups()) pm->ShowMessageDialog(title, message, type, std::move(callback));
}

void UIManager::ShowAlertMessage(const std::string& message, AlertType type) {
    UIManager* m = Instance();
    if (auto* a = m ? m->_alertEffectManager.Get() : nullptr) a->ShowAlertMessage(message, type);
}

// Called by the As template in the header when the cast fails; the typed lookup then returns null.
void UIManager::ReportWrongPopupClass(const std::string& popupName, const std::string& expected) {
    engine::Debug::LogError("UIManager: the popup \"" + popupName + "\" is not a " + expected);
}

// Uses this object's own popup manager, not the registered instance's as the static calls do.
UIPopup* UIManager::GetPopup(const std::string& popupName) const {
    auto* pm = _popupManager.Get();
    return pm ? pm->GetPopup(popupName) : nullptr;
}

}  // namespace Orvik
