// EnvironmentScale: the day's scales applied to one enemy.
#include "game/Battle/EnvironmentScale.h"

#include "game/Battle/DamageValue.h"
#include "game/Battle/Enemy.h"

namespace Vantor {

void EnvironmentScale::ApplyEnemy(Enemy& enemy) const {
    UnitStat* stat = enemy.Stat();
    if (!stat) return;
    stat->MaxHP = FiniteDamage(stat->MaxHP * EnemyHpScale);
    stat->Speed *= EnemySpeedScale;
    stat->Damage = FiniteDamage(stat->Damage * EnemyDmgScale);
}

}  // namespace Vantor
