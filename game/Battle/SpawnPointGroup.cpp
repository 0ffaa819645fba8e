// SpawnPointGroup: a random spawn point, and a random wall point of the side it attacks.
#include "game/Battle/SpawnPointGroup.h"

#include "engine/platform/Random.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/ShelterOutsidePoint.h"
#include "game/Battle/ShelterPointGroup.h"
#include "game/Battle/SpawnPoint.h"

namespace Vantor {

// Picks one of the group's scene-set spawn points at random, and finds a wall point to attack by
// going from the live battle to its shelter and on to the side named by _targetGroup.
SpawnPoint* SpawnPointGroup::RandomPoint() const {
    if (_lstSpawnPoints.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(_lstSpawnPoints.size()));
    return _lstSpawnPoints[static_cast<size_t>(index)].Get();
}

ShelterOutsidePoint* SpawnPointGroup::RandomTarget() const {
    BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
    Vantor::Shelter* shelter = battle ? battle->Shelter() : nullptr;
    // Any missing link, be it battle, shelter or side, ends in null, so callers must check the
    // result.
    ShelterPointGroup* side = shelter ? shelter->GetTargetPoint(_targetGroup) : nullptr;
    return side ? side->RandomPoint() : nullptr;
}

}  // namespace Vantor
