// UISampleView: a sample view; its creation and per-frame hooks do nothing.
#pragma once

#include "framework/UI/Scripts/UIView/UIView.h"

namespace Orvik {

class UISampleView : public UIView {
  public:
    UISampleView() = default;
    UISampleView(const UISampleView&) = default;
};

}  // namespace Orvik
