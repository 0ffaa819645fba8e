// Placeholder bodies.
#include "game/Battle/ShelterPointGroup.h"

namespace Vantor {

ShelterOutsidePoint* ShelterPointGroup::RandomPoint() const {
    return nullptr;
}

}  // namespace Vantor
