// ShootPositionSurvivor: the survivor's muzzle, a short way from its arm base toward its look's target.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/ShootPosition.h"

namespace Vantor {

class HumanRenderer;

class ShootPositionSurvivor : public ShootPosition {
  public:
    static constexpr float kMuzzleLength = 0.9f;  // world units from the arm base

    // Scene-set.
    engine::Ref<HumanRenderer> _renderer;
    engine::Ref<engine::Transform> _transLeft;   // arm base of the look facing left
    engine::Ref<engine::Transform> _transRight;  // arm base of the mirrored look

    // The arm base of the facing, moved toward the target; the base itself without a target (z 0).
    engine::Vector3 GetPos() override;
};

}  // namespace Vantor
