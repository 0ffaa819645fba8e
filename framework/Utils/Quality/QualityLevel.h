// QualityLevel: the framework's names for the engine's quality levels, cheapest first.
#pragma once

#include "engine/platform/Enum.h"

namespace Orvik {

#define ORVIK_MEMBERS_QualityLevel(X) \
    X(Low, 0)                         \
    X(Medium, 1)                      \
    X(High, 2)
VANTOR_ENUM(QualityLevel, int, ORVIK_MEMBERS_QualityLevel)

// Members of QualityLevel; the engine must have exactly as many quality levels.
inline constexpr int kQualityLevelCount = 3;

}  // namespace Orvik
