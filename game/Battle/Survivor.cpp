// Survivor: set-up from its row, the switch between combat and patrol, and the patrol walk.
#include "game/Battle/Survivor.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/platform/Enum.h"
#include "framework/Utils/ZunUtils.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Renderer/HumanRenderer.h"
#include "game/Battle/SurvivorLocation.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Sets a recruited shooter up from its config row, then on each update compares the battle's
// combat flag with the last one seen. A change runs StartCombat or StartPatrol once, before that
// frame's attack cycle or patrol step. The patrol alternates a timed pause with a straight walk to
// a point given by the survivor's place. Setup comes first, as it supplies the place and the
// stats.
void Survivor::Setup(SurvivorLocation* location, double heroDamage) {
    _location = location;
    Init(engine::EnumName(_survivorId));
    const ConfigSurvivor* table = ConfigManager::Survivor();
    const ConfigSurvivorRecord* row = table ? table->GetById(_survivorId) : nullptr;
    if (row == nullptr) return;
    _stat->Damage = heroDamage;
    _stat->DamageFactor = row->DamageFactor;
    _stat->AttackSpeed = row->AttackSpeed;
    _projectileId = row->ProjectileId;
    _projectileCount = row->ProjectileNumber;
}

void Survivor::UpdateDt(float dt) {
    const bool combat = BattleManager::IsInCombat();
    // _inCombat starts false, so a survivor first updated outside combat goes straight to Patrol
    // without StartPatrol.
    if (combat != _inCombat) {
        _inCombat = combat;
        if (combat)
            StartCombat();
        else
            StartPatrol();
    }
    if (_inCombat)
        AttackerUnit::UpdateDt(dt);
    else
        Patrol(dt);
}

void Survivor::StartCombat() {
    if (const SurvivorLocation* location = _location.Get())
        transform()->SetPosition(location->transform()->position());
    // A walk cut short does not go on in place.
    if (_patrolState == PatrolState::Move) TellPatrolState(PatrolState::Idle);
}

// The pause starts afresh: the attack cycle's time does not shorten it.
void Survivor::StartPatrol() {
    _timer = 0;
    _idleTime = DrawIdleTime();
    _patrolState = PatrolState::Idle;
}

void Survivor::Patrol(float dt) {
    if (_patrolState == PatrolState::Idle)
        IdlePatrol(dt);
    else
        MovePatrol(dt);
}

void Survivor::IdlePatrol(float dt) {
    _timer += dt;
    if (_timer < _idleTime) return;
    _timer = 0;
    // Without a place the goal is the survivor's own position, so the walk ends on its first step.
    if (SurvivorLocation* location = _location.Get())
        _patrolPos = location->GetPatrolPos();
    else
        _patrolPos = transform()->position();
    _patrolState = PatrolState::Move;
    TellPatrolState(PatrolState::Move);
}

void Survivor::MovePatrol(float dt) {
    const engine::Vector3 pos = transform()->position();
    const float dx = _patrolPos.x - pos.x, dy = _patrolPos.y - pos.y, dz = _patrolPos.z - pos.z;
    const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
    const float step = dt * kPatrolSpeed;
    engine::Vector3 next = _patrolPos;
    // A step that covers the remaining way lands exactly on the goal and cannot overshoot. With dt
    // 0.5 the step is 0.1: from 1 unit away k is 0.1, from 0.05 away the goal is reached.
    if (dist > step && dist > 0) {
        const float k = step / dist;
        next = {pos.x + dx * k, pos.y + dy * k, pos.z + dz * k};
    }
    transform()->SetPosition(next);
    const float lx = _patrolPos.x - next.x, ly = _patrolPos.y - next.y, lz = _patrolPos.z - next.z;
    const float left = std::sqrt(lx * lx + ly * ly + lz * lz);
    // On the goal there is no way to face: the last facing stays.
    if (left > 0) {
        const Direction facing = VantorUtils::GetDirection(next, _patrolPos);
        // The renderer hears only of changes, not of every frame.
        if (facing != _direction) {
            _direction = facing;
            RendererChangeDirection(facing);
        }
    }
    // _timer needs no reset here: IdlePatrol zeroed it when the walk began, and walking does not
    // advance it.
    if (left < 0.01f) {
        _patrolState = PatrolState::Idle;
        _idleTime = DrawIdleTime();
        TellPatrolState(PatrolState::Idle);
    }
}

float Survivor::DrawIdleTime() const {
    // RandomInt leaves out its upper bound, hence the + 1: bounds of 1 and 3 give 1, 2 or 3.
    return static_cast<float>(Orvik::ZunUtils::RandomInt(_minIdleTime, _maxIdleTime + 1));
}

HumanRenderer* Survivor::Look() const {
    // Null without a renderer or with one of another type; TellPatrolState then does nothing.
    return dynamic_cast<HumanRenderer*>(_renderer.Get());
}

void Survivor::TellPatrolState(PatrolState state) {
    if (HumanRenderer* look = Look()) look->ChangePatrolState(state);
}

}  // namespace Vantor
