// Battle units, skills, buffs and effects.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Survivor characters.
#define VANTOR_MEMBERS_SurvivorId(X) \
    X(Man, 0)                        \
    X(Woman, 1)                      \
    X(Doctor, 2)                     \
    X(Engineer, 3)                   \
    X(Scavenger, 4)                  \
    X(Veteran, 5)
// Declares the battle enums from lists of name and number pairs, each handed to VANTOR_ENUM with
// int32_t as the base. Some lists are fragments that take a start number, so one set of names
// appears in several enums under different numbers: FireDmgBonus2 is 12 + 6 = 18 in BuffId but 47
// + 6 = 53 in EventBuffId. Converting between those enums therefore has to go by name, not by
// cast. EventBuffId also absorbs the whole HeroSkillBuffId list, so a 37th upgrade there would
// collide with SkillTB unless the later start numbers move up. Several lists have gaps, so a
// number is not a position.
VANTOR_ENUM(SurvivorId, int32_t, VANTOR_MEMBERS_SurvivorId)

// Survivor rarity; 2 is not used.
#define VANTOR_MEMBERS_SurvivorRarity(X) \
    X(None, 0)                           \
    X(Common, 1)                         \
    X(Rare, 3)                           \
    X(Epic, 4)
VANTOR_ENUM(SurvivorRarity, int32_t, VANTOR_MEMBERS_SurvivorRarity)

// Enemy kinds: three blocks of ten (five zombies, three elites, two bosses).
#define VANTOR_MEMBERS_EnemyId(X) \
    X(Zombie1, 0)                 \
    X(Zombie2, 1)                 \
    X(Zombie3, 2)                 \
    X(Zombie4, 3)                 \
    X(Zombie5, 4)                 \
    X(Elite1, 5)                  \
    X(Elite2, 6)                  \
    X(Elite3, 7)                  \
    X(Boss1, 8)                   \
    X(Boss2, 9)                   \
    X(Zombie6, 10)                \
    X(Zombie7, 11)                \
    X(Zombie8, 12)                \
    X(Zombie9, 13)                \
    X(Zombie10, 14)               \
    X(Elite4, 15)                 \
    X(Elite5, 16)                 \
    X(Elite6, 17)                 \
    X(Boss3, 18)                  \
    X(Boss4, 19)                  \
    X(Zombie11, 20)               \
    X(Zombie12, 21)               \
    X(Zombie13, 22)               \
    X(Zombie14, 23)               \
    X(Zombie15, 24)               \
    X(Elite7, 25)                 \
    X(Elite8, 26)                 \
    X(Elite9, 27)                 \
    X(Boss5, 28)                  \
    X(Boss6, 29)
VANTOR_ENUM(EnemyId, int32_t, VANTOR_MEMBERS_EnemyId)

// Enemy class.
#define VANTOR_MEMBERS_EnemyType(X) \
    X(Normal, 0)                    \
    X(Elite, 1)                     \
    X(Boss, 2)
VANTOR_ENUM(EnemyType, int32_t, VANTOR_MEMBERS_EnemyType)

// Visitors of the shelter.
#define VANTOR_MEMBERS_NPCId(X) \
    X(Agent, 0)                 \
    X(Builder, 1)               \
    X(LuckLady, 2)              \
    X(MysteryLady, 3)           \
    X(HandyMan, 4)              \
    X(WanderMechant, 5)         \
    X(WeaponDealer, 6)          \
    X(Car, 7)
VANTOR_ENUM(NPCId, int32_t, VANTOR_MEMBERS_NPCId)

// Visitor animation state.
#define VANTOR_MEMBERS_NPCState(X) \
    X(Idle, 0)                     \
    X(Run, 1)
VANTOR_ENUM(NPCState, int32_t, VANTOR_MEMBERS_NPCState)

// The four towers.
#define VANTOR_MEMBERS_TowerId(X) \
    X(TowerLightning, 0)          \
    X(TowerFire, 1)               \
    X(TowerMortar, 2)             \
    X(TowerIce, 3)
VANTOR_ENUM(TowerId, int32_t, VANTOR_MEMBERS_TowerId)

// Projectile kinds; 0, 1, 2 and 5 are not used.
#define VANTOR_MEMBERS_ProjectileId(X) \
    X(None, -1)                        \
    X(LightningDischarge, 3)           \
    X(Flamethrower, 4)                 \
    X(Mortar, 6)                       \
    X(Bullet, 7)                       \
    X(ThermoBomb, 8)                   \
    X(DryIceBomb, 9)                   \
    X(LightningStrike, 10)             \
    X(Cyclone, 11)                     \
    X(IceBullet, 12)                   \
    X(EMParticle, 13)                  \
    X(IceBall, 14)
