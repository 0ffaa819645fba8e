// Placeholder bodies.
#include "game/Battle/SpawnPointGroup.h"

namespace Vantor {

SpawnPoint* SpawnPointGroup::RandomPoint() const {
    return nullptr;
}
ShelterOutsidePoint* SpawnPointGroup::RandomTarget() const {
    return nullptr;
}

}  // namespace Vantor
