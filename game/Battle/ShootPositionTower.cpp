// ShootPositionTower: the muzzle of the tower's level.
#include "game/Battle/ShootPositionTower.h"

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "game/Battle/Tower.h"

namespace Vantor {

// Turns the tower's level, which counts from 1, into a list index and passes the call on to that
// level's own shoot position, which decides the point.
engine::Vector3 ShootPositionTower::GetPos() {
    const auto* tower = dynamic_cast<const Tower*>(_unit.Get());
    // An owner that is no tower uses the first entry; level 0 gives -1 and fails the range check.
    const int32_t index = tower ? tower->Level() - 1 : 0;
    ShootPosition* muzzle =
        index >= 0 && index < static_cast<int32_t>(_lstPosComp.size()) ? _lstPosComp[index].Get() : nullptr;
    if (muzzle == nullptr) {
        engine::Debug::LogError("No shoot point for tower level " + std::to_string(index + 1));
        return transform()->position();
    }
    return muzzle->GetPos();
}

}  // namespace Vantor
