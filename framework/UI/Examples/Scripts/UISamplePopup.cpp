// UISamplePopup: the confirmation question of the sample popup.
#include "framework/UI/Examples/Scripts/UISamplePopup.h"

#include "framework/UI/Scripts/UIPopup/UIManager.h"

namespace Orvik {

// Asks a yes/no question and hides this popup only from the answer callback, when the answer is
// Accept.
void UISamplePopup::OnHidePopupClick() {
    // The answer arrives later, when this popup may already be destroyed, so the callback holds a
    // Ref it can test instead of a raw this.
    engine::Ref<UISamplePopup> self(this);
    UIManager::ShowMessage("Confirm", "Are you sure to buy this item?", UIMessageBox::MessageBoxType::Yes_No,
                           [self](UIMessageBox::MessageBoxAction action) {
                               if (action == UIMessageBox::MessageBoxAction::Accept && self)
                                   self->Hide(false);
                               return true;
                           });
}

}  // namespace Orvik
