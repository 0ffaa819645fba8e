// States of the battle and capture-scene state machines; each owner class aliases its own as a nested name.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"
#include "game/Enums/BattleEnums.h"

namespace Vantor {

// AttackerUnit::State.
#define VANTOR_MEMBERS_AttackerUnitState(X) \
    X(Idle, 0)                              \
    X(Attack, 1)
// Each state list is a macro of name and value pairs that VANTOR_ENUM turns into an int32_t
// enumeration, so a member is added in its list and nowhere else. The values are written out, so
// reordering rows changes no number. Two enumerations borrow a list: CPINPCState expands the
// CPICarState rows, and CPISpawNPCCPINPCId expands the survivor list from another header, so an
// edit to a source list changes both of its users. Borrowing shares the numbers but not the type:
// WaitEnd is 2 in both CPICarState and CPINPCState, yet they remain separate enumerations. Names
// such as Idle, Move and Attack recur across lists.
VANTOR_ENUM(AttackerUnitState, int32_t, VANTOR_MEMBERS_AttackerUnitState)

// Enemy::State.
#define VANTOR_MEMBERS_EnemyState(X) \
    X(None, 0)                       \
    X(Spawn, 1)                      \
    X(Move, 2)                       \
    X(Attack, 3)                     \
    X(Knockback, 4)                  \
    X(Die, 5)                        \
    X(GoInside, 6)                   \
    X(Complete, 7)
VANTOR_ENUM(EnemyState, int32_t, VANTOR_MEMBERS_EnemyState)

// Projectile::State.
#define VANTOR_MEMBERS_ProjectileState(X) \
    X(Setup, 0)                           \
    X(Moving, 1)                          \
    X(Remove, 2)
VANTOR_ENUM(ProjectileState, int32_t, VANTOR_MEMBERS_ProjectileState)

// ProjectileCycloneCannon::State.
#define VANTOR_MEMBERS_ProjectileCycloneCannonState(X) \
    X(MoveToTarget, 0)                                 \
    X(MoveSpiral, 1)
VANTOR_ENUM(ProjectileCycloneCannonState, int32_t, VANTOR_MEMBERS_ProjectileCycloneCannonState)

// Shelter::TargetPointGroup.
#define VANTOR_MEMBERS_ShelterTargetPointGroup(X) \
    X(Up, 0)                                      \
    X(Down, 1)                                    \
    X(Left, 2)                                    \
    X(Right, 3)
VANTOR_ENUM(ShelterTargetPointGroup, int32_t, VANTOR_MEMBERS_ShelterTargetPointGroup)

// Survivor::PatrolState.
#define VANTOR_MEMBERS_SurvivorPatrolState(X) \
    X(Idle, 0)                                \
    X(Move, 1)
VANTOR_ENUM(SurvivorPatrolState, int32_t, VANTOR_MEMBERS_SurvivorPatrolState)

// CPISpawNPC::CPINPCId: the survivors, with the members of SurvivorId.
#define VANTOR_MEMBERS_CPISpawNPCCPINPCId(X) VANTOR_MEMBERS_SurvivorId(X)
VANTOR_ENUM(CPISpawNPCCPINPCId, int32_t, VANTOR_MEMBERS_CPISpawNPCCPINPCId)

// CPICar::State.
#define VANTOR_MEMBERS_CPICarState(X) \
    X(Wait, 0)                        \
    X(Move, 1)                        \
    X(WaitEnd, 2)                     \
    X(Complete, 3)
VANTOR_ENUM(CPICarState, int32_t, VANTOR_MEMBERS_CPICarState)

// CPINPC::State: the same states as CPICar::State.
#define VANTOR_MEMBERS_CPINPCState(X) VANTOR_MEMBERS_CPICarState(X)
VANTOR_ENUM(CPINPCState, int32_t, VANTOR_MEMBERS_CPINPCState)

}  // namespace Vantor
