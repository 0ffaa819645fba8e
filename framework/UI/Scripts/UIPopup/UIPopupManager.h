// UIPopupManager: creates popups from the database on first show, caches them by name, defers shows
// while hiding, keeps the visible list and computes the stacking order.
#pragma once

#include <tsl/ordered_map.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"

namespace engine {
class Transform;
}

namespace Orvik {

class UIPopup;
class UIPopupController;

class UIPopupManager : public engine::Behaviour {
  public:
    UIPopupManager() = default;

    engine::Event<const std::string&> OnShowPopup;
    engine::Event<const std::string&> OnHidePopup;
    std::shared_ptr<const UIPopupDatabase> database;
    // Parent of every created popup; its children in sibling order are the stack as drawn.
    engine::Ref<engine::Transform> popupsContainer;

    void Initialize() {}
    // The back button (Escape) reaches the popups while the manager is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // The back button: OnBackClick of the topmost popup that is showing or shown (popups that are
    // hiding or hidden are passed over); nothing when no popup is open. True when a popup took it.
    bool OnBackButton();

    // Throws std::runtime_error when the name is not in the database or its template has no controller.
    void ShowPopup(const std::string& popupName, std::any ps = {});
    UIPopupController* GetPopupFromCacheOrCreate(const std::string& popupName, std::any ps);
    UIPopupController* CreateDefaultPopup(const std::string& name);
    void HidePopup(const std::string& name, bool instantHide = false);
    void HideAllPopups(bool instantHide = false);
    // Acts 0.01 s of scaled time later.
    void DestroyAllPopups();
    void ShowMessageDialog(const std::string& title, const std::string& message,
                           UIMessageBox::MessageBoxType style, UIMessageBox::OnMessageBoxAction callback);

    UIPopup* GetPopup(const std::string& popupName) const;
    UIPopupController* GetPopupController(const std::string& popupName) const;
    UIPopup* GetVisiblePopup(const std::string& popupName) const;
    UIPopup* GetTopVisiblePopup() const;
    // The visible list: popups whose show finished, in that order (the last is the top).
    const std::vector<engine::Ref<UIPopup>>& VisiblePopups() const { return _visiblePopups; }
    void AddVisiblePopup(UIPopup* popup);
    void RemoveVisiblePopup(UIPopup* popup);
    void RemoveHiddenFromVisiblePopups();
    void RemoveNullsFromVisiblePopups();

    // Sibling indexes among the container's active children (see the stacking rule in UIPopup::Show).
    int GetLowestAlwaysOnTopPopupOrder() const;
    int GetHighestAlwaysOnTopPopupOrder() const;
    int GetActiveTopPopupOrder() const;

  private:
    engine::Routine WaitToShow(engine::Ref<UIPopupController> controller, std::any ps);
    void WaitDestroyAllDialog();
    // Children of the container with their sibling index, active ones only.
    template <class F>
    void ForActiveChildren(F&& f) const;

    // The popups made so far belong to the original: a copy makes its own.
    engine::NotCloned<tsl::ordered_map<std::string, engine::Ref<UIPopup>>> _dictPopup;
    engine::NotCloned<tsl::ordered_map<std::string, engine::Ref<UIPopupController>>> _dictPopupControllers;
    engine::NotCloned<std::vector<engine::Ref<UIPopup>>> _visiblePopups;
    engine::NotCloned<engine::Subscription> backButton_;
};

}  // namespace Orvik
