// Placeholder bodies.
#include "game/Battle/Shelter.h"

namespace Vantor {

void Shelter::Setup(int32_t, double maxHP, double hp) {
    Unit::Init("Shelter");
    Stat()->MaxHP = maxHP;
    _damageReceive = maxHP - hp;
}
void Shelter::TakeDamage(DamageValue damageValue, engine::Vector3 knockBackVector) {
    Unit::TakeDamage(damageValue, knockBackVector);
}
void Shelter::EnableHealthBar(bool) {}
ShelterPointGroup* Shelter::GetTargetPoint(TargetPointGroup) const {
    return nullptr;
}

}  // namespace Vantor
