// AudioType: whether a sound database entry is a sound effect or music.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Orvik {

#define ORVIK_MEMBERS_AudioType(X) \
    X(SFX, 0)                      \
    X(BGM, 1)
VANTOR_ENUM(AudioType, int32_t, ORVIK_MEMBERS_AudioType)

}  // namespace Orvik
