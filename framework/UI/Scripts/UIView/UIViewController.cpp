// UIViewController: the link between a view, its settings and its manager.
#include "framework/UI/Scripts/UIView/UIViewController.h"

#include "engine/core/GameObject.h"
#include "framework/UI/Scripts/UIView/UIView.h"
#include "framework/UI/Scripts/UIView/UIViewManager.h"

namespace Orvik {

// Forwards show and hide calls to the UIView found on the same component owner. The lookup is
// lazy: the first call that needs the view stores it, and an empty result is looked up again next
// time. Without a view, both calls do nothing.
UIView* UIViewController::View() {
    if (!_view) _view = GetComponent<UIView>();
    return _view.Get();
}
UIViewManager* UIViewController::ViewManager() const {
    return _viewManager.Get();
}
void UIViewController::Initialize(UIViewManager* viewManager) {
    _viewManager = viewManager;
}
void UIViewController::Show(std::any ps, bool isBack) {
    if (auto* v = View()) v->Show(std::move(ps), isBack);
}
void UIViewController::Hide(bool instantHide) {
    if (auto* v = View()) v->Hide(instantHide, false);
}

}  // namespace Orvik
