// VantorExplosionManager: pools by kind, with a check of each kind's template and row on first use.
#include "game/Battle/VantorExplosionManager.h"

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "game/Config/ConfigExplosion.h"
#include "game/Config/ConfigManager.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Hands out explosions from one pool per kind. A request first gets the kind's pool, which on
// first use means finding the template, checking its table row and storing a new pool; an
// explosion taken from it is then initialised with the caller's data. A kind without a template
// gets no pool, so its lookup is repeated at each request while its error is logged once.
VantorExplosionManager::VantorExplosionManager(const VantorExplosionManager& other)
    : ManualSingletonMono(other), _container(other._container) {}

VantorExplosionManager::~VantorExplosionManager() = default;

Orvik::ZunObjectPool<Explosion>* VantorExplosionManager::Pool(ExplosionId id) const {
    const auto it = _dctPool.find(id);
    return it == _dctPool.end() ? nullptr : it->second.get();
}

Orvik::ZunObjectPool<Explosion>* VantorExplosionManager::GetPool(ExplosionId id) {
    if (auto* pool = Pool(id)) return pool;
    Explosion* tmpl = nullptr;
    if (ResourceManager::IsInstanceValid())
        tmpl = dynamic_cast<Explosion*>(ResourceManager::Instance()->GetExplosionPrefab(id));
    const std::string name = engine::EnumName(id);
    if (tmpl == nullptr) {
        // The insert succeeds only for a kind not yet in the set, which limits the log to one line
        // per kind.
        if (_reportedMissing.insert(id).second)
            engine::Debug::LogError("VantorExplosionManager: no Explosion template for " + name +
                                    "; none is made");
        return nullptr;
    }
    // Authored content the explosion cannot mend by itself: said once, when the kind is first used.
    const ConfigExplosion* table = ConfigManager::Explosion();
    const ConfigExplosionRecord* row = table ? table->GetById(id) : nullptr;
    // Neither of these checks stops the pool from being made; they run once per kind because later
    // calls return early with the stored pool.
    if (row == nullptr)
        engine::Debug::LogError("VantorExplosionManager: no table row for " + name +
                                "; its explosions keep their template's numbers");
    else if (row->DealInstant && !(tmpl->_startTime > 0))
        engine::Debug::LogError("VantorExplosionManager: the start time of " + name +
                                " is 0 or less; its instant damage is never dealt");
    auto pool = std::make_unique<Orvik::ZunObjectPool<Explosion>>(tmpl, _container.Get());
    // The map owns the pool and callers get a plain pointer. No entry is erased in this class, so
    // the pointer holds as long as the manager does.
    return _dctPool.emplace(id, std::move(pool)).first->second.get();
}

Explosion* VantorExplosionManager::CreateExplosion(ExplosionId id, engine::Vector3 pos, Unit* by,
                                                   Unit* target, std::shared_ptr<DamageValue> damageValue,
                                                   HeroSkillId skillId) {
    Orvik::ZunObjectPool<Explosion>* pool = GetPool(id);
    if (pool == nullptr) return nullptr;
    Explosion* explosion = pool->Get();
    if (explosion == nullptr) return nullptr;
    // Runs for each explosion handed out, and tells it which pool it came from.
    explosion->Init(pool, pos, by, target, std::move(damageValue), skillId);
    return explosion;
}

}  // namespace Vantor
