// EnemyManager: the enemies spawned and not yet removed, in spawn order.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace Vantor {

class Enemy;

class EnemyManager : public Orvik::ManualSingletonMono<EnemyManager> {
  public:
    EnemyManager() = default;
    EnemyManager(const EnemyManager&) = default;

    const std::vector<engine::Ref<Enemy>>& LstEnemies() const { return _lstEnemies; }
    void AddEnemy(Enemy* enemy);
    // Removes the first occurrence.
    void RemoveEnemy(Enemy* enemy);

  private:
    std::vector<engine::Ref<Enemy>> _lstEnemies;
};

}  // namespace Vantor
