// Shelter: set-up from the run's hit points, hits from enemies, the health bar and the four sides.
#include "game/Battle/Shelter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Keeps the shelter's health as damage received against a maximum, not as hit points left. Setup
// writes both numbers before it asks for the hit-point ratio, and TakeDamage adds to the damage
// and then refreshes the bar the same way. A repeated Setup resets the numbers but keeps the look
// already made.
void Shelter::Setup(int32_t chapter, double maxHP, double hp) {
    Unit::Init("Shelter");
    Stat()->MaxHP = FiniteDamage(maxHP);
    // With maxHP 100 and hp 70 the shelter starts with 30 damage received.
    _damageReceive = FiniteDamage(maxHP - hp);
    if (HealthBar* bar = _healBar.Get()) bar->Set(GetHpRatio());
    if (_renderer) return;
    // The look is made once and kept for the life of the scene.
    ResourceManager* resources = ResourceManager::IsInstanceValid() ? ResourceManager::Instance() : nullptr;
    auto* look = resources ? dynamic_cast<ShelterRenderer*>(resources->GetShelter(chapter)) : nullptr;
    if (!look) {
        engine::Debug::LogError("No shelter template Chapter" + std::to_string(chapter));
        return;
    }
    ShelterRenderer* made = Orvik::ZunUtils::InstantiateObject(look, transform());
    if (!made) return;
    made->_shelter = this;
    _renderer = made;
}

void Shelter::TakeDamage(DamageValue damageValue, engine::Vector3) {
    // A hit of 10 with a factor of 1.5 for its element adds 15.
    _damageReceive =
        FiniteDamage(_damageReceive + damageValue.Value * GetFinalTakeDamageFactor(damageValue.Element));
    if (ShelterRenderer* look = _renderer.Get()) look->TakeDamage();
    if (HealthBar* bar = _healBar.Get()) bar->Set(GetHpRatio());
}

void Shelter::EnableHealthBar(bool enable) {
    if (HealthBar* bar = _healBar.Get()) bar->gameObject()->SetActive(enable);
}

ShelterPointGroup* Shelter::GetTargetPoint(TargetPointGroup side) const {
    // A negative side turns into a huge unsigned index, so the one bound check below rejects it
    // too.
    const auto index = static_cast<size_t>(side);
    if (index >= _lstTargetPointGroup.size()) return nullptr;
    return _lstTargetPointGroup[index].Get();
}

}  // namespace Vantor
