// ShootPositionTower: one muzzle per tower level, the owner's level picking it.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Battle/ShootPosition.h"

namespace Vantor {

class ShootPositionTower : public ShootPosition {
  public:
    // Scene-set: level 1 first.
    std::vector<engine::Ref<ShootPosition>> _lstPosComp;

    // The muzzle of the owner tower's level; this object's position, with an error line, when the
    // level has none.
    engine::Vector3 GetPos() override;
};

}  // namespace Vantor
