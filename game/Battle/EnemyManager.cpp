// Placeholder bodies.
#include "game/Battle/EnemyManager.h"

#include "game/Battle/Enemy.h"

namespace Vantor {

void EnemyManager::AddEnemy(Enemy* enemy) {
    _lstEnemies.emplace_back(enemy);
}
void EnemyManager::RemoveEnemy(Enemy*) {}

}  // namespace Vantor
