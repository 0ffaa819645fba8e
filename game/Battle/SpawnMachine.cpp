// SpawnMachine: a spawn group, a spawn point, a wall point and a kind at random; the enemy from its pool.
#include "game/Battle/SpawnMachine.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/Battle/Enemy.h"
#include "game/Battle/SpawnPoint.h"
#include "game/Battle/SpawnPointGroup.h"
#include "game/ResourceManager.h"

namespace Vantor {

namespace {

// A uniform index into a list of `count` (count > 0) with the engine's generator.
size_t RandomIndex(size_t count) {
    return static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)));
}

}  // namespace

// The pools are left out because their unique_ptr owners cannot be copied. A copy starts with no
// pools and makes its own on demand, but it carries on from the same id number.
SpawnMachine::SpawnMachine(const SpawnMachine& other)
    : engine::Behaviour(other),
      _lstSpawnGroups(other._lstSpawnGroups),
      _transEnemyContainer(other._transEnemyContainer),
      idNumber(other.idNumber) {}

// The placement is drawn before the names are looked at, so a call that fails on its names has
// still used up random draws. Duplicate names are kept, so a name listed twice in a list of three
// is drawn two times in three.
Enemy* SpawnMachine::RandomEnemy(const std::vector<std::string>& names) {
    const std::optional<Placement> placement = RandomPlacement();
    if (!placement) return nullptr;
    if (names.empty()) {
        engine::Debug::LogError("[SpawnMachine] Empty list of enemy names: no enemy spawned");
        return nullptr;
    }
    const std::string& name = names[RandomIndex(names.size())];
    const std::optional<EnemyId> kind = engine::EnumParse<EnemyId>(name);
    if (!kind) {
        engine::Debug::LogError("[SpawnMachine] \"" + name + "\" is no enemy kind: no enemy spawned");
        return nullptr;
    }
    return Spawn(*kind, *placement);
}

// Shares placement and spawning with RandomEnemy; only the choice of kind is skipped.
Enemy* SpawnMachine::Create(EnemyId kind) {
    const std::optional<Placement> placement = RandomPlacement();
    return placement ? Spawn(kind, *placement) : nullptr;
}

Orvik::ZunObjectPool<Enemy>* SpawnMachine::GetPool(EnemyId kind) {
    // Only pools that were made are stored, so a kind without a template is looked up, and logged,
    // again on each call.
    if (auto it = _dctPool.find(kind); it != _dctPool.end()) return it->second.get();
    ResourceManager* resources = ResourceManager::IsInstanceValid() ? ResourceManager::Instance() : nullptr;
    auto* tmpl = resources ? dynamic_cast<Enemy*>(resources->GetEnemyPrefab(kind)) : nullptr;
    if (!tmpl) {
        engine::Debug::LogError("[SpawnMachine] No template for enemy " + engine::EnumName(kind));
        return nullptr;
    }
    auto pool = std::make_unique<Orvik::ZunObjectPool<Enemy>>(tmpl, _transEnemyContainer.Get());
    // The map owns the pool and the caller gets a plain pointer. Map entries do not move when
    // other kinds are added, so that pointer holds for as long as the entry does.
    return _dctPool.emplace(kind, std::move(pool)).first->second.get();
}

// The spawn point and the target come from the same group, which ties where an enemy appears to
// the side it attacks. Each step returns at once on failure, so a Placement that is handed out has
// both pointers set.
std::optional<SpawnMachine::Placement> SpawnMachine::RandomPlacement() {
    if (_lstSpawnGroups.empty()) {
        engine::Debug::LogError("[SpawnMachine] No spawn group: no enemy spawned");
        return std::nullopt;
    }
    SpawnPointGroup* group = _lstSpawnGroups[RandomIndex(_lstSpawnGroups.size())].Get();
    if (!group) {
        engine::Debug::LogError("[SpawnMachine] A spawn group is missing: no enemy spawned");
        return std::nullopt;
    }
    Placement placement;
    placement.spawnPoint = group->RandomPoint();
    if (!placement.spawnPoint) {
        engine::Debug::LogError("[SpawnMachine] Spawn group " + group->gameObject()->name() +
                                " has no spawn point: no enemy spawned");
        return std::nullopt;
    }
    placement.target = group->RandomTarget();
    if (!placement.target) {
        engine::Debug::LogError("[SpawnMachine] The shelter's side " + engine::EnumName(group->_targetGroup) +
                                " has no outside point: no enemy spawned");
        return std::nullopt;
    }
    return placement;
}

// An enemy that could not be set up (no table row) is back in its pool and takes no id.
Enemy* SpawnMachine::Spawn(EnemyId kind, const Placement& placement) {
    Orvik::ZunObjectPool<Enemy>* pool = GetPool(kind);
    if (!pool) return nullptr;
    Enemy* enemy = pool->Get();
    if (!enemy) {
        engine::Debug::LogError("[SpawnMachine] The pool of " + engine::EnumName(kind) + " gave no enemy");
        return nullptr;
    }
    // The id goes in as text before the counter moves: with idNumber 7 the enemy is "7" and the
    // next one "8".
    enemy->Init(pool, std::to_string(idNumber), placement.spawnPoint, placement.target);
    // The state after Init is the only sign of success read here. On any state but Spawn the enemy
    // must not be handed out, and the early return leaves the number free for the next enemy.
    if (enemy->CurState() != Enemy::State::Spawn) return nullptr;
    ++idNumber;
    return enemy;
}

}  // namespace Vantor
