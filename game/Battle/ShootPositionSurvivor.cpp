// ShootPositionSurvivor: the muzzle point toward the look's target.
#include "game/Battle/ShootPositionSurvivor.h"

#include <cmath>

#include "game/Battle/Renderer/HumanRenderer.h"
#include "game/Battle/Unit.h"

namespace Vantor {

// Picks the arm base by the sign of the look's x scale, then steps a fixed length along the unit
// direction to the target. The step does not shrink for a near target, so the muzzle can lie
// beyond it.
engine::Vector3 ShootPositionSurvivor::GetPos() {
    const HumanRenderer* look = _renderer.Get();
    const engine::Transform* flip = look ? look->TransRenderer() : nullptr;
    const engine::Transform* baseTrans =
        flip && flip->localScale().x < 0 ? _transRight.Get() : _transLeft.Get();
    const engine::Vector3 at = baseTrans ? baseTrans->position() : transform()->position();
    const float bx = at.x, by = at.y;
    const Unit* target = look ? look->Target() : nullptr;
    if (target == nullptr) return {bx, by, 0};
    const engine::Vector3 t = target->transform()->position();
    const float dx = t.x - bx, dy = t.y - by;
    const float length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.00001f) return {bx, by, 0};
    // From (0, 0) to a target at (3, 4) the result is (0.54, 0.72).
    return {bx + dx / length * kMuzzleLength, by + dy / length * kMuzzleLength, 0};
}

}  // namespace Vantor
