// ShootPositionSimple: one fixed muzzle point.
#pragma once

#include "engine/core/Transform.h"
#include "game/Battle/ShootPosition.h"

namespace Vantor {

class ShootPositionSimple : public ShootPosition {
  public:
    // Scene-set.
    engine::Ref<engine::Transform> _transPos;

    // The point's world position; this object's own without a point.
    engine::Vector3 GetPos() override;
};

}  // namespace Vantor
