// UIZunToggle and UIZunToggleGroup: of a set of UI objects (button rows, panels), one at a time is shown.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggleEffect.h"

namespace Orvik {

class UIZunToggleGroup;

class UIZunToggle : public engine::Behaviour {
  public:
    UIZunToggle() = default;
    UIZunToggle(const UIZunToggle&) = default;

    engine::Ref<UIZunToggleGroup> group;    // required
    engine::Ref<UIZunToggleEffect> effect;  // none: plain activation of this object

    // Creation step: the first active toggle of a group becomes current, later ones switch off.
    void Awake() override;
    // Through the group; without one (reported at creation) the toggle is made visible or invisible.
    void Show();
    void Hide();
    // The group is not told.
    void SetVisible(bool visible);
    // This object's own active flag, also when an effect is set.
    bool Visible() const;
};

class UIZunToggleGroup : public engine::Behaviour {
  public:
    UIZunToggleGroup() = default;
    UIZunToggleGroup(const UIZunToggleGroup&) = default;

    engine::Ref<UIZunToggle> current;

    UIZunToggle* Current() const { return current.Get(); }
    void ChangeTab(UIZunToggle* obj);
    void HideTab(UIZunToggle* obj);
};

}  // namespace Orvik
