// DamageNumberManager: the scene's pool of damage numbers, made on first use from the template.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Battle/DamageNumber.h"

namespace Vantor {

class Unit;

class DamageNumberManager : public Orvik::ManualSingletonMono<DamageNumberManager> {
  public:
    DamageNumberManager() = default;
    // A copy keeps the container; its pool is made on its own first use.
    DamageNumberManager(const DamageNumberManager& other);
    ~DamageNumberManager() override;

    engine::Ref<engine::Transform> _container;  // scene-set: where the numbers live

    // One number for a hit on `target`. Without a template (no resource manager, or its damage-number
    // template is not a DamageNumber) nothing shows, with one error line.
    void Create(Unit* target, double damage, DamageCritType type);

    Orvik::ZunObjectPool<DamageNumber>* Pool() const { return _pool.get(); }

  private:
    // The pool, made on first use under the container; null without a template.
    Orvik::ZunObjectPool<DamageNumber>* GetPool();

    std::unique_ptr<Orvik::ZunObjectPool<DamageNumber>> _pool;
    bool _reportedMissing = false;
};

}  // namespace Vantor
