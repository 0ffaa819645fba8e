// UIPopupController: a popup's settings (stacking, backdrop, after-hide) and its guarded show and hide.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/AfterHideBehaviour.h"
#include "framework/UI/Scripts/UIPopup/UIPopupBehavior.h"

namespace Orvik {

class UIPopup;
class UIPopupManager;

class UIPopupController : public engine::Behaviour {
  public:
    UIPopupController() = default;
    UIPopupController(const UIPopupController&) = default;

    Orvik::AfterHideBehaviour AfterHideBehaviour = Orvik::AfterHideBehaviour::Disable;
    bool AlwaysOnTop = false;
    // When a hide finishes: true deactivates the object; false only turns its canvas and raycaster off.
    bool DeactiveGameObjectWhenHide = false;
    bool ShowOverlay = true;
    bool CloseByClickOutside = true;
    bool CloseByBackButton = true;
    // DestroyAllPopups destroys this popup (else hides it at once).
    bool DestroyOnLoadScene = true;
    // The root's canvas group fades in and out with the show and hide.
    bool FadeContent = true;
    UIPopupBehavior ShowBehavior{UI::Animation::AnimationType::Show};
    UIPopupBehavior HideBehavior{UI::Animation::AnimationType::Hide};
    engine::Ref<UIPopupManager> _popupManager;

    UIPopup* Popup() const;
    UIPopupManager* PopupManager() const;
    void Initialize(UIPopupManager* popupManager);
    // The popup is alive and Hiding.
    bool IsHidding() const;
    // Refused while hiding ("Popup is hiding, pls wait").
    void Show(std::any ps);
    // Only when the popup is alive and Shown.
    void Hide(bool instantHide);
    void DoDestroy();
};

}  // namespace Orvik
