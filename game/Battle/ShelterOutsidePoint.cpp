// ShelterOutsidePoint: a random stand on its stretch of wall.
#include "game/Battle/ShelterOutsidePoint.h"

#include "engine/platform/Random.h"
#include "game/Battle/ShelterPointGroup.h"

namespace Vantor {

ShelterPointGroup* ShelterOutsidePoint::Group() const {
    return _group.Get();
}

// An end that is missing stands in for the other; with neither, the point's own position.
engine::Vector3 ShelterOutsidePoint::GetPos() const {
    const engine::Transform* a = _pointA.Get();
    const engine::Transform* b = _pointB.Get();
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 pa = a ? a->position() : (b ? b->position() : own);
    const engine::Vector3 pb = b ? b->position() : pa;
    const float t = engine::Mathf::Clamp01(engine::Random::Range(0.f, 1.f));
    return {pa.x + t * (pb.x - pa.x), pa.y + t * (pb.y - pa.y), 0};
}

}  // namespace Vantor
