// ZunToggle and ZunToggleGroup: exclusive visibility of a set of scene objects.
#include "framework/Utils/ObjectToggle/ZunToggle.h"

#include "framework/Utils/ObjectToggle/ExclusiveToggle.h"

namespace Orvik {

void ZunToggle::Awake() { detail::AwakeToggle(*this, ""); }
void ZunToggle::Show() { detail::ShowToggle(*this); }
void ZunToggle::Hide() { detail::HideToggle(*this); }
void ZunToggle::SetVisible(bool visible) { detail::SetToggleVisible(*this, visible); }
bool ZunToggle::Visible() const { return gameObject()->activeSelf(); }

void ZunToggleGroup::ChangeTab(ZunToggle* obj) { detail::ChangeGroupTab(*this, obj); }
void ZunToggleGroup::HideTab(ZunToggle* obj) { detail::HideGroupTab(*this, obj); }

}  // namespace Orvik
