// SpawnPointGroup: spawn points that send their enemies to one side of the shelter.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Battle/Shelter.h"

namespace Vantor {

class SpawnPoint;
class ShelterOutsidePoint;

class SpawnPointGroup : public engine::Behaviour {
  public:
    // Scene-set.
    std::vector<engine::Ref<SpawnPoint>> _lstSpawnPoints;
    Shelter::TargetPointGroup _targetGroup = Shelter::TargetPointGroup::Up;

    const std::vector<engine::Ref<SpawnPoint>>& LstSpawnPoints() const { return _lstSpawnPoints; }
    // One of the spawn points at random; null when there is none.
    SpawnPoint* RandomPoint() const;
    // One outside point of the battle shelter's side of this group at random; null without one.
    ShelterOutsidePoint* RandomTarget() const;
};

}  // namespace Vantor