VANTOR_ENUM(ProjectileId, int32_t, VANTOR_MEMBERS_ProjectileId)

// Explosion kinds; 2 is not used.
#define VANTOR_MEMBERS_ExplosionId(X) \
    X(None, 0)                        \
    X(MortarExplosion, 1)             \
    X(ThermoBombExplosion, 3)         \
    X(LightningStrikeExplosion, 4)    \
    X(BulletExplosion, 5)             \
    X(IceBallExplosion, 6)
VANTOR_ENUM(ExplosionId, int32_t, VANTOR_MEMBERS_ExplosionId)

// Status effects shown on units.
#define VANTOR_MEMBERS_VisualEffectId(X) \
    X(None, 0)                           \
    X(Burning, 1)                        \
    X(Freeze, 2)                         \
    X(Paralyze, 3)
VANTOR_ENUM(VisualEffectId, int32_t, VANTOR_MEMBERS_VisualEffectId)

// Damage elements.
#define VANTOR_MEMBERS_DamageElement(X) \
    X(None, 0)                          \
    X(Phys, 1)                          \
    X(Fire, 2)                          \
    X(Ice, 3)                           \
    X(Lightning, 4)                     \
    X(Wind, 5)
VANTOR_ENUM(DamageElement, int32_t, VANTOR_MEMBERS_DamageElement)

// Hit kind.
#define VANTOR_MEMBERS_DamageCritType(X) \
    X(Normal, 0)                         \
    X(Critical, 1)
VANTOR_ENUM(DamageCritType, int32_t, VANTOR_MEMBERS_DamageCritType)

// Facing of a walker.
#define VANTOR_MEMBERS_Direction(X) \
    X(FrontLeft, 0)                 \
    X(FrontRight, 1)                \
    X(BackLeft, 2)                  \
    X(BackRight, 3)
VANTOR_ENUM(Direction, int32_t, VANTOR_MEMBERS_Direction)

// The hero skills a skill buff unlocks, numbered from `at` (HeroSkillId 2-5, EventBuffId 37-40).
#define VANTOR_MEMBERS_SkillUnlocks(X, at) \
    X(SkillTB, at)                         \
    X(SkillDIB, (at) + 1)                  \
    X(SkillEMS, (at) + 2)                  \
    X(SkillCC, (at) + 3)
// Hero skills.
#define VANTOR_MEMBERS_HeroSkillId(X) X(None, 0) X(SkillGun, 1) VANTOR_MEMBERS_SkillUnlocks(X, 2)
VANTOR_ENUM(HeroSkillId, int32_t, VANTOR_MEMBERS_HeroSkillId)

// Upgrades of hero skills.
#define VANTOR_MEMBERS_HeroSkillBuffId(X) \
    X(None, 0)                            \
    X(GunDmgBonus, 1)                     \
    X(GunExplosion, 2)                    \
    X(GunExplosionBonus, 3)               \
    X(GunExplosionRangeBonus, 4)          \
    X(GunProjectileBonus, 5)              \
    X(GunPenetrationBonus, 6)             \
    X(TBDmgBonus, 7)                      \
    X(TBExplosionBonus, 8)                \
    X(TBExplosionRangeBonus, 9)           \
    X(TBProjectileBonus, 10)              \
    X(TBPenetrationBonus, 11)             \
    X(TBIgnite, 12)                       \
    X(TBIgniteBonus, 13)                  \
    X(TBImpactKnockbackBonus, 14)         \
    X(DIBDmgBonus, 15)                    \
    X(DIBProjectileBonus, 16)             \
    X(DIBPenetrationBonus, 17)            \
    X(DIBKnockbackPenBonus, 18)           \
    X(DIBSplit, 19)                       \
    X(DIBChildDmgBonus, 20)               \
    X(DIBFrostbite, 21)                   \
    X(DIBFrostbiteBonus, 22)              \
    X(DIBFreeze, 23)                      \
    X(EMSDmgBonus, 24)                    \
    X(EMSProjectileBonus, 25)             \
    X(EMSDmgParalysisBonus, 26)           \
    X(EMSDmgParalysisBonus2, 27)          \
    X(EMSSplit, 28)                       \
    X(EMSChildDmgBonus, 29)               \
    X(EMSExplosion, 30)                   \
    X(EMSExplosionBonus, 31)              \
    X(EMSExplosionRangeBonus, 32)         \
    X(CCDmgBonus, 33)                     \
    X(CCProjectileBonus, 34)              \
    X(CCDmgDurationBonus, 35)             \
    X(CCDmgBuffBonus, 36)
