// UIManager: the scene singleton the game opens popups, message boxes and toast alerts through.
#pragma once

#include <any>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/task/Task.h"
#include "framework/UI/Scripts/UIAlert/AlertType.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIPopup/UIPopupType.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace engine {
class Camera;
}

namespace Orvik {

class UIAlertManager;
class UIAlertEffectManager;
class UIPopup;
class UIPopupManager;

// The static operations need a registered instance; without one they log the singleton's warning
// and do nothing (the lookups give none).
class UIManager : public ManualSingletonMono<UIManager> {
  public:
    UIManager() = default;
    UIManager(const UIManager&) = default;

    bool showDebugLog = true;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<UIAlertManager> _alertManager;
    engine::Ref<UIAlertEffectManager> _alertEffectManager;
    engine::Ref<UIPopupManager> _popupManager;

    // Registers, finds the unset managers on its object and active descendants, then sets the log
    // filter to errors.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Throws std::runtime_error for a name missing from the database or a template without controller.
    static void ShowPopup(const std::string& popupName, std::any param = {});
    // Completes once the popup has been shown and is Hidden again. A missing popup or a refused show
    // completes it at once with an error line.
    static engine::Task<void> ShowPopupWaitToHide(std::string popupName, std::any param = {});
    static UIPopup* GetVisiblePopup(const std::string& popupName);
    static UIPopup* GetTopVisiblePopup();
    static int GetVisiblePopupCount();
    static void HideAllPopups(bool instantHide);
    static void DestroyAllPopups();
    static void ShowMessage(const std::string& title, const std::string& message,
                            UIMessageBox::MessageBoxType type,
                            UIMessageBox::OnMessageBoxAction callback = {});
    static void ShowAlertMessage(const std::string& message, AlertType type);
    static void DebugLog(const std::string&, const void* = nullptr) {}

    UIPopup* GetPopup(const std::string& popupName) const;

    // The same operations opened by the popup's class (UIPopupType.h): the name comes from P, and a
    // show's argument must be P::Param, so a name and its argument cannot drift apart. The names
    // above stay for popups named by data.
    template <NamedPopup P>
    static void ShowPopup() {
        ShowPopup(PopupNameOf<P>());
    }
    template <PopupWithParam P>
    static void ShowPopup(typename P::Param param) {
        ShowPopup(PopupNameOf<P>(), std::any(std::move(param)));
    }
    template <NamedPopup P>
    static engine::Task<void> ShowPopupWaitToHide() {
        return ShowPopupWaitToHide(PopupNameOf<P>());
    }
    template <PopupWithParam P>
    static engine::Task<void> ShowPopupWaitToHide(typename P::Param param) {
        return ShowPopupWaitToHide(PopupNameOf<P>(), std::any(std::move(param)));
    }
    // The visible popup of P's name as a P; none when it is not visible, or (with an error line) when
    // the popup of that name is of another class.
    template <NamedPopup P>
    static P* GetVisiblePopup() {
        return As<P>(GetVisiblePopup(PopupNameOf<P>()));
    }
    template <NamedPopup P>
    P* GetPopup() const {
        return As<P>(GetPopup(PopupNameOf<P>()));
    }

  private:
    template <class P>
    static P* As(UIPopup* popup) {
        if (!popup) return nullptr;
        if (auto* p = dynamic_cast<P*>(popup)) return p;
        ReportWrongPopupClass(PopupNameOf<P>(), engine::QualifiedTypeName<P>());
        return nullptr;
    }
    static void ReportWrongPopupClass(const std::string& popupName, const std::string& expected);
    static UIPopupManager* Popups();
    void OnSceneLoaded() {}
    bool subscribed_ = false;
};

}  // namespace Orvik
