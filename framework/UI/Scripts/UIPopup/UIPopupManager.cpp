// UIPopupManager: popup creation and cache, deferred shows, hiding, destruction and the popup stack.
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"

namespace Orvik {

void UIPopupManager::OnEnable() {
    // The subscription holds a Ref, so a back press after the manager is gone is ignored.
    engine::Ref<UIPopupManager> self(this);
    backButton_ = engine::Input::OnBack().Subscribe([self] {
        if (auto* m = self.Get()) m->OnBackButton();
    });
}

void UIPopupManager::OnDisable() {
    engine::Input::OnBack().Unsubscribe(backButton_);
    backButton_ = {};
}

// Offers the press to the topmost open popup only. If that one refuses, the result is false and
// those below are not asked; a popup that is already Hiding is passed over.
bool UIPopupManager::OnBackButton() {
    auto open = [](UIPopup* p) {
        return p && p->gameObject()->activeInHierarchy() &&
               (p->VisibilityState == VisibilityState::Shown ||
                p->VisibilityState == VisibilityState::Showing);
    };
    UIPopup* top = nullptr;
    // The container's sibling order is the stack as drawn; without a container, the visible list's.
    if (auto* container = popupsContainer.Get()) {
        for (int i = container->childCount() - 1; i >= 0 && !top; --i) {
            auto* p = container->GetChild(i)->gameObject()->GetComponent<UIPopup>();
            if (open(p)) top = p;
        }
    } else {
        for (auto it = _visiblePopups->rbegin(); it != _visiblePopups->rend() && !top; ++it)
            if (open(it->Get())) top = it->Get();
    }
    return top && top->OnBackClick();
}

void UIPopupManager::ShowPopup(const std::string& popupName, std::any ps) {
    // The argument is copied here because a newly created popup needs it in OnInit, and Show needs
    // it again below. An unknown name throws from this call.
    UIPopupController* controller = GetPopupFromCacheOrCreate(popupName, ps);
    if (controller->IsHidding()) {
        // Counted before the wait starts so that IsShowPending is true at once; WaitToShow takes
        // the count back.
        if (auto* p = controller->Popup()) ++p->deferredShows_;
        StartCoroutine(WaitToShow(controller, std::move(ps)));
        return;
    }
    controller->Show(std::move(ps));
    // Reports that the show was requested, not that its animation has finished.
    OnShowPopup.Invoke(controller->gameObject()->name());
}

UIPopupController* UIPopupManager::GetPopupFromCacheOrCreate(const std::string& popupName, std::any ps) {
    // An entry whose popup was destroyed tests false and is replaced by a new instance. For a
    // living popup the argument is ignored here and arrives through Show.
    if (auto it = _dictPopupControllers->find(popupName); it != _dictPopupControllers->end() && it->second)
        return it->second.Get();
    UIPopupController* controller = CreateDefaultPopup(popupName);
    // The object takes the popup name, which GetVisiblePopup compares and the show and hide events
    // report.
    controller->gameObject()->SetName(popupName);
    (*_dictPopupControllers)[popupName] = controller;
    UIPopup* popup = controller->GetComponent<UIPopup>();
    // The controller is already cached at this point, so OnInit can find it by name, but GetPopup
    // finds the popup only after Initialize returns.
    if (popup) popup->Initialize(std::move(ps));
    (*_dictPopup)[popupName] = popup;
    return controller;
}

// Returns a controller or throws, so callers need no null check.
UIPopupController* UIPopupManager::CreateDefaultPopup(const std::string& name) {
    const UIPopupLink* link = database ? database->Find(name) : nullptr;
    if (!link) {
        engine::Debug::LogError("Not found popup in database: " + name);
        throw std::runtime_error(name + " Not found popup in database!");
    }
    engine::GameObject* instance = link->popup ? link->popup(popupsContainer.Get()) : nullptr;
    UIPopupController* controller = instance ? instance->GetComponent<UIPopupController>() : nullptr;
    if (!controller) {
        // An instance without a controller is removed at once, so a failed build leaves nothing
        // behind in the container.
        if (instance) engine::Object::DestroyImmediate(instance);
        engine::Debug::LogError("Cannot instance " + name);
        throw std::runtime_error(name + " doesn't have component UIPopupController!");
    }
    controller->_popupManager = this;
    if (auto* container = popupsContainer.Get()) {
        if (instance->transform()->parent() != container) instance->transform()->SetParent(container, false);
        // Sibling order is the drawing order, so a new popup starts on top until PlaceInStack
        // moves it.
        instance->transform()->SetAsLastSibling();
    }
    return controller;
}

engine::Routine UIPopupManager::WaitToShow(engine::Ref<UIPopupController> controller, std::any ps) {
    // Takes the count back however the wait ends, including when the controller dies or the
    // routine is destroyed while suspended.
    struct Pending {
        engine::Ref<UIPopup> popup;
        ~Pending() {
            if (auto* p = popup.Get()) --p->deferredShows_;
        }
    } pending{controller ? controller->Popup() : nullptr};
    while (controller && controller->IsHidding()) co_yield nullptr;
    // The popup may have been destroyed by its hide (Destroy after hide): the deferred show is dropped.
    if (!controller) co_return;
    if (auto* p = pending.popup.Get()) --p->deferredShows_;
    // Clearing the reference keeps the destructor from subtracting again: a single wait goes from
    // 1 to 0 and would otherwise end at -1.
    pending.popup = nullptr;
    controller->Show(std::move(ps));
    OnShowPopup.Invoke(controller->gameObject()->name());
}

// A name without a living popup is ignored and creates nothing. OnHidePopup reports the request,
// even if the controller did not act on it because the popup was not Shown.
void UIPopupManager::HidePopup(const std::string& name, bool instantHide) {
    engine::Debug::Log("HidePopup " + name);
    UIPopupController* controller = GetPopupController(name);
    if (!controller) return;
    controller->Hide(instantHide);
    OnHidePopup.Invoke(controller->gameObject()->name());
}

void UIPopupManager::HideAllPopups(bool instantHide) {
    // Works on a copy because hide handlers and listeners may create popups and so change the map
    // during the loop.
    std::vector<engine::Ref<UIPopupController>> controllers;
    for (auto& [name, c] : *_dictPopupControllers) controllers.push_back(c);
    for (auto& c : controllers) {
        if (!c) continue;
        c->Hide(instantHide);
        // Tested again because an instant hide may have destroyed the popup.
        if (c) OnHidePopup.Invoke(c->gameObject()->name());
    }
}

// Only schedules the work, so the popups still exist when this returns.
void UIPopupManager::DestroyAllPopups() {
    engine::Ref<UIPopupManager> self(this);
    Invoke("WaitDestroyAllDialog", 0.01f, [self] {
        if (self) self->WaitDestroyAllDialog();
    });
}

void UIPopupManager::WaitDestroyAllDialog() {
    std::vector<engine::Ref<UIPopupController>> controllers;
    for (auto& [name, c] : *_dictPopupControllers) controllers.push_back(c);
    for (auto& c : controllers) {
        if (!c) continue;
        // Raised before the destruction, while the name can still be read; a listener may destroy
        // the popup itself, hence the second test.
        OnHidePopup.Invoke(c->gameObject()->name());
        if (!c) continue;
        if (c->DestroyOnLoadScene)
            c->DoDestroy();
        else
            c->Hide(true);
    }
}

void UIPopupManager::ShowMessageDialog(const std::string& title, const std::string& message,
                                       UIMessageBox::MessageBoxType style,
                                       UIMessageBox::OnMessageBoxAction callback) {
    UIMessageBox::MessageBoxParam p;
    p.MessageTitle = title;
    p.MessageBody = message;
    p.MessageBoxType = style;
    p.OnMessageBoxActionCallback = std::move(callback);
    // The struct travels inside std::any, so the receiving popup must read it with exactly this
    // type. The message box name needs a database row, or this throws.
    ShowPopup(PopupNameOf<UIMessageBox>(), std::move(p));
}

// Null both for a name not yet created and for a popup since destroyed, whose entry stays in the
// map.
UIPopup* UIPopupManager::GetPopup(const std::string& popupName) const {
    auto it = _dictPopup->find(popupName);
    return it == _dictPopup->end() ? nullptr : it->second.Get();
}

UIPopupController* UIPopupManager::GetPopupController(const std::string& popupName) const {
    auto it = _dictPopupControllers->find(popupName);
    return it == _dictPopupControllers->end() ? nullptr : it->second.Get();
}

UIPopup* UIPopupManager::GetVisiblePopup(const std::string& popupName) const {
    for (const auto& p : *_visiblePopups)
        if (p && p->gameObject()->name() == popupName) return p.Get();
    return nullptr;
}

// The last living entry in order of joining the list, which need not match the sibling order.
UIPopup* UIPopupManager::GetTopVisiblePopup() const {
    for (auto it = _visiblePopups->rbegin(); it != _visiblePopups->rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

// A popup already listed keeps its place, so showing it again does not move it to the end.
void UIPopupManager::AddVisiblePopup(UIPopup* popup) {
    if (!popup) return;
    for (const auto& p : *_visiblePopups)
        if (p.Get() == popup) return;
    _visiblePopups->emplace_back(popup);
}

void UIPopupManager::RemoveVisiblePopup(UIPopup* popup) {
    for (auto it = _visiblePopups->begin(); it != _visiblePopups->end(); ++it) {
        if (it->Get() == popup) {
            _visiblePopups->erase(it);
            return;
        }
    }
}

void UIPopupManager::RemoveNullsFromVisiblePopups() {
    // Runs backwards so that an erase shifts only entries already checked: removing index 1 of 3
    // moves the entry at 2 down to 1.
    for (int i = static_cast<int>(_visiblePopups->size()) - 1; i >= 0; --i)
        if (!(*_visiblePopups)[static_cast<size_t>(i)]) _visiblePopups->erase(_visiblePopups->begin() + i);
}

void UIPopupManager::RemoveHiddenFromVisiblePopups() {
    // Must come first, because the loop below dereferences each entry.
    RemoveNullsFromVisiblePopups();
    for (int i = static_cast<int>(_visiblePopups->size()) - 1; i >= 0; --i)
        if ((*_visiblePopups)[static_cast<size_t>(i)]->VisibilityState == VisibilityState::Hidden)
            _visiblePopups->erase(_visiblePopups->begin() + i);
}

// Indexes count inactive siblings too, so they can be used directly as positions in the parent. A
// child without a popup is reported as not always on top.
template <class F>
void UIPopupManager::ForActiveChildren(F&& f) const {
    auto* container = popupsContainer.Get();
    if (!container) return;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::Transform* child = container->GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        auto* popup = child->gameObject()->GetComponent<UIPopup>();
        auto* controller = popup ? popup->Controller() : nullptr;
        f(i, controller && controller->AlwaysOnTop);
    }
}

// Returns the largest index among active always-on-top popups: with such popups at 2 and 4 it
// gives 4. The result is 0 when there are none.
int UIPopupManager::GetLowestAlwaysOnTopPopupOrder() const {
    int order = 0;
    ForActiveChildren([&](int index, bool onTop) {
        if (onTop && index >= order) order = index;
    });
    return order;
}

// Starts from the largest index and moves down to the smallest one: for popups at 2 and 4 it goes
// from 4 to 2. Without any it stays 0.
int UIPopupManager::GetHighestAlwaysOnTopPopupOrder() const {
    int order = GetLowestAlwaysOnTopPopupOrder();
    ForActiveChildren([&](int index, bool onTop) {
        if (onTop && index <= order) order = index;
    });
    return order;
}

// The largest index among active children that are not always on top: with active ones at 0 and 1
// and an inactive one at 3, the result is 1.
int UIPopupManager::GetActiveTopPopupOrder() const {
    int order = 0;
    ForActiveChildren([&](int index, bool onTop) {
        if (!onTop && index >= order) order = index;
    });
    return order;
}

}  // namespace Orvik
