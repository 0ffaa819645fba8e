// States of the battle and capture-scene state machines; each owner class aliases its own as a nested name.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// AttackerUnit::State.
enum class AttackerUnitState : int32_t {
    Idle = 0,
    Attack = 1,
};
VANTOR_ENUM_NAMES(AttackerUnitState, {AttackerUnitState::Idle, "Idle"}, {AttackerUnitState::Attack, "Attack"})

// Enemy::State.
enum class EnemyState : int32_t {
    None = 0,
    Spawn = 1,
    Move = 2,
    Attack = 3,
    Knockback = 4,
    Die = 5,
    GoInside = 6,
    Complete = 7,
};
VANTOR_ENUM_NAMES(EnemyState, {EnemyState::None, "None"}, {EnemyState::Spawn, "Spawn"},
                  {EnemyState::Move, "Move"}, {EnemyState::Attack, "Attack"},
                  {EnemyState::Knockback, "Knockback"}, {EnemyState::Die, "Die"},
                  {EnemyState::GoInside, "GoInside"}, {EnemyState::Complete, "Complete"})

// Projectile::State.
enum class ProjectileState : int32_t {
    Setup = 0,
    Moving = 1,
    Remove = 2,
};
VANTOR_ENUM_NAMES(ProjectileState, {ProjectileState::Setup, "Setup"}, {ProjectileState::Moving, "Moving"},
                  {ProjectileState::Remove, "Remove"})

// ProjectileCycloneCannon::State.
enum class ProjectileCycloneCannonState : int32_t {
    MoveToTarget = 0,
    MoveSpiral = 1,
};
VANTOR_ENUM_NAMES(ProjectileCycloneCannonState, {ProjectileCycloneCannonState::MoveToTarget, "MoveToTarget"},
                  {ProjectileCycloneCannonState::MoveSpiral, "MoveSpiral"})

// Shelter::TargetPointGroup.
enum class ShelterTargetPointGroup : int32_t {
    Up = 0,
    Down = 1,
    Left = 2,
    Right = 3,
};
VANTOR_ENUM_NAMES(ShelterTargetPointGroup, {ShelterTargetPointGroup::Up, "Up"},
                  {ShelterTargetPointGroup::Down, "Down"}, {ShelterTargetPointGroup::Left, "Left"},
                  {ShelterTargetPointGroup::Right, "Right"})

// Survivor::PatrolState.
enum class SurvivorPatrolState : int32_t {
    Idle = 0,
    Move = 1,
};
VANTOR_ENUM_NAMES(SurvivorPatrolState, {SurvivorPatrolState::Idle, "Idle"},
                  {SurvivorPatrolState::Move, "Move"})

// CPISpawNPC::CPINPCId.
enum class CPISpawNPCCPINPCId : int32_t {
    Man = 0,
    Woman = 1,
    Doctor = 2,
    Engineer = 3,
    Scavenger = 4,
    Veteran = 5,
};
VANTOR_ENUM_NAMES(CPISpawNPCCPINPCId, {CPISpawNPCCPINPCId::Man, "Man"}, {CPISpawNPCCPINPCId::Woman, "Woman"},
                  {CPISpawNPCCPINPCId::Doctor, "Doctor"}, {CPISpawNPCCPINPCId::Engineer, "Engineer"},
                  {CPISpawNPCCPINPCId::Scavenger, "Scavenger"}, {CPISpawNPCCPINPCId::Veteran, "Veteran"})

// CPICar::State.
enum class CPICarState : int32_t {
    Wait = 0,
    Move = 1,
    WaitEnd = 2,
    Complete = 3,
};
VANTOR_ENUM_NAMES(CPICarState, {CPICarState::Wait, "Wait"}, {CPICarState::Move, "Move"},
                  {CPICarState::WaitEnd, "WaitEnd"}, {CPICarState::Complete, "Complete"})

// CPINPC::State.
enum class CPINPCState : int32_t {
    Wait = 0,
    Move = 1,
    WaitEnd = 2,
    Complete = 3,
};
VANTOR_ENUM_NAMES(CPINPCState, {CPINPCState::Wait, "Wait"}, {CPINPCState::Move, "Move"},
                  {CPINPCState::WaitEnd, "WaitEnd"}, {CPINPCState::Complete, "Complete"})

}  // namespace Vantor
