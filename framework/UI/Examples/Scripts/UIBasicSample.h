// UIBasicSample: sample buttons that open the message box without an argument and show an alert.
#pragma once

#include "engine/core/Component.h"

namespace Orvik {

class UIBasicSample : public engine::Behaviour {
  public:
    void OnOpenPopupClick();
    void OnShowAlertClick();
};

}  // namespace Orvik
