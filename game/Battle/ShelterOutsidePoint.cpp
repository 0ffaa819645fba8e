// Placeholder bodies.
#include "game/Battle/ShelterOutsidePoint.h"

#include "game/Battle/ShelterPointGroup.h"

namespace Vantor {

ShelterPointGroup* ShelterOutsidePoint::Group() const {
    return _group.Get();
}
engine::Vector3 ShelterOutsidePoint::GetPos() const {
    return {};
}

}  // namespace Vantor
