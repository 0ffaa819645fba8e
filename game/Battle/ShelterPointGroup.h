// ShelterPointGroup: the attack points of one side of the shelter.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class ShelterOutsidePoint;

class ShelterPointGroup : public engine::Behaviour {
  public:
    // Scene-set.
    std::vector<engine::Ref<ShelterOutsidePoint>> _lstPoints;

    const std::vector<engine::Ref<ShelterOutsidePoint>>& LstPoints() const { return _lstPoints; }
    // One of the points at random; null when there is none.
    ShelterOutsidePoint* RandomPoint() const;
};

}  // namespace Vantor
