// ScriptStatus: how far a scripted action or a sequence has got.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

#define TARNEL_MEMBERS_ScriptStatus(X) X(Processing, 0) X(Complete, 1) X(Fail, 2)

namespace Tarnel {

VANTOR_ENUM(ScriptStatus, int32_t, TARNEL_MEMBERS_ScriptStatus)

}  // namespace Tarnel
