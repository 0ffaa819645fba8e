// Scene component of the game's menu with no state and no behaviour (kept for scene authoring).
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

class PlayerInventory : public engine::Behaviour {};

}  // namespace Vantor
