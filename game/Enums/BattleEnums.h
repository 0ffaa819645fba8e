// Battle units, skills, buffs and effects.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Survivor characters.
enum class SurvivorId : int32_t {
    Man = 0,
    Woman = 1,
    Doctor = 2,
    Engineer = 3,
    Scavenger = 4,
    Veteran = 5,
};
VANTOR_ENUM_NAMES(SurvivorId, {SurvivorId::Man, "Man"}, {SurvivorId::Woman, "Woman"},
                  {SurvivorId::Doctor, "Doctor"}, {SurvivorId::Engineer, "Engineer"},
                  {SurvivorId::Scavenger, "Scavenger"}, {SurvivorId::Veteran, "Veteran"})

// Survivor rarity; 2 is not used.
enum class SurvivorRarity : int32_t {
    None = 0,
    Common = 1,
    Rare = 3,
    Epic = 4,
};
VANTOR_ENUM_NAMES(SurvivorRarity, {SurvivorRarity::None, "None"}, {SurvivorRarity::Common, "Common"},
                  {SurvivorRarity::Rare, "Rare"}, {SurvivorRarity::Epic, "Epic"})

// Enemy kinds: three blocks of ten (five zombies, three elites, two bosses).
enum class EnemyId : int32_t {
    Zombie1 = 0,
    Zombie2 = 1,
    Zombie3 = 2,
    Zombie4 = 3,
    Zombie5 = 4,
    Elite1 = 5,
    Elite2 = 6,
    Elite3 = 7,
    Boss1 = 8,
    Boss2 = 9,
    Zombie6 = 10,
    Zombie7 = 11,
    Zombie8 = 12,
    Zombie9 = 13,
    Zombie10 = 14,
    Elite4 = 15,
    Elite5 = 16,
    Elite6 = 17,
    Boss3 = 18,
    Boss4 = 19,
    Zombie11 = 20,
    Zombie12 = 21,
    Zombie13 = 22,
    Zombie14 = 23,
    Zombie15 = 24,
    Elite7 = 25,
    Elite8 = 26,
    Elite9 = 27,
    Boss5 = 28,
    Boss6 = 29,
};
VANTOR_ENUM_NAMES(EnemyId, {EnemyId::Zombie1, "Zombie1"}, {EnemyId::Zombie2, "Zombie2"},
                  {EnemyId::Zombie3, "Zombie3"}, {EnemyId::Zombie4, "Zombie4"}, {EnemyId::Zombie5, "Zombie5"},
                  {EnemyId::Elite1, "Elite1"}, {EnemyId::Elite2, "Elite2"}, {EnemyId::Elite3, "Elite3"},
                  {EnemyId::Boss1, "Boss1"}, {EnemyId::Boss2, "Boss2"}, {EnemyId::Zombie6, "Zombie6"},
                  {EnemyId::Zombie7, "Zombie7"}, {EnemyId::Zombie8, "Zombie8"}, {EnemyId::Zombie9, "Zombie9"},
                  {EnemyId::Zombie10, "Zombie10"}, {EnemyId::Elite4, "Elite4"}, {EnemyId::Elite5, "Elite5"},
                  {EnemyId::Elite6, "Elite6"}, {EnemyId::Boss3, "Boss3"}, {EnemyId::Boss4, "Boss4"},
                  {EnemyId::Zombie11, "Zombie11"}, {EnemyId::Zombie12, "Zombie12"},
                  {EnemyId::Zombie13, "Zombie13"}, {EnemyId::Zombie14, "Zombie14"},
                  {EnemyId::Zombie15, "Zombie15"}, {EnemyId::Elite7, "Elite7"}, {EnemyId::Elite8, "Elite8"},
                  {EnemyId::Elite9, "Elite9"}, {EnemyId::Boss5, "Boss5"}, {EnemyId::Boss6, "Boss6"})

// Enemy class.
enum class EnemyType : int32_t {
    Normal = 0,
    Elite = 1,
    Boss = 2,
};
VANTOR_ENUM_NAMES(EnemyType, {EnemyType::Normal, "Normal"}, {EnemyType::Elite, "Elite"},
                  {EnemyType::Boss, "Boss"})

