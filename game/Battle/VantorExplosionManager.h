// VantorExplosionManager: the scene's explosions, one pool per kind, each made on first use.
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
#include "game/Battle/Explosion.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;

class VantorExplosionManager : public Orvik::ManualSingletonMono<VantorExplosionManager> {
  public:
    VantorExplosionManager() = default;
    // A copy keeps the container; its pools are made on its own first use.
    VantorExplosionManager(const VantorExplosionManager& other);
    ~VantorExplosionManager() override;

    engine::Ref<engine::Transform> _container;  // scene-set: where the explosions live

    // An explosion of `id` from its pool, started at `pos`. A kind without an Explosion template makes
    // nothing (null), with one error line per kind.
    Explosion* CreateExplosion(ExplosionId id, engine::Vector3 pos, Unit* by, Unit* target,
                               std::shared_ptr<DamageValue> damageValue, HeroSkillId skillId);

    // The pool of a kind, or null before its first explosion.
    Orvik::ZunObjectPool<Explosion>* Pool(ExplosionId id) const;

  private:
    // The pool of a kind, made on first use under the container; null without a template.
    Orvik::ZunObjectPool<Explosion>* GetPool(ExplosionId id);

    std::map<ExplosionId, std::unique_ptr<Orvik::ZunObjectPool<Explosion>>> _dctPool;
    std::set<ExplosionId> _reportedMissing;
};

}  // namespace Vantor
