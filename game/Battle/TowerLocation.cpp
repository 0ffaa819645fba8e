// TowerLocation: the tower of the place, made once and set up at every call.
#include "game/Battle/TowerLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/Tower.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Turns the place's tower kind into a tower ready for use. The kind's enum name serves as template
// key, as the tower's id and as the test of whether the held tower still fits. A fitting tower is
// reused, so repeated calls make no second object.
void TowerLocation::Setup(int32_t level, double heroDamage) {
    _level = level;
    const std::string id = engine::EnumName(_towerId);
    if (Vantor::Tower* old = _tower.Get(); old && old->Id() != id) {
        engine::Object::Destroy(old->gameObject());
        _tower = nullptr;
    }
    if (!_tower) {
        const ResourceManager* resources = ResourceManager::Instance();
        const auto* prefab =
            resources ? dynamic_cast<const Vantor::Tower*>(resources->GetTowerPrefab(id)) : nullptr;
        if (prefab == nullptr) {
            engine::Debug::LogError("No tower template " + id);
            return;
        }
        _tower = Orvik::ZunUtils::InstantiateObject(prefab, transform());
        if (!_tower) return;
        _tower->gameObject()->SetActive(true);
    }
    // Reached by a reused tower too, whose Init then drops its old buffs and received damage.
    _tower->Setup(id, level, heroDamage);
}

}  // namespace Vantor
