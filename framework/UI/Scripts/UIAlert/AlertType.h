// AlertType: the colour family of a toast alert.
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

enum class AlertType : int { Normal = 0, Error = 1 };
VANTOR_ENUM_NAMES(AlertType, {AlertType::Normal, "Normal"}, {AlertType::Error, "Error"});

}  // namespace Orvik