// Visitors of the shelter.
enum class NPCId : int32_t {
    Agent = 0,
    Builder = 1,
    LuckLady = 2,
    MysteryLady = 3,
    HandyMan = 4,
    WanderMechant = 5,
    WeaponDealer = 6,
    Car = 7,
};
VANTOR_ENUM_NAMES(NPCId, {NPCId::Agent, "Agent"}, {NPCId::Builder, "Builder"}, {NPCId::LuckLady, "LuckLady"},
                  {NPCId::MysteryLady, "MysteryLady"}, {NPCId::HandyMan, "HandyMan"},
                  {NPCId::WanderMechant, "WanderMechant"}, {NPCId::WeaponDealer, "WeaponDealer"},
                  {NPCId::Car, "Car"})

// Visitor animation state.
enum class NPCState : int32_t {
    Idle = 0,
    Run = 1,
};
VANTOR_ENUM_NAMES(NPCState, {NPCState::Idle, "Idle"}, {NPCState::Run, "Run"})

// The four towers.
enum class TowerId : int32_t {
    TowerLightning = 0,
    TowerFire = 1,
    TowerMortar = 2,
    TowerIce = 3,
};
VANTOR_ENUM_NAMES(TowerId, {TowerId::TowerLightning, "TowerLightning"}, {TowerId::TowerFire, "TowerFire"},
                  {TowerId::TowerMortar, "TowerMortar"}, {TowerId::TowerIce, "TowerIce"})

// Projectile kinds; 0, 1, 2 and 5 are not used.
enum class ProjectileId : int32_t {
    None = -1,
    LightningDischarge = 3,
    Flamethrower = 4,
    Mortar = 6,
    Bullet = 7,
    ThermoBomb = 8,
    DryIceBomb = 9,
    LightningStrike = 10,
    Cyclone = 11,
    IceBullet = 12,
    EMParticle = 13,
    IceBall = 14,
};
VANTOR_ENUM_NAMES(ProjectileId, {ProjectileId::None, "None"},
                  {ProjectileId::LightningDischarge, "LightningDischarge"},
                  {ProjectileId::Flamethrower, "Flamethrower"}, {ProjectileId::Mortar, "Mortar"},
                  {ProjectileId::Bullet, "Bullet"}, {ProjectileId::ThermoBomb, "ThermoBomb"},
                  {ProjectileId::DryIceBomb, "DryIceBomb"},
                  {ProjectileId::LightningStrike, "LightningStrike"}, {ProjectileId::Cyclone, "Cyclone"},
                  {ProjectileId::IceBullet, "IceBullet"}, {ProjectileId::EMParticle, "EMParticle"},
                  {ProjectileId::IceBall, "IceBall"})

// Explosion kinds; 2 is not used.
enum class ExplosionId : int32_t {
    None = 0,
    MortarExplosion = 1,
    ThermoBombExplosion = 3,
    LightningStrikeExplosion = 4,
    BulletExplosion = 5,
    IceBallExplosion = 6,
};
VANTOR_ENUM_NAMES(ExplosionId, {ExplosionId::None, "None"}, {ExplosionId::MortarExplosion, "MortarExplosion"},
                  {ExplosionId::ThermoBombExplosion, "ThermoBombExplosion"},
                  {ExplosionId::LightningStrikeExplosion, "LightningStrikeExplosion"},
                  {ExplosionId::BulletExplosion, "BulletExplosion"},
                  {ExplosionId::IceBallExplosion, "IceBallExplosion"})

// Status effects shown on units.
enum class VisualEffectId : int32_t {
    None = 0,
    Burning = 1,
    Freeze = 2,
    Paralyze = 3,
};
VANTOR_ENUM_NAMES(VisualEffectId, {VisualEffectId::None, "None"}, {VisualEffectId::Burning, "Burning"},
                  {VisualEffectId::Freeze, "Freeze"}, {VisualEffectId::Paralyze, "Paralyze"})

// Damage elements.
enum class DamageElement : int32_t {
    None = 0,
    Phys = 1,
    Fire = 2,
    Ice = 3,
    Lightning = 4,
    Wind = 5,
};
VANTOR_ENUM_NAMES(DamageElement, {DamageElement::None, "None"}, {DamageElement::Phys, "Phys"},
                  {DamageElement::Fire, "Fire"}, {DamageElement::Ice, "Ice"},
                  {DamageElement::Lightning, "Lightning"}, {DamageElement::Wind, "Wind"})

// Hit kind.
enum class DamageCritType : int32_t {
    Normal = 0,
    Critical = 1,
};
VANTOR_ENUM_NAMES(DamageCritType, {DamageCritType::Normal, "Normal"}, {DamageCritType::Critical, "Critical"})

