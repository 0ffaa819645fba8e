// UIPopupController: guarded show, hide and destruction of the popup beside it.
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"

namespace Orvik {

UIPopup* UIPopupController::Popup() const {
    return GetComponent<UIPopup>();
}

UIPopupManager* UIPopupController::PopupManager() const {
    return _popupManager.Get();
}

void UIPopupController::Initialize(UIPopupManager* popupManager) {
    _popupManager = popupManager;
}

// False when the popup component is gone, so waiting loops built on this end.
bool UIPopupController::IsHidding() const {
    auto* p = Popup();
    return p && p->VisibilityState == VisibilityState::Hiding;
}

// A refused show drops its argument. UIPopupManager::ShowPopup checks IsHidding first and waits
// instead.
void UIPopupController::Show(std::any ps) {
    if (IsHidding()) {
        engine::Debug::Log("Popup is hiding, pls wait");
        return;
    }
    if (auto* p = Popup()) p->Show(std::move(ps));
}

void UIPopupController::Hide(bool instantHide) {
    auto* p = Popup();
    // A hide requested during Showing is dropped here; UIPopup::Hide called directly would
    // interrupt the show.
    if (p && p->VisibilityState == VisibilityState::Shown) p->Hide(instantHide);
}

// Destroys without a hide, so this calls neither OnHiding nor OnHidden. The manager drops the dead
// entry from its visible list at its next cleanup.
void UIPopupController::DoDestroy() {
    if (!Popup()) return;
    engine::Debug::LogWarning("Destroy " + gameObject()->name());
    engine::Object::Destroy(gameObject());
}

}  // namespace Orvik
