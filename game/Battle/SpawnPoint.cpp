// SpawnPoint: its group.
#include "game/Battle/SpawnPoint.h"

#include "game/Battle/SpawnPointGroup.h"

namespace Vantor {

SpawnPointGroup* SpawnPoint::Group() const {
    return _group.Get();
}

}  // namespace Vantor
