// ShelterInsidePoint: a marker inside the shelter.
#pragma once

#include "engine/core/Component.h"

namespace Vantor {

class ShelterInsidePoint : public engine::Behaviour {};

}  // namespace Vantor