// Facing of a walker.
enum class Direction : int32_t {
    FrontLeft = 0,
    FrontRight = 1,
    BackLeft = 2,
    BackRight = 3,
};
VANTOR_ENUM_NAMES(Direction, {Direction::FrontLeft, "FrontLeft"}, {Direction::FrontRight, "FrontRight"},
                  {Direction::BackLeft, "BackLeft"}, {Direction::BackRight, "BackRight"})

// Hero skills.
enum class HeroSkillId : int32_t {
    None = 0,
    SkillGun = 1,
    SkillTB = 2,
    SkillDIB = 3,
    SkillEMS = 4,
    SkillCC = 5,
};
VANTOR_ENUM_NAMES(HeroSkillId, {HeroSkillId::None, "None"}, {HeroSkillId::SkillGun, "SkillGun"},
                  {HeroSkillId::SkillTB, "SkillTB"}, {HeroSkillId::SkillDIB, "SkillDIB"},
                  {HeroSkillId::SkillEMS, "SkillEMS"}, {HeroSkillId::SkillCC, "SkillCC"})

// Upgrades of hero skills.
enum class HeroSkillBuffId : int32_t {
    None = 0,
    GunDmgBonus = 1,
    GunExplosion = 2,
    GunExplosionBonus = 3,
    GunExplosionRangeBonus = 4,
    GunProjectileBonus = 5,
    GunPenetrationBonus = 6,
    TBDmgBonus = 7,
    TBExplosionBonus = 8,
    TBExplosionRangeBonus = 9,
    TBProjectileBonus = 10,
    TBPenetrationBonus = 11,
    TBIgnite = 12,
    TBIgniteBonus = 13,
    TBImpactKnockbackBonus = 14,
    DIBDmgBonus = 15,
    DIBProjectileBonus = 16,
    DIBPenetrationBonus = 17,
    DIBKnockbackPenBonus = 18,
    DIBSplit = 19,
    DIBChildDmgBonus = 20,
    DIBFrostbite = 21,
    DIBFrostbiteBonus = 22,
    DIBFreeze = 23,
    EMSDmgBonus = 24,
    EMSProjectileBonus = 25,
    EMSDmgParalysisBonus = 26,
    EMSDmgParalysisBonus2 = 27,
    EMSSplit = 28,
    EMSChildDmgBonus = 29,
    EMSExplosion = 30,
    EMSExplosionBonus = 31,
    EMSExplosionRangeBonus = 32,
    CCDmgBonus = 33,
    CCProjectileBonus = 34,
    CCDmgDurationBonus = 35,
    CCDmgBuffBonus = 36,
};
VANTOR_ENUM_NAMES(
    HeroSkillBuffId, {HeroSkillBuffId::None, "None"}, {HeroSkillBuffId::GunDmgBonus, "GunDmgBonus"},
    {HeroSkillBuffId::GunExplosion, "GunExplosion"},
    {HeroSkillBuffId::GunExplosionBonus, "GunExplosionBonus"},
    {HeroSkillBuffId::GunExplosionRangeBonus, "GunExplosionRangeBonus"},
    {HeroSkillBuffId::GunProjectileBonus, "GunProjectileBonus"},
    {HeroSkillBuffId::GunPenetrationBonus, "GunPenetrationBonus"},
    {HeroSkillBuffId::TBDmgBonus, "TBDmgBonus"}, {HeroSkillBuffId::TBExplosionBonus, "TBExplosionBonus"},
    {HeroSkillBuffId::TBExplosionRangeBonus, "TBExplosionRangeBonus"},
    {HeroSkillBuffId::TBProjectileBonus, "TBProjectileBonus"},
    {HeroSkillBuffId::TBPenetrationBonus, "TBPenetrationBonus"}, {HeroSkillBuffId::TBIgnite, "TBIgnite"},
    {HeroSkillBuffId::TBIgniteBonus, "TBIgniteBonus"},
    {HeroSkillBuffId::TBImpactKnockbackBonus, "TBImpactKnockbackBonus"},
    {HeroSkillBuffId::DIBDmgBonus, "DIBDmgBonus"},
    {HeroSkillBuffId::DIBProjectileBonus, "DIBProjectileBonus"},
    {HeroSkillBuffId::DIBPenetrationBonus, "DIBPenetrationBonus"},
    {HeroSkillBuffId::DIBKnockbackPenBonus, "DIBKnockbackPenBonus"}, {HeroSkillBuffId::DIBSplit, "DIBSplit"},
    {HeroSkillBuffId::DIBChildDmgBonus, "DIBChildDmgBonus"}, {HeroSkillBuffId::DIBFrostbite, "DIBFrostbite"},
    {HeroSkillBuffId::DIBFrostbiteBonus, "DIBFrostbiteBonus"}, {HeroSkillBuffId::DIBFreeze, "DIBFreeze"},
    {HeroSkillBuffId::EMSDmgBonus, "EMSDmgBonus"},
    {HeroSkillBuffId::EMSProjectileBonus, "EMSProjectileBonus"},
    {HeroSkillBuffId::EMSDmgParalysisBonus, "EMSDmgParalysisBonus"},
    {HeroSkillBuffId::EMSDmgParalysisBonus2, "EMSDmgParalysisBonus2"},
    {HeroSkillBuffId::EMSSplit, "EMSSplit"}, {HeroSkillBuffId::EMSChildDmgBonus, "EMSChildDmgBonus"},
    {HeroSkillBuffId::EMSExplosion, "EMSExplosion"},
    {HeroSkillBuffId::EMSExplosionBonus, "EMSExplosionBonus"},
    {HeroSkillBuffId::EMSExplosionRangeBonus, "EMSExplosionRangeBonus"},
    {HeroSkillBuffId::CCDmgBonus, "CCDmgBonus"}, {HeroSkillBuffId::CCProjectileBonus, "CCProjectileBonus"},
    {HeroSkillBuffId::CCDmgDurationBonus, "CCDmgDurationBonus"},
    {HeroSkillBuffId::CCDmgBuffBonus, "CCDmgBuffBonus"})

