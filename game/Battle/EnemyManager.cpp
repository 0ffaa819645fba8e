// EnemyManager: the list of enemies on the field.
#include "game/Battle/EnemyManager.h"

#include <algorithm>

#include "game/Battle/Enemy.h"

namespace Vantor {

// Appends without checking for duplicates, so an enemy added twice takes two removals.
void EnemyManager::AddEnemy(Enemy* enemy) {
    if (enemy) _lstEnemies.emplace_back(enemy);
}

void EnemyManager::RemoveEnemy(Enemy* enemy) {
    bool removed = false;
    std::erase_if(_lstEnemies, [&](const engine::Ref<Enemy>& entry) {
        Enemy* held = entry.Get();
        if (!held) return true;
        // After the first match the scan still goes on, to drop entries that read as null.
        if (removed || held != enemy) return false;
        removed = true;
        return true;
    });
}

}  // namespace Vantor
