// ProjectileManager: the scene's projectiles, one pool per kind, each made on first use.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Battle/DamageValue.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;

class ProjectileManager : public Orvik::ManualSingletonMono<ProjectileManager> {
  public:
    ProjectileManager() = default;
    // A copy keeps the container; its pools are made on its own first use.
    ProjectileManager(const ProjectileManager& other);
    ~ProjectileManager() override;

    engine::Ref<engine::Transform> _container;  // scene-set: where the projectiles live

    // A projectile of `id` from its pool, launched. A kind without a template fires nothing (null),
    // with one error line per kind.
    Projectile* Fire(ProjectileId id, engine::Vector3 startPos, engine::Vector3 targetPos, Unit* by,
                     Unit* target, DamageValue damageValue, HeroSkillId skillId, bool isChild);

    // The pool of a kind, or null before its first shot.
    Orvik::ZunObjectPool<Projectile>* Pool(ProjectileId id) const;

  private:
    Orvik::ZunObjectPool<Projectile>* GetPool(ProjectileId id);

    std::map<ProjectileId, std::unique_ptr<Orvik::ZunObjectPool<Projectile>>> _dctPool;
    std::set<ProjectileId> _reportedMissing;
};

}  // namespace Vantor