// Stat and damage-over-time buffs.
enum class BuffId : int32_t {
    None = 0,
    AllSurvivorDmgBonus = 1,
    AllTowerDmgBonus = 2,
    PhysDmgBonus = 3,
    FireDmgBonus = 4,
    IceDmgBonus = 5,
    LightningDmgBonus = 6,
    Paralyze = 7,
    Slow = 8,
    Burn = 9,
    Frostbite = 10,
    Freeze = 11,
    AllSurvivorDmgBonus2 = 12,
    AllSurvivorDmgBonus3 = 13,
    AllTowerDmgBonus2 = 14,
    AllTowerDmgBonus3 = 15,
    PhysDmgBonus2 = 16,
    PhysDmgBonus3 = 17,
    FireDmgBonus2 = 18,
    FireDmgBonus3 = 19,
    IceDmgBonus2 = 20,
    IceDmgBonus3 = 21,
    LightningDmgBonus2 = 22,
    LightningDmgBonus3 = 23,
};
VANTOR_ENUM_NAMES(BuffId, {BuffId::None, "None"}, {BuffId::AllSurvivorDmgBonus, "AllSurvivorDmgBonus"},
                  {BuffId::AllTowerDmgBonus, "AllTowerDmgBonus"}, {BuffId::PhysDmgBonus, "PhysDmgBonus"},
                  {BuffId::FireDmgBonus, "FireDmgBonus"}, {BuffId::IceDmgBonus, "IceDmgBonus"},
                  {BuffId::LightningDmgBonus, "LightningDmgBonus"}, {BuffId::Paralyze, "Paralyze"},
                  {BuffId::Slow, "Slow"}, {BuffId::Burn, "Burn"}, {BuffId::Frostbite, "Frostbite"},
                  {BuffId::Freeze, "Freeze"}, {BuffId::AllSurvivorDmgBonus2, "AllSurvivorDmgBonus2"},
                  {BuffId::AllSurvivorDmgBonus3, "AllSurvivorDmgBonus3"},
                  {BuffId::AllTowerDmgBonus2, "AllTowerDmgBonus2"},
                  {BuffId::AllTowerDmgBonus3, "AllTowerDmgBonus3"}, {BuffId::PhysDmgBonus2, "PhysDmgBonus2"},
                  {BuffId::PhysDmgBonus3, "PhysDmgBonus3"}, {BuffId::FireDmgBonus2, "FireDmgBonus2"},
                  {BuffId::FireDmgBonus3, "FireDmgBonus3"}, {BuffId::IceDmgBonus2, "IceDmgBonus2"},
                  {BuffId::IceDmgBonus3, "IceDmgBonus3"}, {BuffId::LightningDmgBonus2, "LightningDmgBonus2"},
                  {BuffId::LightningDmgBonus3, "LightningDmgBonus3"})

