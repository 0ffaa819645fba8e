// VisualEffectManager: pools by effect id over the resource manager's effect templates.
#include "game/Battle/VisualEffect/VisualEffectManager.h"

#include <string>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Hands out running effects: CreateEffect gets the id's pool from GetPool, takes an instance and
// starts it with Init, passing the pool along with the unit. Pools are built from resource manager
// templates and owned by _dctPool, so the pointers returned here do not carry ownership. A copy
// starts with empty _dctPool and _reportedMissing.
VisualEffectManager::VisualEffectManager(const VisualEffectManager& other)
    : ManualSingletonMono(other), _transContainer(other._transContainer) {}

VisualEffectManager::~VisualEffectManager() = default;

Orvik::ZunObjectPool<VisualEffect>* VisualEffectManager::Pool(VisualEffectId id) const {
    const auto it = _dctPool.find(id);
    return it == _dctPool.end() ? nullptr : it->second.get();
}

Orvik::ZunObjectPool<VisualEffect>* VisualEffectManager::GetPool(VisualEffectId id) {
    if (auto* pool = Pool(id)) return pool;
    VisualEffect* tmpl = nullptr;
    if (ResourceManager::IsInstanceValid())
        tmpl = dynamic_cast<VisualEffect*>(ResourceManager::Instance()->GetVisualEffectPrefab(id));
    if (tmpl == nullptr) {
        // insert reports true just for the first insertion of an id, which limits the log to one
        // line. The failure itself is not remembered, so a later call looks for the template
        // again.
        if (_reportedMissing.insert(id).second)
            engine::Debug::LogError("VisualEffectManager: no VisualEffect template for " +
                                    std::string(engine::EnumName(id)) + "; none is shown");
        return nullptr;
    }
    auto pool = std::make_unique<Orvik::ZunObjectPool<VisualEffect>>(tmpl, _transContainer.Get());
    return _dctPool.emplace(id, std::move(pool)).first->second.get();
}

VisualEffect* VisualEffectManager::CreateEffect(VisualEffectId id, Unit* parent, float duration) {
    if (id == VisualEffectId::None || parent == nullptr) return nullptr;
    Orvik::ZunObjectPool<VisualEffect>* pool = GetPool(id);
    if (pool == nullptr) return nullptr;
    VisualEffect* effect = pool->Get();
    if (effect == nullptr) return nullptr;
    effect->Init(pool, parent, duration);
    return effect;
}

}  // namespace Vantor
