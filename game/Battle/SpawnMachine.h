// SpawnMachine: puts enemies on the battlefield from per-kind pools, at spawn points grouped by the
// side of the shelter they attack. Unit ids are a running number, never reset in the scene's life.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Enemy;
class SpawnPoint;
class SpawnPointGroup;
class ShelterOutsidePoint;

class SpawnMachine : public engine::Behaviour {
  public:
    SpawnMachine() = default;
    SpawnMachine(const SpawnMachine& other);

    // Scene-set.
    std::vector<engine::Ref<SpawnPointGroup>> _lstSpawnGroups;
    engine::Ref<engine::Transform> _transEnemyContainer;

    int32_t idNumber = 0;

    // One enemy of a kind drawn from `names` (exact EnemyId member names). A drawn name that is not one,
    // an empty list, a spawn group without points, a side without wall points, a kind without a template
    // or without a table row: an error line and no enemy. Null when nothing spawned.
    Enemy* RandomEnemy(const std::vector<std::string>& names);
    Enemy* Create(EnemyId kind);
    // Made on first use from the kind's template; null without a template.
    Orvik::ZunObjectPool<Enemy>* GetPool(EnemyId kind);

  private:
    struct Placement {
        SpawnPoint* spawnPoint = nullptr;
        ShelterOutsidePoint* target = nullptr;
    };
    // A spawn group, its spawn point and a wall point of its side, drawn in that order; nullopt with an
    // error line when one is missing.
    std::optional<Placement> RandomPlacement();
    Enemy* Spawn(EnemyId kind, const Placement& placement);

    std::map<EnemyId, std::unique_ptr<Orvik::ZunObjectPool<Enemy>>> _dctPool;
};

}  // namespace Vantor
