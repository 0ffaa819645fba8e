// UIViewController: a view's name, back-stack flag and transitions, beside the view.
#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimation.h"

namespace Orvik {

class UIView;
class UIViewManager;

class UIViewController : public engine::Behaviour {
  public:
    UIViewController() = default;
    UIViewController(const UIViewController&) = default;

    std::string ViewName;   // the key the manager finds the view by
    bool CanGoBack = true;  // a show records the name on the back stack
    bool DeactiveGameObjectWhenHide = false;
    UI::Animation::UIAnimationBehavior ShowBehavior{UI::Animation::AnimationType::Show};
    UI::Animation::UIAnimationBehavior HideBehavior{UI::Animation::AnimationType::Hide};
    engine::Ref<UIViewManager> _viewManager;

    UIView* View();
    UIViewManager* ViewManager() const;
    void Initialize(UIViewManager* viewManager);
    void Show(std::any ps, bool isBack);
    void Hide(bool instantHide);

  private:
    engine::Ref<UIView> _view;
};

}  // namespace Orvik
