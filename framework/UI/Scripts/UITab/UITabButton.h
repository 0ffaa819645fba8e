// UITabButton and UITabGroup: tabs with a plain selected flag, selected and deselected events and a
// sound on every click.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "framework/UI/Scripts/Base/CallbackList.h"
#include "framework/UI/Scripts/UITab/UITabEffect.h"

namespace Orvik {

class UITabGroup;

class UITabButton : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    UITabButton() = default;
    UITabButton(const UITabButton&) = default;

    engine::Ref<UITabGroup> group;  // required; clicks without one are ignored
    bool isDefault = false;
    std::string soundSelected = "Tap";  // empty: no sound
    CallbackList onTabSelected;
    CallbackList onTabDeselected;
    bool IsSelected = false;

    void Select(bool triggerEvent);
    void Deselect(bool triggerEvent);
    void ActiveMe();

    void Awake() override;
    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

  private:
    engine::Ref<UITabEffect> _effect;
};

class UITabGroup : public engine::Behaviour {
  public:
    UITabGroup() = default;
    UITabGroup(const UITabGroup&) = default;

    UITabButton* Current() const { return _current.Get(); }
    // No duplicate check.
    void Subcribe(UITabButton* tab);
    // Deselects the current tab and selects `tabButton` (again, when it is the current one).
    void ChangeTab(UITabButton* tabButton, bool triggerEvent = true);
    const std::optional<std::vector<engine::Ref<UITabButton>>>& Tabs() const { return _listTabs; }

  private:
    std::optional<std::vector<engine::Ref<UITabButton>>> _listTabs;
    engine::Ref<UITabButton> _current;
};

}  // namespace Orvik
