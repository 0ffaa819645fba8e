// AudioType: whether a sound database entry is a sound effect or music.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Orvik {

enum class AudioType : int32_t {
    SFX = 0,
    BGM = 1,
};
VANTOR_ENUM_NAMES(AudioType, {AudioType::SFX, "SFX"}, {AudioType::BGM, "BGM"})

}  // namespace Orvik
