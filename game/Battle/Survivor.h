// Survivor: a recruited shooter on its survivor place; it fights with the attack cycle in combat and
// strolls among its place's patrol points otherwise.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/Battle/AttackerUnit.h"
#include "game/Battle/SurvivorLocation.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class HumanRenderer;

class Survivor : public AttackerUnit {
  public:
    enum class PatrolState : int32_t { Idle = 0, Move = 1 };

    // Template-set.
    SurvivorId _survivorId = SurvivorId::Man;
    int32_t _minIdleTime = 1;  // whole seconds between two walks, both bounds included
    int32_t _maxIdleTime = 3;

    // Walking speed of every survivor, world units a second.
    static constexpr float kPatrolSpeed = 0.2f;

    // New stats from the survivor's row and the run's damage (default stats without a row: it never
    // attacks).
    void Setup(SurvivorLocation* location, double heroDamage);
    // Follows the battle's combat flag: the attack cycle in combat, the patrol otherwise.
    void UpdateDt(float dt) override;
    // Back on the place's position, standing.
    void StartCombat();
    // A new pause, standing.
    void StartPatrol();
    void Patrol(float dt);
    void IdlePatrol(float dt);
    void MovePatrol(float dt);

    SurvivorId GetSurvivorId() const { return _survivorId; }
    SurvivorLocation* Location() const { return _location.Get(); }
    PatrolState GetPatrolState() const { return _patrolState; }
    engine::Vector3 PatrolPos() const { return _patrolPos; }
    float IdleTime() const { return _idleTime; }
    bool IsInCombat() const { return _inCombat; }

  protected:
    // A whole number of seconds from _minIdleTime to _maxIdleTime.
    virtual float DrawIdleTime() const;

  private:
    HumanRenderer* Look() const;
    void TellPatrolState(PatrolState state);

    engine::Ref<SurvivorLocation> _location;
    engine::Vector3 _patrolPos{};
    PatrolState _patrolState = PatrolState::Idle;
    float _idleTime = 0;
    bool _inCombat = false;
};

}  // namespace Vantor
