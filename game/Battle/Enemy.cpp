// Placeholder bodies.
#include "game/Battle/Enemy.h"

namespace Vantor {

void Enemy::Init(Orvik::ZunObjectPool<Enemy>* pool, std::string id, SpawnPoint*, ShelterOutsidePoint*) {
    _pool = pool;
    Unit::Init(std::move(id));
}
void Enemy::SetupStat() {}
void Enemy::UpdateDt(float) {}
void Enemy::AddBuff(std::unique_ptr<Buff> buff) {
    Unit::AddBuff(std::move(buff));
}
void Enemy::TakeDamage(DamageValue damageValue, engine::Vector3 knockBackVector) {
    Unit::TakeDamage(damageValue, knockBackVector);
}
engine::Vector3 Enemy::ProjectileTargetPoint() const {
    return Unit::ProjectileTargetPoint();
}
void Enemy::GetInsidePosition() {}
void Enemy::Death() {}
bool Enemy::WalkToward(engine::Vector3, float) {
    return false;
}

}  // namespace Vantor
