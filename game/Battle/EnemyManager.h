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

    // Entries are per life: an enemy that went back to its pool and was taken again reads as a new one,
    // and an entry of an earlier life reads as null until the next removal drops it.
    const std::vector<engine::Ref<Enemy>>& LstEnemies() const { return _lstEnemies; }
    void AddEnemy(Enemy* enemy);
    // Removes the first entry of this enemy in its current life, and every entry that reads as gone.
    void RemoveEnemy(Enemy* enemy);

  private:
    std::vector<engine::Ref<Enemy>> _lstEnemies;
};

}  // namespace Vantor
