// DamageNumber: text, colour, placing and the rise of one number.
#include "game/Battle/DamageNumber.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Number.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/Unit.h"

namespace Vantor {

// Shows a damage figure above a unit, lets it rise and then gives it back. Init drives the whole
// course and stores the pool first, because its early exits and the tween's end all go through
// ReturnToPool. A copy takes over only the label, colours and motion settings, not the pool, which
// Init supplies.
DamageNumber::DamageNumber(const DamageNumber& other)
    : Behaviour(other),
      _txt(other._txt),
      _lstColors(other._lstColors),
      _dur(other._dur),
      _moveY(other._moveY) {}

void DamageNumber::Init(Orvik::ZunObjectPool<DamageNumber>* pool, Unit* target, double damage,
                        DamageCritType critType) {
    _pool = pool;
    engine::TextMesh* label = _txt.Get();
    // A rise left from an earlier use would otherwise keep moving the label during this one.
    if (label) engine::KillTweens(label->transform());
    if (!target) {
        ReturnToPool();
        return;
    }
    if (label) {
        label->SetText(engine::FormatNumber(damage, ""));
        const auto at = static_cast<size_t>(critType);
        // A crit type beyond the list leaves the colour untouched.
        if (at < _lstColors.size()) label->SetColor(_lstColors[at]);
        label->SetSortingOrder(kSortingOrder);
    }
    transform()->SetPosition(target->transform()->position() + engine::Vector3{0, target->Height(), 0});
    if (!label) {
        ReturnToPool();
        return;
    }
    engine::Transform* rising = label->transform();
    // The label moves relative to this object, so it has to start from zero again after an earlier
    // rise.
    rising->SetLocalPosition(engine::Vector3::zero());
    engine::Ref<DamageNumber> self(this);
    engine::LocalMoveYTo(rising, _moveY, _dur).OnComplete([self] {
        if (DamageNumber* number = self.Get()) number->ReturnToPool();
    });
}

// Without a pool the number is hidden in place, so it never lingers on the field.
void DamageNumber::ReturnToPool() {
    if (_pool)
        _pool->Remove(this);
    else
        gameObject()->SetActive(false);
}

}  // namespace Vantor
