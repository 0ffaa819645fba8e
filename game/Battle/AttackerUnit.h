// AttackerUnit: a unit that finds enemies with its radar and shoots at the nearest ones, in an
// Idle/Attack cycle.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/Battle/Unit.h"

namespace Vantor {

class AttackRadar;
class AttackUnitSound;
class AttackerRenderer;
class ShootPosition;

// One projectile to launch, as the attacker hands it over.
struct ProjectileShot {
    ProjectileId Id = ProjectileId::None;
    engine::Vector3 Start{};
    engine::Vector3 TargetPoint{};
    Unit* Attacker = nullptr;
    Unit* Target = nullptr;
    DamageValue Hit;
    HeroSkillId SkillId = HeroSkillId::None;
    bool IsChild = false;
};

class AttackerUnit : public Unit {
  public:
    enum class State : int32_t { Idle = 0, Attack = 1 };

    // Scene-set.
    ProjectileId _projectileId = ProjectileId::None;
    DamageElement _baseElement = DamageElement::None;
    float _attackTime = 0;  // seconds: length of one attack
    float _shotTime = 0;    // seconds into the attack at which the shot leaves
    int32_t _projectileCount = 1;
    engine::Ref<AttackRadar> _radar;
    engine::Ref<AttackerRenderer> _renderer;
    engine::Ref<ShootPosition> _shootPosition;
    engine::Ref<AttackUnitSound> _sound;  // may be absent

    // The cycle, only with a stat record and while the battle is in combat: Idle waits 1 / attack
    // speed and looks for a target; Attack shoots at _shotTime and ends at _attackTime.
    void UpdateDt(float dt) override;

    void ChangeState(State state);
    // With a live enemy in the radar: clear the shot flag and enter Attack; else nothing.
    virtual void FindTarget();
    // One attack on up to _projectileCount live enemies, nearest first; the shot flag is set even
    // when none was left.
    virtual void Shot();
    // One projectile at one enemy.
    virtual void Shot(Unit* enemy);

    State GetState() const { return _state; }
    Direction GetDirectionFacing() const { return _direction; }
    bool IsShot() const { return _isShot; }
    float Timer() const { return _timer; }

  protected:
    // The radar's live enemies, nearest first by the straight distance to their aim points (a stable
    // sort: equal distances keep the order of entry).
    std::vector<Unit*> TargetsNearestFirst() const;
    // This unit's projectile at `enemy` (not null): from its muzzle to the enemy's aim point, with a new
    // hit of its base element.
    ProjectileShot ShotAt(Unit* enemy);

    // The seams to the renderer (when there is one), the shot sound (when there is one) and the
    // projectile manager of the scene (nothing without one).
    virtual void RendererChangeState(State state);
    virtual void RendererChangeDirection(Direction direction);
    virtual void RendererChangeShotTarget(Unit* enemy);
    virtual void PlayShotSound();
    virtual void LaunchProjectile(const ProjectileShot& shot);

    float _timer = 0;
    bool _isShot = false;
    State _state = State::Idle;
    Direction _direction = Direction::FrontLeft;
};

}  // namespace Vantor
