// ShootPositionHero2: the muzzle point from the facing shoulder toward the target.
#include "game/Battle/ShootPositionHero2.h"

#include <cmath>

#include "game/Battle/Renderer/HeroRenderer2.h"
#include "game/Battle/Unit.h"

namespace Vantor {

// Finds the muzzle in the flat x-y plane, starting from the shoulder that the sign of the look's x
// scale picks. Without a look the left shoulder is used and there is no target to aim at.
engine::Vector3 ShootPositionHero2::GetPos() {
    const HeroRenderer2* look = _renderer.Get();
    const engine::Transform* flip = look != nullptr ? look->TransRenderer() : nullptr;
    const bool mirrored = flip != nullptr && flip->localScale().x < 0;
    const engine::Transform* shoulder = mirrored ? _transRight.Get() : _transLeft.Get();
    const engine::Vector3 at = shoulder != nullptr ? shoulder->position() : transform()->position();
    const engine::Vector3 base{at.x, at.y, 0};
    const Unit* target = look != nullptr ? look->Target() : nullptr;
    if (target == nullptr) return base;
    const engine::Vector3 to = target->transform()->position();
    const float dx = to.x - base.x, dy = to.y - base.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The negated test also catches a NaN length, and it keeps the division below away from zero.
    if (!(length > 0.00001f)) return base;
    // From (0, 0) to a target at (3, 4) the length is 5, so the muzzle is (0.72, 0.96).
    return {base.x + dx / length * kMuzzleLength, base.y + dy / length * kMuzzleLength, 0};
}

}  // namespace Vantor
