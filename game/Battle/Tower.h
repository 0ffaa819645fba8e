// Tower: a shooter on a tower place; its level (1 to 4) picks its table row and shoot point, and a
// level-up plays its upgrade while the whole battle pauses.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/Battle/AttackerUnit.h"
#include "game/Battle/Projectile/ProjectileMove.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class TowerRenderer;

class Tower : public AttackerUnit {
  public:
    static constexpr int32_t kTopLevel = 4;

    // Template-set.
    Vantor::TowerId _towerId = Vantor::TowerId::TowerLightning;

    // Fresh from the stat sheet: id, new stats without buffs, level (held within 1 to 4, an error line
    // otherwise) and base damage, the level's row, the idle of the level.
    void Setup(const std::string& id, int32_t level, double heroDamage);
    // The row of the tower and level overwrites damage, damage factor, attack speed and projectile
    // count; without a row the stats stay, with an error line.
    void SetupStat();
    // Nothing while upgrading; else remembers the target and fires, keeping the projectile's mover.
    void Shot(Unit* enemy) override;
    // Pauses the battle while the look plays the upgrade, then takes the new level's row. Nothing at
    // the top level or while another upgrade of this tower runs; an error line and nothing for a level
    // not above the current one or above 4. The battle resumes when no tower upgrades any more, unless
    // it has ended meanwhile.
    engine::Task<void> Upgrade(int32_t newLevel);

    Vantor::TowerId TowerId() const { return _towerId; }
    ProjectileMove* LastProjectileMove() const { return _lastProjectileMove.Get(); }
    int32_t Level() const { return _level; }
    Unit* CurTarget() const { return _curTarget.Get(); }
    bool IsUpgrading() const { return _upgrading; }
    double HeroDamage() const { return _heroDamage; }

  protected:
    // Fires through the projectile manager; the new projectile's mover, null when nothing flew (no
    // manager, no template).
    virtual ProjectileMove* FireProjectile(const ProjectileShot& shot);

  private:
    TowerRenderer* Look() const;
    void ShowLastMove(bool show);

    engine::Ref<ProjectileMove> _lastProjectileMove;
    int32_t _level = 1;
    engine::Ref<Unit> _curTarget;
    bool _upgrading = false;
    bool _hidLastMove = false;
    double _heroDamage = 0;
};

}  // namespace Vantor
