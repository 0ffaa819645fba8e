// ShootPositionRandom: one of several muzzle points, drawn for every shot.
#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "game/Battle/ShootPosition.h"

namespace Vantor {

class ShootPositionRandom : public ShootPosition {
  public:
    // Scene-set.
    std::vector<engine::Ref<engine::Transform>> _lstTrans;

    // A uniformly drawn point's world position; this object's own when the list is empty or the drawn
    // point is gone.
    engine::Vector3 GetPos() override;
};

}  // namespace Vantor
