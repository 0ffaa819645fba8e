// SurvivorLocation: its survivor, shown and set up, and its patrol points.
#include "game/Battle/SurvivorLocation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/Survivor.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Keeps one survivor for the place and reuses it: a held survivor of the requested kind is only
// set up again, while one of another kind is destroyed and replaced from its template. Hiding
// switches the place off but keeps the survivor for the next set-up.
void SurvivorLocation::Setup(SurvivorId id, double heroDamage) {
    // Stored before the template lookup, so GetSurvivorId names the requested kind even when no
    // survivor could be made.
    _survivorId = id;
    gameObject()->SetActive(true);
    // A new run may recruit another survivor for this place.
    if (Survivor* old = _survivor.Get(); old && old->GetSurvivorId() != id) {
        engine::Object::Destroy(old->gameObject());
        // Cleared at once, so the test below finds the place empty and makes the new kind in the
        // same call.
        _survivor = nullptr;
    }
    if (!_survivor) {
        const ResourceManager* resources = ResourceManager::Instance();
        const auto* prefab =
            resources ? dynamic_cast<const Survivor*>(resources->GetSurvivorPrefab(id)) : nullptr;
        if (prefab == nullptr) {
            engine::Debug::LogError("No survivor template " + engine::EnumName(id));
            return;
        }
        _survivor = Orvik::ZunUtils::InstantiateObject(prefab, transform());
        if (!_survivor) return;
        _survivor->gameObject()->SetActive(true);
    }
    _survivor->Setup(this, heroDamage);
}

void SurvivorLocation::Hide() {
    gameObject()->SetActive(false);
}

Survivor* SurvivorLocation::GetSurvivor() const {
    // Hide leaves _survivor set; the active flag alone makes a hidden place answer null.
    return gameObject()->activeSelf() ? _survivor.Get() : nullptr;
}

engine::Vector3 SurvivorLocation::GetPatrolPos() const {
    if (_lstTransPatrolPos.empty()) return transform()->position();
    const int index = Orvik::ZunUtils::RandomInt(0, static_cast<int>(_lstTransPatrolPos.size()));
    const engine::Transform* point = _lstTransPatrolPos[static_cast<size_t>(index)].Get();
    // An entry whose transform is gone falls back to the place's own position.
    return point ? point->position() : transform()->position();
}

}  // namespace Vantor
