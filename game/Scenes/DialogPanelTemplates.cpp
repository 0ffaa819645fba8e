// The dialog panel's objects: placeholder, replaced by the panel's builder.
#include "game/Scenes/DialogPanelTemplates.h"

#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"

namespace Vantor {

UIDialogControllerPanel* BuildDialogPanel(engine::RectTransform* parent) {
    auto* rt = Build::Stretch(parent->gameObject(), "DialogPanel");
    return rt->gameObject()->AddComponent<UIDialogControllerPanel>();
}

}  // namespace Vantor
