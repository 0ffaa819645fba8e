// ZunToggle and ZunToggleGroup: of a set of scene objects, one at a time is shown through the group.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Utils/ObjectToggle/ZunToggleEffect.h"

namespace Orvik {

class ZunToggleGroup;

class ZunToggle : public engine::Behaviour {
  public:
    ZunToggle() = default;
    ZunToggle(const ZunToggle&) = default;

    engine::Ref<ZunToggleGroup> group;    // required
    engine::Ref<ZunToggleEffect> effect;  // none: plain activation of this object

    // Creation step: the first active toggle of a group becomes current, later ones switch off.
    void Awake() override;
    // Through the group. Without a group (a set-up error, reported at creation) the toggle is
    // simply made visible or invisible.
    virtual void Show();
    virtual void Hide();
    // The group is not told.
    void SetVisible(bool visible);
    // This object's own active flag, also when an effect is set.
    bool Visible() const;
};

class ZunToggleGroup : public engine::Behaviour {
  public:
    ZunToggleGroup() = default;
    ZunToggleGroup(const ZunToggleGroup&) = default;

    engine::Ref<ZunToggle> current;

    ZunToggle* Current() const { return current.Get(); }
    // Hides the current toggle, then shows `obj` (also when it is the current one).
    void ChangeTab(ZunToggle* obj);
    // Clears current when it is `obj`; hides `obj` in every case.
    void HideTab(ZunToggle* obj);
};

}  // namespace Orvik