VANTOR_ENUM(HeroSkillBuffId, int32_t, VANTOR_MEMBERS_HeroSkillBuffId)

// The damage buffs of the first tier, numbered from `at` (BuffId 1-6, EventBuffId 41-46).
#define VANTOR_MEMBERS_DamageBuffs(X, at) \
    X(AllSurvivorDmgBonus, at)            \
    X(AllTowerDmgBonus, (at) + 1)         \
    X(PhysDmgBonus, (at) + 2)             \
    X(FireDmgBonus, (at) + 3)             \
    X(IceDmgBonus, (at) + 4)              \
    X(LightningDmgBonus, (at) + 5)
// The damage buffs of the second and third tiers, numbered from `at` (BuffId 12-23, EventBuffId 47-58).
#define VANTOR_MEMBERS_DamageBuffTiers(X, at) \
    X(AllSurvivorDmgBonus2, at)               \
    X(AllSurvivorDmgBonus3, (at) + 1)         \
    X(AllTowerDmgBonus2, (at) + 2)            \
    X(AllTowerDmgBonus3, (at) + 3)            \
    X(PhysDmgBonus2, (at) + 4)                \
    X(PhysDmgBonus3, (at) + 5)                \
    X(FireDmgBonus2, (at) + 6)                \
    X(FireDmgBonus3, (at) + 7)                \
    X(IceDmgBonus2, (at) + 8)                 \
    X(IceDmgBonus3, (at) + 9)                 \
    X(LightningDmgBonus2, (at) + 10)          \
    X(LightningDmgBonus3, (at) + 11)
// Stat and damage-over-time buffs.
// clang-format off
#define VANTOR_MEMBERS_BuffId(X)              \
    X(None, 0)                                \
    VANTOR_MEMBERS_DamageBuffs(X, 1)          \
    X(Paralyze, 7)                            \
    X(Slow, 8)                                \
    X(Burn, 9)                                \
    X(Frostbite, 10)                          \
    X(Freeze, 11)                             \
    VANTOR_MEMBERS_DamageBuffTiers(X, 12)
// clang-format on
VANTOR_ENUM(BuffId, int32_t, VANTOR_MEMBERS_BuffId)

// Who a stat buff applies to.
#define VANTOR_MEMBERS_BuffTarget(X) \
    X(None, -1)                      \
    X(All, 0)                        \
    X(Hero, 1)                       \
    X(Survivor, 2)                   \
    X(Tower, 3)
VANTOR_ENUM(BuffTarget, int32_t, VANTOR_MEMBERS_BuffTarget)

// Kind of object a buff is attached to.
#define VANTOR_MEMBERS_BuffObjectType(X) \
    X(All, 0)                            \
    X(Character, 1)                      \
    X(Survivor, 2)                       \
    X(Tower, 3)
VANTOR_ENUM(BuffObjectType, int32_t, VANTOR_MEMBERS_BuffObjectType)

// Skill buffs offered by day events and level-ups: the upgrades of HeroSkillBuffId 1-36 with their numbers,
// the skill unlocks 37-40 and the damage buffs of BuffId 41-58, each named as the member it grants (the
// damage-over-time buffs of BuffId have no offer).
// clang-format off
#define VANTOR_MEMBERS_EventBuffId(X)         \
    VANTOR_MEMBERS_HeroSkillBuffId(X)         \
    VANTOR_MEMBERS_SkillUnlocks(X, 37)        \
    VANTOR_MEMBERS_DamageBuffs(X, 41)         \
    VANTOR_MEMBERS_DamageBuffTiers(X, 47)
// clang-format on
VANTOR_ENUM(EventBuffId, int32_t, VANTOR_MEMBERS_EventBuffId)

// State of the current battle.
#define VANTOR_MEMBERS_BattleState(X) \
    X(Waiting, 0)                     \
    X(Win, 1)                         \
    X(Lose, 2)
VANTOR_ENUM(BattleState, int32_t, VANTOR_MEMBERS_BattleState)

}  // namespace Vantor
