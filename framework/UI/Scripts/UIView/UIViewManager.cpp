// UIViewManager: registration, switching, lookups and the back stack of views.
#include "framework/UI/Scripts/UIView/UIViewManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"

namespace Orvik {

// Keeps the controllers in a name-to-controller map, which Awake must fill before a lookup can
// succeed. A show resolves its name there, hides the other views and then forwards to the
// controller, while GoBack takes its name from the history stack and follows the same path.
void UIViewManager::Awake() {
    _dictUiView->clear();
    for (auto* c : GetComponentsInChildren<UIViewController>(true)) {
        // Runs before the duplicate check, so a controller refused for its name still knows this
        // manager.
        c->Initialize(this);
        if (_dictUiView->contains(c->ViewName)) {
            engine::Debug::LogError("An item with the same key has already been added. Key: " + c->ViewName);
            continue;
        }
        (*_dictUiView)[c->ViewName] = c;
    }
}

std::stack<std::string>& UIViewManager::LastShownView() {
    if (!_lastShownView) _lastShownView->emplace();
    return **_lastShownView;
}

UIViewController* UIViewManager::GetViewControllerByName(const std::string& viewName) {
    auto it = _dictUiView->find(viewName);
    if (it == _dictUiView->end() || !it->second) {
        engine::Debug::LogError("No ViewController with name " + viewName);
        return nullptr;
    }
    return it->second.Get();
}

UIViewController* UIViewManager::ShowView(const std::string& viewName, std::any ps, bool isBack) {
    UIViewController* c = GetViewControllerByName(viewName);
    // Leaving here, before the hide step, keeps the current view on screen when the name is
    // unknown.
    if (!c) return nullptr;
    HideOthersView(viewName);
    c->Show(std::move(ps), isBack);
    return c;
}

// An unregistered name is ignored silently here, whereas GetViewControllerByName logs it.
void UIViewManager::HideView(const std::string& viewName, bool instantHide) {
    auto it = _dictUiView->find(viewName);
    if (it != _dictUiView->end() && it->second) it->second->Hide(instantHide);
}

void UIViewManager::HideOthersView(const std::string& viewName) {
    // Walks a copy, so a change to the map while a view hides cannot invalidate the loop.
    std::vector<std::pair<std::string, engine::Ref<UIViewController>>> entries(_dictUiView->begin(),
                                                                               _dictUiView->end());
    for (auto& [name, ref] : entries) {
        UIViewController* c = ref.Get();
        UIView* v = c ? c->View() : nullptr;
        if (!v) {
            engine::Debug::LogError(engine::Format("view {0} do not have ViewController or UiView", name));
            return;
        }
        if (name != viewName && v->IsVisible()) v->Hide(false);
    }
}

void UIViewManager::InitAllViews() {
    for (auto& [name, c] : *_dictUiView) {
        if (!c) continue;
        if (auto* v = c->View()) v->InitOnce();
    }
}

UIViewController* UIViewManager::GoBack() {
    auto& stack = LastShownView();
    // The top entry counts as the current view, so going back needs a second one. With Home, Shop,
    // Item on the stack, Item is popped and Shop is shown with empty parameters.
    if (stack.size() < 2) return nullptr;
    stack.pop();
    return ShowView(stack.top(), {}, true);
}

}  // namespace Orvik
