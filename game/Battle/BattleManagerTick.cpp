// BattleManager: the list of battle objects and their per-frame tick.
#include <algorithm>
#include <iterator>

#include "engine/core/Prefetch.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/BattleObject.h"

namespace Vantor {

void BattleManager::AddObject(BattleObject* object) {
    if (object == nullptr || *object->_listedBy == GetInstanceID()) return;
    _lstObjects.push_back(object);
    object->_listedBy = GetInstanceID();
}

void BattleManager::RemoveObject(BattleObject* object) {
    if (object == nullptr || *object->_listedBy != GetInstanceID()) return;
    object->_listedBy = uint64_t{0};
    // Short-lived objects (projectiles, effects) were registered last: looked for from the end.
    const auto it = std::find(_lstObjects.rbegin(), _lstObjects.rend(), object);
    if (it != _lstObjects.rend()) _lstObjects.erase(std::next(it).base());
}

// Last registered first; the list is read again at every step, so objects added during the pass
// (behind the current index) wait for the next frame. When a tick unregisters so many objects that the
// next index lies past the end, the pass ends for this frame.
void BattleManager::Update() {
    if (Pause) return;
    const float dt = engine::Time::deltaTime();
    for (size_t i = _lstObjects.size(); i-- > 0;) {
        if (i >= _lstObjects.size()) break;
        if (i >= engine::kPrefetchAhead) engine::Prefetch(_lstObjects[i - engine::kPrefetchAhead]);
        _lstObjects[i]->UpdateDt(dt);
    }
}

}  // namespace Vantor
