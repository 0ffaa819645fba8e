// DPSDamage: the tick timer of a repeating package.
#include "game/Battle/DPSDamage.h"

namespace Vantor {

bool DPSDamage::Update(float dt) {
    const float t = _timeRun + dt;
    const bool due = DPS > 0 && t >= 1.f / DPS;
    _timeRun = due ? 0.f : t;
    return due;
}

}  // namespace Vantor
