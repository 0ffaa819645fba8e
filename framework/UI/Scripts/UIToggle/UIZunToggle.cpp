// UIZunToggle and UIZunToggleGroup: exclusive visibility of a set of UI objects.
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"

#include "framework/Utils/ObjectToggle/ExclusiveToggle.h"

namespace Orvik {

// Forwards toggle and group calls to the shared detail functions, passing the object itself, so
// the rule of one visible toggle per group is kept there and not here.
void UIZunToggle::Awake() { detail::AwakeToggle(*this, "zun toggle group null "); }
void UIZunToggle::Show() { detail::ShowToggle(*this); }
void UIZunToggle::Hide() { detail::HideToggle(*this); }
void UIZunToggle::SetVisible(bool visible) { detail::SetToggleVisible(*this, visible); }
// Ignores parents: true even under an inactive parent.
bool UIZunToggle::Visible() const { return gameObject()->activeSelf(); }

void UIZunToggleGroup::ChangeTab(UIZunToggle* obj) { detail::ChangeGroupTab(*this, obj); }
void UIZunToggleGroup::HideTab(UIZunToggle* obj) { detail::HideGroupTab(*this, obj); }

}  // namespace Orvik
