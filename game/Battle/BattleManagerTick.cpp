// BattleManager: the list of battle objects and their per-frame tick.
#include <algorithm>

#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/BattleObject.h"

namespace Vantor {

void BattleManager::AddObject(BattleObject* object) {
    if (object == nullptr) return;
    if (std::find(_lstObjects.begin(), _lstObjects.end(), object) != _lstObjects.end()) return;
    _lstObjects.push_back(object);
}

void BattleManager::RemoveObject(BattleObject* object) {
    const auto it = std::find(_lstObjects.begin(), _lstObjects.end(), object);
    if (it != _lstObjects.end()) _lstObjects.erase(it);
}

// Last registered first; the list is read again at every step, so objects added during the pass
// (behind the current index) wait for the next frame. When a tick unregisters so many objects that the
// next index lies past the end, the pass ends for this frame.
void BattleManager::Update() {
    if (Pause) return;
    const float dt = engine::Time::deltaTime();
    for (size_t i = _lstObjects.size(); i-- > 0;) {
        if (i >= _lstObjects.size()) break;
        _lstObjects[i]->UpdateDt(dt);
    }
}

}  // namespace Vantor
