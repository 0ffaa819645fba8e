// ProjectileManager: pools by kind, each made from its template on first use.
#include "game/Battle/Projectile/ProjectileManager.h"

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Launches projectiles from one pool per kind. Fire asks GetPool, which returns an existing pool
// or builds one from the kind's template, and then initialises the projectile it takes out. The
// map owns the pools, so the raw pointers handed out must not outlive this manager. A copy starts
// with an empty map, since the unique_ptr values cannot be copied.
ProjectileManager::ProjectileManager(const ProjectileManager& other)
    : ManualSingletonMono(other), _container(other._container) {}

ProjectileManager::~ProjectileManager() = default;

Orvik::ZunObjectPool<Projectile>* ProjectileManager::Pool(ProjectileId id) const {
    const auto it = _dctPool.find(id);
    return it == _dctPool.end() ? nullptr : it->second.get();
}

Orvik::ZunObjectPool<Projectile>* ProjectileManager::GetPool(ProjectileId id) {
    if (auto* pool = Pool(id)) return pool;
    Projectile* tmpl = nullptr;
    if (ResourceManager::IsInstanceValid())
        tmpl = dynamic_cast<Projectile*>(ResourceManager::Instance()->GetProjectilePrefab(id));
    if (tmpl == nullptr) {
        // insert reports true only the first time, which limits the error to one per kind. The
        // failure itself is not cached, so a later call looks the template up again.
        if (_reportedMissing.insert(id).second)
            engine::Debug::LogError("ProjectileManager: no Projectile template for " + engine::EnumName(id) +
                                    "; none is fired");
        return nullptr;
    }
    auto pool = std::make_unique<Orvik::ZunObjectPool<Projectile>>(tmpl, _container.Get());
    return _dctPool.emplace(id, std::move(pool)).first->second.get();
}

Projectile* ProjectileManager::Fire(ProjectileId id, engine::Vector3 startPos, engine::Vector3 targetPos,
                                    Unit* by, Unit* target, DamageValue damageValue, HeroSkillId skillId,
                                    bool isChild) {
    Orvik::ZunObjectPool<Projectile>* pool = GetPool(id);
    if (pool == nullptr) return nullptr;
    Projectile* projectile = pool->Get();
    if (projectile == nullptr) return nullptr;
    projectile->Init(pool, by, target, startPos, targetPos, std::move(damageValue), skillId, isChild);
    return projectile;
}

}  // namespace Vantor
