// ShootPositionRandom: draws one of its points.
#include "game/Battle/ShootPositionRandom.h"

#include "framework/Utils/ZunUtils.h"

namespace Vantor {

// Makes a fresh draw on each call, so two calls for the same shot can give different points.
engine::Vector3 ShootPositionRandom::GetPos() {
    if (_lstTrans.empty()) return transform()->position();
    // The upper bound is excluded: three points give 0 to 2.
    const int i = Orvik::ZunUtils::RandomInt(0, static_cast<int>(_lstTrans.size()));
    const engine::Transform* t = _lstTrans[static_cast<size_t>(i)].Get();
    return t != nullptr ? t->position() : transform()->position();
}

}  // namespace Vantor
