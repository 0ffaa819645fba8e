// DamageNumber: one floating number over a unit that was hit; it rises, then goes back to its pool.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "framework/Utils/ObjectPool/ZunObjectPool.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Unit;

// The template is the number's object with its label (a world text) as a child, so the object stands
// at the unit and the label rises from it.
class DamageNumber : public engine::Behaviour {
  public:
    DamageNumber() = default;
    // A copy keeps the template fields; its pool is given by Init.
    DamageNumber(const DamageNumber& other);

    // Template-set.
    engine::Ref<engine::TextMesh> _txt;
    std::vector<engine::Color> _lstColors;  // at the DamageCritType value: Normal, Critical
    float _dur = 0.5f;                      // seconds of the rise
    float _moveY = 0.5f;                    // world units of the rise

    // Above every unit of the field.
    static constexpr int32_t kSortingOrder = 3000;

    // Shows `damage` (general number form: 13, 19.5) in the colour of its crit type at `target`,
    // raised by the target's height, then rises and returns to `pool`. Without a target, the number
    // goes straight back to its pool.
    void Init(Orvik::ZunObjectPool<DamageNumber>* pool, Unit* target, double damage, DamageCritType critType);

  private:
    void ReturnToPool();

    Orvik::ZunObjectPool<DamageNumber>* _pool = nullptr;
};

}  // namespace Vantor
