// VisualEffectManager: the scene's status effects, one pool per effect id, each made on first use.
#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Battle/VisualEffect/VisualEffect.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;

class VisualEffectManager : public Orvik::ManualSingletonMono<VisualEffectManager> {
  public:
    VisualEffectManager() = default;
    // A copy keeps the container; its pools are made on its own first use.
    VisualEffectManager(const VisualEffectManager& other);
    ~VisualEffectManager() override;

    engine::Ref<engine::Transform> _transContainer;  // scene-set: the parent of every effect

    // One effect of `id` on `parent` for `duration` seconds (0 or less: the template's life time).
    // None, a null unit or an id without a template makes nothing (null); a missing template is
    // reported once per id.
    VisualEffect* CreateEffect(VisualEffectId id, Unit* parent, float duration);
    // The pool of an id, made on first use under the container; null without a template.
    Orvik::ZunObjectPool<VisualEffect>* GetPool(VisualEffectId id);
    // The pool of an id, or null before its first effect.
    Orvik::ZunObjectPool<VisualEffect>* Pool(VisualEffectId id) const;

  private:
    std::map<VisualEffectId, std::unique_ptr<Orvik::ZunObjectPool<VisualEffect>>> _dctPool;
    std::set<VisualEffectId> _reportedMissing;
};

}  // namespace Vantor
