// DamageNumberManager: takes numbers from its pool and shows them.
#include "game/Battle/DamageNumberManager.h"

#include "engine/platform/Log.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Create turns a hit into a pooled number: it gets the pool through GetPool, takes one object and
// hands it that same pool, so the number can return itself. A failed template lookup is not
// remembered, so a later hit tries again.
DamageNumberManager::DamageNumberManager(const DamageNumberManager& other)
    : ManualSingletonMono(other), _container(other._container) {}

DamageNumberManager::~DamageNumberManager() = default;

Orvik::ZunObjectPool<DamageNumber>* DamageNumberManager::GetPool() {
    if (_pool) return _pool.get();
    DamageNumber* tmpl = nullptr;
    if (ResourceManager::IsInstanceValid())
        tmpl = dynamic_cast<DamageNumber*>(ResourceManager::Instance()->DamageNumberPrefab());
    if (!tmpl) {
        if (!_reportedMissing)
            engine::Debug::LogError("DamageNumberManager: no damage-number template; no numbers are shown");
        _reportedMissing = true;
        return nullptr;
    }
    // Numbers hold this pool as a raw pointer, so once made it is not replaced while the manager
    // lives.
    _pool = std::make_unique<Orvik::ZunObjectPool<DamageNumber>>(tmpl, _container.Get());
    return _pool.get();
}

void DamageNumberManager::Create(Unit* target, double damage, DamageCritType type) {
    if (!target) return;
    Orvik::ZunObjectPool<DamageNumber>* pool = GetPool();
    if (!pool) return;
    if (DamageNumber* number = pool->Get()) number->Init(pool, target, damage, type);
}

}  // namespace Vantor
