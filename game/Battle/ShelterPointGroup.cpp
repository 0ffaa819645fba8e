// ShelterPointGroup: a random attack point of the side.
#include "game/Battle/ShelterPointGroup.h"

#include "engine/platform/Random.h"
#include "game/Battle/ShelterOutsidePoint.h"

namespace Vantor {

ShelterOutsidePoint* ShelterPointGroup::RandomPoint() const {
    if (_lstPoints.empty()) return nullptr;
    const int index = engine::Random::Range(0, static_cast<int>(_lstPoints.size()));
    return _lstPoints[static_cast<size_t>(index)].Get();
}

}  // namespace Vantor
