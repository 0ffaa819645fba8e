// ShelterOutsidePoint: a stretch of wall where enemies stand to attack, and the way points into the
// shelter once it has fallen.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vantor {

class ShelterPointGroup;

class ShelterOutsidePoint : public engine::Behaviour {
  public:
    // Scene-set.
    engine::Ref<ShelterPointGroup> _group;
    engine::Ref<engine::Transform> _pointA;
    engine::Ref<engine::Transform> _pointB;
    std::vector<engine::Ref<engine::Transform>> _lstPathToInside;

    ShelterPointGroup* Group() const;
    const std::vector<engine::Ref<engine::Transform>>& LstPathToInside() const { return _lstPathToInside; }
    // A random point of the segment A-B (world x and y), z = 0.
    engine::Vector3 GetPos() const;
};

}  // namespace Vantor