// Who a stat buff applies to.
enum class BuffTarget : int32_t {
    None = -1,
    All = 0,
    Hero = 1,
    Survivor = 2,
    Tower = 3,
};
VANTOR_ENUM_NAMES(BuffTarget, {BuffTarget::None, "None"}, {BuffTarget::All, "All"},
                  {BuffTarget::Hero, "Hero"}, {BuffTarget::Survivor, "Survivor"},
                  {BuffTarget::Tower, "Tower"})

// Kind of object a buff is attached to.
enum class BuffObjectType : int32_t {
    All = 0,
    Character = 1,
    Survivor = 2,
    Tower = 3,
};
VANTOR_ENUM_NAMES(BuffObjectType, {BuffObjectType::All, "All"}, {BuffObjectType::Character, "Character"},
                  {BuffObjectType::Survivor, "Survivor"}, {BuffObjectType::Tower, "Tower"})

// Skill buffs offered by day events and level-ups: upgrades 1-36 (as HeroSkillBuffId), unlocks 37-40, damage
// buffs 41-58.
enum class EventBuffId : int32_t {
    None = 0,
    GunDmgBonus = 1,
    GunExplosion = 2,
    GunExplosionBonus = 3,
    GunExplosionRangeBonus = 4,
    GunProjectileBonus = 5,
    GunPenetrationBonus = 6,
    TBDmgBonus = 7,
    TBExplosionBonus = 8,
    TBExplosionRangeBonus = 9,
    TBProjectileBonus = 10,
    TBPenetrationBonus = 11,
    TBIgnite = 12,
    TBIgniteBonus = 13,
    TBImpactKnockbackBonus = 14,
    DIBDmgBonus = 15,
    DIBProjectileBonus = 16,
    DIBPenetrationBonus = 17,
    DIBKnockbackPenBonus = 18,
    DIBSplit = 19,
    DIBChildDmgBonus = 20,
    DIBFrostbite = 21,
    DIBFrostbiteBonus = 22,
    DIBFreeze = 23,
    EMSDmgBonus = 24,
    EMSProjectileBonus = 25,
    EMSDmgParalysisBonus = 26,
    EMSDmgParalysisBonus2 = 27,
    EMSSplit = 28,
    EMSChildDmgBonus = 29,
    EMSExplosion = 30,
    EMSExplosionBonus = 31,
    EMSExplosionRangeBonus = 32,
    CCDmgBonus = 33,
    CCProjectileBonus = 34,
    CCDmgDurationBonus = 35,
    CCDmgBuffBonus = 36,
    SkillTB = 37,
    SkillDIB = 38,
    SkillEMS = 39,
    SkillCC = 40,
    AllSurvivorDmgBonus = 41,
    AllTowerDmgBonus = 42,
    PhysDmgBonus = 43,
    FireDmgBonus = 44,
    IceDmgBonus = 45,
    LightningDmgBonus = 46,
    AllSurvivorDmgBonus2 = 47,
    AllSurvivorDmgBonus3 = 48,
    AllTowerDmgBonus2 = 49,
    AllTowerDmgBonus3 = 50,
    PhysDmgBonus2 = 51,
    PhysDmgBonus3 = 52,
    FireDmgBonus2 = 53,
    FireDmgBonus3 = 54,
    IceDmgBonus2 = 55,
    IceDmgBonus3 = 56,
    LightningDmgBonus2 = 57,
    LightningDmgBonus3 = 58,
};
VANTOR_ENUM_NAMES(
    EventBuffId, {EventBuffId::None, "None"}, {EventBuffId::GunDmgBonus, "GunDmgBonus"},
    {EventBuffId::GunExplosion, "GunExplosion"}, {EventBuffId::GunExplosionBonus, "GunExplosionBonus"},
    {EventBuffId::GunExplosionRangeBonus, "GunExplosionRangeBonus"},
    {EventBuffId::GunProjectileBonus, "GunProjectileBonus"},
    {EventBuffId::GunPenetrationBonus, "GunPenetrationBonus"}, {EventBuffId::TBDmgBonus, "TBDmgBonus"},
    {EventBuffId::TBExplosionBonus, "TBExplosionBonus"},
    {EventBuffId::TBExplosionRangeBonus, "TBExplosionRangeBonus"},
    {EventBuffId::TBProjectileBonus, "TBProjectileBonus"},
    {EventBuffId::TBPenetrationBonus, "TBPenetrationBonus"}, {EventBuffId::TBIgnite, "TBIgnite"},
    {EventBuffId::TBIgniteBonus, "TBIgniteBonus"},
    {EventBuffId::TBImpactKnockbackBonus, "TBImpactKnockbackBonus"},
    {EventBuffId::DIBDmgBonus, "DIBDmgBonus"}, {EventBuffId::DIBProjectileBonus, "DIBProjectileBonus"},
    {EventBuffId::DIBPenetrationBonus, "DIBPenetrationBonus"},
    {EventBuffId::DIBKnockbackPenBonus, "DIBKnockbackPenBonus"}, {EventBuffId::DIBSplit, "DIBSplit"},
    {EventBuffId::DIBChildDmgBonus, "DIBChildDmgBonus"}, {EventBuffId::DIBFrostbite, "DIBFrostbite"},
    {EventBuffId::DIBFrostbiteBonus, "DIBFrostbiteBonus"}, {EventBuffId::DIBFreeze, "DIBFreeze"},
    {EventBuffId::EMSDmgBonus, "EMSDmgBonus"}, {EventBuffId::EMSProjectileBonus, "EMSProjectileBonus"},
    {EventBuffId::EMSDmgParalysisBonus, "EMSDmgParalysisBonus"},
    {EventBuffId::EMSDmgParalysisBonus2, "EMSDmgParalysisBonus2"}, {EventBuffId::EMSSplit, "EMSSplit"},
    {EventBuffId::EMSChildDmgBonus, "EMSChildDmgBonus"}, {EventBuffId::EMSExplosion, "EMSExplosion"},
    {EventBuffId::EMSExplosionBonus, "EMSExplosionBonus"},
    {EventBuffId::EMSExplosionRangeBonus, "EMSExplosionRangeBonus"}, {EventBuffId::CCDmgBonus, "CCDmgBonus"},
    {EventBuffId::CCProjectileBonus, "CCProjectileBonus"},
    {EventBuffId::CCDmgDurationBonus, "CCDmgDurationBonus"}, {EventBuffId::CCDmgBuffBonus, "CCDmgBuffBonus"},
    {EventBuffId::SkillTB, "SkillTB"}, {EventBuffId::SkillDIB, "SkillDIB"},
    {EventBuffId::SkillEMS, "SkillEMS"}, {EventBuffId::SkillCC, "SkillCC"},
    {EventBuffId::AllSurvivorDmgBonus, "AllSurvivorDmgBonus"},
    {EventBuffId::AllTowerDmgBonus, "AllTowerDmgBonus"}, {EventBuffId::PhysDmgBonus, "PhysDmgBonus"},
    {EventBuffId::FireDmgBonus, "FireDmgBonus"}, {EventBuffId::IceDmgBonus, "IceDmgBonus"},
    {EventBuffId::LightningDmgBonus, "LightningDmgBonus"},
    {EventBuffId::AllSurvivorDmgBonus2, "AllSurvivorDmgBonus2"},
    {EventBuffId::AllSurvivorDmgBonus3, "AllSurvivorDmgBonus3"},
    {EventBuffId::AllTowerDmgBonus2, "AllTowerDmgBonus2"},
    {EventBuffId::AllTowerDmgBonus3, "AllTowerDmgBonus3"}, {EventBuffId::PhysDmgBonus2, "PhysDmgBonus2"},
    {EventBuffId::PhysDmgBonus3, "PhysDmgBonus3"}, {EventBuffId::FireDmgBonus2, "FireDmgBonus2"},
    {EventBuffId::FireDmgBonus3, "FireDmgBonus3"}, {EventBuffId::IceDmgBonus2, "IceDmgBonus2"},
    {EventBuffId::IceDmgBonus3, "IceDmgBonus3"}, {EventBuffId::LightningDmgBonus2, "LightningDmgBonus2"},
    {EventBuffId::LightningDmgBonus3, "LightningDmgBonus3"})

// State of the current battle.
enum class BattleState : int32_t {
    Waiting = 0,
    Win = 1,
    Lose = 2,
};
VANTOR_ENUM_NAMES(BattleState, {BattleState::Waiting, "Waiting"}, {BattleState::Win, "Win"},
                  {BattleState::Lose, "Lose"})

}  // namespace Vantor
