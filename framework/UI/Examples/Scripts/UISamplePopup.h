// UISamplePopup: a sample popup that asks for confirmation before it closes.
#pragma once

#include <string_view>

#include "framework/UI/Scripts/UIPopup/UIPopup.h"

namespace Orvik {

class UISamplePopup : public UIPopup {
  public:
    static constexpr std::string_view PopupName = "SamplePopup";

    UISamplePopup() = default;
    UISamplePopup(const UISamplePopup&) = default;

    // Asks "Are you sure to buy this item?"; Accept hides this popup.
    void OnHidePopupClick();
    void OnCancelClick() { Hide(false); }
};

}  // namespace Orvik
