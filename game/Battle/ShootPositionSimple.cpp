// ShootPositionSimple: the world position of its point.
#include "game/Battle/ShootPositionSimple.h"

namespace Vantor {

engine::Vector3 ShootPositionSimple::GetPos() {
    const engine::Transform* t = _transPos.Get();
    return t != nullptr ? t->position() : transform()->position();
}

}  // namespace Vantor
