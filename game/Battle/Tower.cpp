// Tower: set-up from its level's row, shots that keep their mover, and the paused upgrade.
#include "game/Battle/Tower.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Projectile/Projectile.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/Projectile/ProjectileMove.h"
#include "game/Battle/Renderer/TowerRenderer.h"
#include "game/Battle/ShootPosition.h"
#include "game/Battle/Sound/TowerSound.h"
#include "game/Battle/TowerLocation.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigTowerLevel.h"

namespace Vantor {

namespace {

// Sets a tower up from its table row, fires its shots and runs its level-up as a coroutine that
// keeps the battle paused. The pause is one flag shared by the towers: an upgrade raises it at its
// start, and an ending upgrade lowers it only if a scan of the tower places finds no other still
// running. The mover of the last shot is remembered so that the upgrade can hide that projectile
// and bring it back.
BattleManager* Battle() {
    return BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
}

// Places without a tower are skipped; one upgrading tower is enough to hold the pause.
bool AnyTowerUpgrading(const BattleManager& battle) {
    for (const auto& place : battle.LstTowerLocation()) {
        const TowerLocation* location = place.Get();
        const Tower* tower = location ? location->Tower() : nullptr;
        if (tower && tower->IsUpgrading()) return true;
    }
    return false;
}

// The battle resumes once its last upgrade ends; an ended battle stays paused.
void ReleasePause(BattleManager* battle) {
    // If towers A and B upgrade together and A ends first, the scan finds B and the pause stays;
    // B's end then lifts it.
    if (battle && battle->BattleState() == BattleState::Waiting && !AnyTowerUpgrading(*battle))
        battle->Pause = false;
}

}  // namespace

void Tower::Setup(const std::string& id, int32_t level, double heroDamage) {
    // Init makes a new stat record, so it must run before SetupStat writes the row into it.
    Init(id);
    if (level < 1 || level > kTopLevel) {
        engine::Debug::LogError("Tower " + id + " set up at level " + std::to_string(level) +
                                ", outside 1 to 4: held within");
        // Level 0 becomes 1 and level 7 becomes 4, so the row lookup stays in range.
        level = std::clamp(level, 1, kTopLevel);
    }
    _level = level;
    _heroDamage = heroDamage;
    SetupStat();
    if (TowerRenderer* look = Look()) look->PlayIdle();
}

void Tower::SetupStat() {
    // An upgrade arrives with a stat record, which is kept: fields not assigned below hold their
    // values, and held buffs stay in the list.
    if (!HasStat()) Reset();
    const ConfigTowerLevel* table = ConfigManager::TowerLevel();
    const ConfigTowerLevelRecord* row = table ? table->GetByIdAndLevel(_towerId, _level) : nullptr;
    if (row == nullptr) {
        engine::Debug::LogError("No tower row for " + engine::EnumName(_towerId) + " at level " +
                                std::to_string(_level));
        return;
    }
    // The base damage is multiplied later by the factor: 200 with a DamagePercent of 1.5 and no
    // element factor makes a hit of 300 before crit.
    _stat->Damage = _heroDamage;
    _stat->DamageFactor = row->DamagePercent;
    _stat->AttackSpeed = row->AttackSpeed;
    _projectileCount = row->ProjectileNumber;
}

void Tower::Shot(Unit* enemy) {
    if (_upgrading || enemy == nullptr) return;
    _curTarget = engine::Ref<Unit>(enemy);
    // Becomes null when nothing flew, so a later upgrade does not hide the projectile of an
    // earlier shot.
    _lastProjectileMove = FireProjectile(ShotAt(enemy));
}

engine::Task<void> Tower::Upgrade(int32_t newLevel) {
    if (_level >= kTopLevel || _upgrading) co_return;
    // Levels may be skipped: from level 2 both 3 and 4 are accepted, while 2 and 5 are refused.
    if (newLevel <= _level || newLevel > kTopLevel) {
        engine::Debug::LogError("Tower " + _id + " cannot upgrade from level " + std::to_string(_level) +
                                " to " + std::to_string(newLevel));
        co_return;
    }
    if (auto* sound = dynamic_cast<TowerSound*>(_sound.Get())) sound->PlayUpgrade();
    // The tower or the battle may be destroyed while the coroutine waits; these references then
    // read as null, where plain pointers would dangle.
    engine::Ref<Tower> self(this);
    BattleManager* battle = Battle();
    engine::Ref<BattleManager> battleRef(battle);
    if (battle) battle->Pause = true;
    _upgrading = true;
    ShowLastMove(false);
    if (TowerRenderer* look = Look()) {
        engine::Task<void> play = look->PlayUpgrade(newLevel);
        co_await play;
    }
    // Members may be touched after the wait only once this check has passed. A destroyed tower
    // still has to release the pause it raised.
    if (!self) {
        ReleasePause(battleRef.Get());
        co_return;
    }
    // Changed only after the animation, so Level() gives the old level while the upgrade plays.
    _level = newLevel;
    SetupStat();
    if (TowerRenderer* look = Look()) look->PlayIdle();
    ShowLastMove(true);
    // Must be cleared before ReleasePause, whose scan would otherwise count this tower and leave
    // the battle paused.
    _upgrading = false;
    ReleasePause(battleRef.Get());
}

ProjectileMove* Tower::FireProjectile(const ProjectileShot& shot) {
    if (!ProjectileManager::IsInstanceValid()) return nullptr;
    Projectile* projectile =
        ProjectileManager::Instance()->Fire(shot.Id, shot.Start, shot.TargetPoint, shot.Attacker, shot.Target,
                                            shot.Hit, shot.SkillId, shot.IsChild);
    return projectile ? projectile->MoveComp() : nullptr;
}

TowerRenderer* Tower::Look() const {
    // Null without a renderer or with one of another type, so callers test the result and go on
    // without a look.
    return dynamic_cast<TowerRenderer*>(_renderer.Get());
}

// Only a flight that was under way is hidden, and only a hidden one comes back (a spent projectile
// stays in its pool).
void Tower::ShowLastMove(bool show) {
    ProjectileMove* move = _lastProjectileMove.Get();
    if (move == nullptr) return;
    engine::GameObject* go = move->gameObject();
    if (!show) {
        _hidLastMove = go->activeSelf();
        if (_hidLastMove) go->SetActive(false);
    } else if (_hidLastMove) {
        go->SetActive(true);
        _hidLastMove = false;
    }
}

}  // namespace Vantor
