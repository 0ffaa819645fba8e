// SpawnMachine: puts enemies on the battlefield from per-kind pools, at spawn points grouped by the
// side of the shelter they attack. Unit ids are a running number, never reset in the scene's life.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Enemy;
class SpawnPointGroup;

class SpawnMachine : public engine::Behaviour {
  public:
    SpawnMachine() = default;
    SpawnMachine(const SpawnMachine& other);

    // Scene-set.
    std::vector<engine::Ref<SpawnPointGroup>> _lstSpawnGroups;
    engine::Ref<engine::Transform> _transEnemyContainer;

    int32_t idNumber = 0;

    // One enemy of a kind drawn from `names` (EnemyId member names); a name that is not one is
    // skipped with an error line. Null when nothing spawned.
    Enemy* RandomEnemy(const std::vector<std::string>& names);
    Enemy* Create(EnemyId kind);
    // Made on first use from the kind's template; null without a template.
    Orvik::ZunObjectPool<Enemy>* GetPool(EnemyId kind);

  private:
    Enemy* Spawn(EnemyId kind, SpawnPointGroup* group);

    std::map<EnemyId, std::unique_ptr<Orvik::ZunObjectPool<Enemy>>> _dctPool;
};

}  // namespace Vantor
