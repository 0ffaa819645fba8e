// UIBasicSample: the sample's two button handlers.
#include "framework/UI/Examples/Scripts/UIBasicSample.h"

#include "engine/platform/Log.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"

namespace Orvik {

// Logs each click, then passes it to a static UIManager call: one opens the message box with no
// argument, the other raises an error alert. Neither handler keeps any state.
void UIBasicSample::OnOpenPopupClick() {
    engine::Debug::Log("Click open popup");
    UIManager::ShowPopup<UIMessageBox>();
}

void UIBasicSample::OnShowAlertClick() {
    engine::Debug::Log("Click Show Alert");
    UIManager::ShowAlertMessage("Fire in the hole!", AlertType::Error);
}

}  // namespace Orvik
