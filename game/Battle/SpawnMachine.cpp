// Placeholder bodies.
#include "game/Battle/SpawnMachine.h"

#include "game/Battle/Enemy.h"

namespace Vantor {

SpawnMachine::SpawnMachine(const SpawnMachine& other)
    : engine::Behaviour(other),
      _lstSpawnGroups(other._lstSpawnGroups),
      _transEnemyContainer(other._transEnemyContainer),
      idNumber(other.idNumber) {}
Enemy* SpawnMachine::RandomEnemy(const std::vector<std::string>&) {
    return nullptr;
}
Enemy* SpawnMachine::Create(EnemyId) {
    return nullptr;
}
Orvik::ZunObjectPool<Enemy>* SpawnMachine::GetPool(EnemyId) {
    return nullptr;
}
Enemy* SpawnMachine::Spawn(EnemyId, SpawnPointGroup*) {
    return nullptr;
}

}  // namespace Vantor
