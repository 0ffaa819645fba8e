// ShootPositionHero2: the hero's muzzle, 1.2 units from the shoulder on the facing side toward the
// look's current target.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/ShootPosition.h"

namespace Vantor {

class HeroRenderer2;

class ShootPositionHero2 : public ShootPosition {
  public:
    // Scene-set.
    engine::Ref<HeroRenderer2> _renderer;
    engine::Ref<engine::Transform> _transLeft;   // the shoulder used while the look faces left
    engine::Ref<engine::Transform> _transRight;  // the shoulder used while the look is mirrored

    static constexpr float kMuzzleLength = 1.2f;

    // z 0; the shoulder itself without a target (or on it); this object's position without the points.
    engine::Vector3 GetPos() override;
};

}  // namespace Vantor
