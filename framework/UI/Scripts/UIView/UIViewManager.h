// UIViewManager: the views below it by name; showing one hides the others; the back stack of names.
#pragma once

#include <tsl/ordered_map.h>

#include <any>
#include <optional>
#include <stack>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIView/UIView.h"
#include "framework/UI/Scripts/UIView/UIViewController.h"

namespace Orvik {

class UIViewManager : public engine::Behaviour {
  public:
    UIViewManager() = default;

    // Creation step: registers every controller below it, inactive ones included. A name used twice
    // logs an error and keeps the first.
    void Awake() override;

    UIViewController* ShowView(const std::string& viewName, std::any ps = {}, bool isBack = false);
    void HideView(const std::string& viewName, bool instantHide = false);
    void HideOthersView(const std::string& viewName);
    // Error "No ViewController with name " + viewName when missing.
    UIViewController* GetViewControllerByName(const std::string& viewName);
    template <class TView>
    TView* GetViewByName(const std::string& viewName) {
        auto* c = GetViewControllerByName(viewName);
        return c ? dynamic_cast<TView*>(c->View()) : nullptr;
    }
    void InitAllViews();
    // Names pushed by shows of views that can go back; created on first use.
    std::stack<std::string>& LastShownView();
    // Shows the view below the top of the back stack as a back navigation and pops the top; none
    // when there is nothing to go back to.
    UIViewController* GoBack();

  private:
    // Registered views and the back history belong to the original: a copy registers its own.
    engine::NotCloned<tsl::ordered_map<std::string, engine::Ref<UIViewController>>> _dictUiView;
    engine::NotCloned<std::optional<std::stack<std::string>>> _lastShownView;
    engine::NotCloned<std::optional<std::stack<std::string>>> _lastHiddenView;
};

}  // namespace Orvik
