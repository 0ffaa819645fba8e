// VisualEffect: a pooled status look (burning, frost, sparks) that sits on a unit for a while.
#pragma once

#include "engine/core/Ref.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Battle/BattleObject.h"
#include "game/Battle/Unit.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class VisualEffect : public BattleObject {
  public:
    // Template-set.
    VisualEffectId _id = VisualEffectId::None;
    float _timeLife = 1;                // life time when the caller gives no duration
    bool _followParent = true;          // keep to the unit's position
    bool _disableWhenParentDie = true;  // end when the unit's hit points are gone

    // A new run from `pool` on `unit`: `duration` seconds, or the template's life time when it is 0 or
    // less. Scaled by the unit's effect scale and placed at the unit (also when it does not follow).
    void Init(Orvik::ZunObjectPool<VisualEffect>* pool, Unit* unit, float duration);
    // Ends the run when the unit is dead or gone (death is checked first, so a run without a life time
    // ends with its unit), then when the life time is spent; otherwise follows the unit. A life time
    // of 0 or less never counts down.
    void UpdateDt(float dt) override;

    VisualEffectId Id() const { return _id; }
    float TimeRun() const { return _timeRun; }
    float CurTimeLife() const { return _curTimeLife; }
    bool IsInit() const { return _isInit; }
    Unit* UnitParent() const { return _unitParent.Get(); }

  private:
    void ReturnToPool();

    float _timeRun = 0;
    float _curTimeLife = 0;
    Orvik::ZunObjectPool<VisualEffect>* _pool = nullptr;
    engine::Ref<Unit> _unitParent;
    bool _isInit = false;
};

}  // namespace Vantor
