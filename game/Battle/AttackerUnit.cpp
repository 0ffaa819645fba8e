// AttackerUnit: the attack cycle and the choice of targets.
#include "game/Battle/AttackerUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/AttackRadar.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Projectile/ProjectileManager.h"
#include "game/Battle/Renderer/AttackerRenderer.h"
#include "game/Battle/ShootPosition.h"
#include "game/Battle/Sound/AttackUnitSound.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// A two-state cycle driven by UpdateDt turns radar contents into projectiles. Idle waits out the
// attack period and FindTarget enters Attack if the radar holds a live enemy; Attack calls Shot
// once and then returns to Idle. Both states share _timer, which restarts at each change. Shot
// ranks the targets by distance, turns the renderer to the nearest and launches through ShotAt and
// LaunchProjectile.
float Distance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// An attack speed of 0 or less never attacks (its period would be infinite or negative).
void AttackerUnit::UpdateDt(float dt) {
    if (!HasStat() || !BattleManager::IsInCombat()) return;
    _timer += dt;
    if (_state == State::Idle) {
        const double speed = GetAttackSpeed();
        // At speed 2 the wait is 0.5 s. The timer restarts even if FindTarget finds nobody, so the
        // next look comes a full period later. The attack's own length is added to the wait: with
        // _attackTime 0.5, shots repeat about once a second.
        if (speed > 0 && 1.0 / speed <= _timer) {
            _timer = 0;
            FindTarget();
        }
        return;
    }
    // Tested before the end of the attack, so a long frame that passes both times still shoots:
    // with _shotTime 0.3 and _attackTime 0.5, a first step of 0.6 fires and then returns to Idle.
    if (!_isShot && _timer >= _shotTime) Shot();
    if (_timer >= _attackTime) {
        _timer = 0;
        ChangeState(State::Idle);
    }
}

void AttackerUnit::ChangeState(State state) {
    _state = state;
    RendererChangeState(state);
}

void AttackerUnit::FindTarget() {
    const AttackRadar* radar = _radar.Get();
    if (radar == nullptr || !radar->HasTarget()) return;
    _isShot = false;
    ChangeState(State::Attack);
}

std::vector<Unit*> AttackerUnit::TargetsNearestFirst() const {
    const AttackRadar* radar = _radar.Get();
    std::vector<Unit*> targets = radar != nullptr ? radar->LstTarget() : std::vector<Unit*>{};
    const engine::Vector3 pos = transform()->position();
    struct Ranked {
        float distance;
        Unit* unit;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(targets.size());
    for (Unit* u : targets) ranked.push_back({Distance(pos, u->ProjectileTargetPoint()), u});
    // The exchange sort's order, which only differs from any other sort's among equal distances: a
    // quick sort when every distance differs, the exchange sort itself otherwise.
    std::vector<Ranked> sorted = ranked;
    std::sort(sorted.begin(), sorted.end(),
              [](const Ranked& a, const Ranked& b) { return a.distance < b.distance; });
    bool ties = false;
    // Sorting puts equal distances side by side, so comparing neighbours finds every tie: 3, 1, 3
    // becomes 1, 3, 3 and the last pair matches.
    for (size_t i = 1; i < sorted.size() && !ties; ++i) ties = sorted[i].distance == sorted[i - 1].distance;
    if (ties) {
        // Starts again from the order of entry, which std::sort may have lost among equal
        // distances.
        sorted = std::move(ranked);
        Orvik::ZunUtils::BubbleSort(sorted,
                                    [](const Ranked& a, const Ranked& b) { return a.distance < b.distance; });
    }
    for (size_t i = 0; i < sorted.size(); ++i) targets[i] = sorted[i].unit;
    return targets;
}

void AttackerUnit::Shot() {
    // The radar is read again here because the enemies seen by FindTarget may have died or left
    // before the shot time.
    const std::vector<Unit*> targets = TargetsNearestFirst();
    const engine::Vector3 pos = transform()->position();
    int32_t fired = 0;
    for (Unit* enemy : targets) {
        if (fired >= _projectileCount) break;
        // Only the nearest enemy sets the facing and the renderer's target; further projectiles of
        // the same attack leave both alone. A _projectileCount of 0 or less never gets this far.
        if (fired == 0) {
            _direction = VantorUtils::GetDirection(pos, enemy->ProjectileTargetPoint());
            RendererChangeDirection(_direction);
            RendererChangeShotTarget(enemy);
        }
        Shot(enemy);
        ++fired;
    }
    if (fired > 0) PlayShotSound();
    // Without this flag UpdateDt would call Shot again on every frame until the attack ends.
    _isShot = true;
}

ProjectileShot AttackerUnit::ShotAt(Unit* enemy) {
    ProjectileShot shot;
    shot.Id = _projectileId;
    ShootPosition* muzzle = _shootPosition.Get();
    shot.Start = muzzle != nullptr ? muzzle->GetPos() : transform()->position();
    shot.TargetPoint = enemy->ProjectileTargetPoint();
    shot.Attacker = this;
    shot.Target = enemy;
    // Computed anew for each projectile, so the targets of one attack do not share a hit.
    shot.Hit = GetDamageValue(_baseElement);
    return shot;
}

void AttackerUnit::Shot(Unit* enemy) {
    // ShotAt reads the enemy's aim point without a check, so null has to stop here.
    if (enemy == nullptr) return;
    LaunchProjectile(ShotAt(enemy));
}

void AttackerUnit::RendererChangeState(State state) {
    if (AttackerRenderer* look = _renderer.Get()) look->ChangeState(state);
}
void AttackerUnit::RendererChangeDirection(Direction direction) {
    if (AttackerRenderer* look = _renderer.Get()) look->ChangeDirection(direction);
}
void AttackerUnit::RendererChangeShotTarget(Unit* enemy) {
    if (AttackerRenderer* look = _renderer.Get()) look->ChangeShotTarget(enemy);
}
void AttackerUnit::PlayShotSound() {
    if (AttackUnitSound* sound = _sound.Get()) sound->PlayShot();
}
void AttackerUnit::LaunchProjectile(const ProjectileShot& shot) {
    if (!ProjectileManager::IsInstanceValid()) return;
    ProjectileManager::Instance()->Fire(shot.Id, shot.Start, shot.TargetPoint, shot.Attacker, shot.Target,
                                        shot.Hit, shot.SkillId, shot.IsChild);
}

}  // namespace Vantor
