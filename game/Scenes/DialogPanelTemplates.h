// The dialog panel of the battle screen: feed, row template, the two button groups, sparks, warning
// banner, idle hand and gold icons, built under a HUD rectangle.
#pragma once

namespace engine {
class RectTransform;
}

namespace Vantor {

class UIDialogControllerPanel;

// Builds the panel filling `parent`; the caller sets its `_popup` and `_daySystem`.
UIDialogControllerPanel* BuildDialogPanel(engine::RectTransform* parent);

}  // namespace Vantor
