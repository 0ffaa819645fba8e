// ProjectileManager: pools by kind.
#include "game/Battle/Projectile/ProjectileManager.h"

namespace Vantor {

ProjectileManager::ProjectileManager(const ProjectileManager& other)
    : ManualSingletonMono(other), _container(other._container) {}

ProjectileManager::~ProjectileManager() = default;

Orvik::ZunObjectPool<Projectile>* ProjectileManager::Pool(ProjectileId id) const {
    const auto it = _dctPool.find(id);
    return it == _dctPool.end() ? nullptr : it->second.get();
}

Orvik::ZunObjectPool<Projectile>* ProjectileManager::GetPool(ProjectileId id) {
    return Pool(id);
}

Projectile* ProjectileManager::Fire(ProjectileId, engine::Vector3, engine::Vector3, Unit*, Unit*, DamageValue,
                                    HeroSkillId, bool) {
    return nullptr;
}

}  // namespace Vantor
