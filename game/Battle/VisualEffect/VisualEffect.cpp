// VisualEffect: start on a unit, the per-tick checks of death and life time, the return to the pool.
#include "game/Battle/VisualEffect/VisualEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/Battle/Unit.h"

namespace Vantor {

void VisualEffect::Init(Orvik::ZunObjectPool<VisualEffect>* pool, Unit* unit, float duration) {
    _pool = pool;
    _unitParent = unit;
    _timeRun = 0;
    _curTimeLife = duration > 0 ? duration : _timeLife;
    if (unit != nullptr) {
        transform()->SetLocalScale(unit->EffectScale());
        transform()->SetPosition(unit->transform()->position());
    }
    _isInit = true;
}

void VisualEffect::UpdateDt(float dt) {
    if (!_isInit) return;
    Unit* unit = _unitParent.Get();
    // A unit that went back to its pool reads as gone: its effects end like those of a dead one.
    if (_disableWhenParentDie && (unit == nullptr || unit->GetRemainHp() <= 0)) {
        ReturnToPool();
        return;
    }
    if (_curTimeLife > 0) {
        _timeRun += dt;
        if (_curTimeLife <= _timeRun) {
            ReturnToPool();
            return;
        }
    }
    if (_followParent && unit != nullptr) transform()->SetPosition(unit->transform()->position());
}

void VisualEffect::ReturnToPool() {
    _isInit = false;
    if (_pool != nullptr)
        _pool->Remove(this);
    else
        gameObject()->SetActive(false);
}

}  // namespace Vantor
