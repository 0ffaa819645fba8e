// UIZunTab, UIZunTabGroup and UIZunTabController: a tab bar whose selected tab is the one whose
// button is not interactable.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UITab/UIZunTabBaseEffect.h"

namespace engine {
class Button;
}

namespace Orvik {

class UIButton;
class UIZunTabGroup;

class UIZunTab : public engine::Behaviour {
  public:
    UIZunTab() = default;
    UIZunTab(const UIZunTab&) = default;

    engine::Ref<UIZunTabGroup> group;  // none: clicks only fetch the button
    engine::Ref<UIZunTabBaseEffect> effect;
    bool isDefault = false;
    bool autoAddListener = true;
    engine::Ref<engine::Button> btn;  // found on the same object when not set
    engine::Ref<UIButton> btnZun;     // kept in step with btn's interactable flag

    bool IsCurrentTab() const;
    void OnBaseClick();
    bool Interaction() const;
    void SetInteraction(bool v);

    void Awake() override;

  private:
    void HookClick();
};

class UIZunTabGroup : public engine::Behaviour {
  public:
    UIZunTabGroup() = default;
    UIZunTabGroup(const UIZunTabGroup&) = default;

    engine::Ref<UIZunTab> current;

    UIZunTab* Current() const { return current.Get(); }
    // The old tab pressable with its normal look, the new one not, with its disabled look.
    void ChangeTab(UIZunTab* tab);
};

class UIZunTabController : public engine::Behaviour {
  public:
    UIZunTabController() = default;
    UIZunTabController(const UIZunTabController&) = default;

    std::vector<engine::Ref<UIZunTab>> _lstTabs;

    void RegisterTab(UIZunTab* tab);
    // Clicks the tab at `index`; out of range logs "Error!!! Not found item <index>".
    void ShowTab(int index);
};

}  // namespace Orvik
