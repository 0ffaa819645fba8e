// A run's day events, dialog answers and luck.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Kind of a day's event.
enum class EventType : int32_t {
    None = 0,
    Start = 1,
    RandomEvent = 2,
    ChoiceEvent = 3,
    RepairShelter = 4,
    Battle = 5,
    EliteBattle = 6,
    BossBattle = 7,
    Recruit = 8,
    UpgradeBunker = 9,
    SacrificeRecruit = 10,
    Spin = 11,
    RiskySpin = 12,
    TradeResources = 13,
    Discover = 14,
    EncounterBattle = 15,
    RiskyEncounter = 16,
    SacrificeLearnSkill = 17,
    UpgradeShelter = 18,
};
VANTOR_ENUM_NAMES(EventType, {EventType::None, "None"}, {EventType::Start, "Start"},
                  {EventType::RandomEvent, "RandomEvent"}, {EventType::ChoiceEvent, "ChoiceEvent"},
                  {EventType::RepairShelter, "RepairShelter"}, {EventType::Battle, "Battle"},
                  {EventType::EliteBattle, "EliteBattle"}, {EventType::BossBattle, "BossBattle"},
                  {EventType::Recruit, "Recruit"}, {EventType::UpgradeBunker, "UpgradeBunker"},
                  {EventType::SacrificeRecruit, "SacrificeRecruit"}, {EventType::Spin, "Spin"},
                  {EventType::RiskySpin, "RiskySpin"}, {EventType::TradeResources, "TradeResources"},
                  {EventType::Discover, "Discover"}, {EventType::EncounterBattle, "EncounterBattle"},
                  {EventType::RiskyEncounter, "RiskyEncounter"},
                  {EventType::SacrificeLearnSkill, "SacrificeLearnSkill"},
                  {EventType::UpgradeShelter, "UpgradeShelter"})

// Kind of a choice event.
enum class ChoiceEventCatalog : int32_t {
    None = 0,
    Recruit = 1,
    SacrificeRecruit = 2,
    Spin = 3,
    RiskySpin = 4,
    TradeResources = 5,
    Discover = 6,
    EncounterBattle = 7,
    RiskyEncounter = 8,
    SacrificeLearnSkill = 9,
};
VANTOR_ENUM_NAMES(ChoiceEventCatalog, {ChoiceEventCatalog::None, "None"},
                  {ChoiceEventCatalog::Recruit, "Recruit"},
                  {ChoiceEventCatalog::SacrificeRecruit, "SacrificeRecruit"},
                  {ChoiceEventCatalog::Spin, "Spin"}, {ChoiceEventCatalog::RiskySpin, "RiskySpin"},
                  {ChoiceEventCatalog::TradeResources, "TradeResources"},
                  {ChoiceEventCatalog::Discover, "Discover"},
                  {ChoiceEventCatalog::EncounterBattle, "EncounterBattle"},
                  {ChoiceEventCatalog::RiskyEncounter, "RiskyEncounter"},
                  {ChoiceEventCatalog::SacrificeLearnSkill, "SacrificeLearnSkill"})

// Kind of a random event.
enum class RandomEventType : int32_t {
    FortuneLuck = 0,
    BadLuck = 1,
};
VANTOR_ENUM_NAMES(RandomEventType, {RandomEventType::FortuneLuck, "FortuneLuck"},
                  {RandomEventType::BadLuck, "BadLuck"})

// Grade of a random event.
enum class RandomEventLuckType : int32_t {
    NormalFortune = 0,
    MinorFortune = 1,
    BigFortuneSkill = 2,
    BigFortuneResources = 3,
    BadLuck = 4,
    ModerateBadLuck = 5,
    SevereBadLuck = 6,
};
VANTOR_ENUM_NAMES(RandomEventLuckType, {RandomEventLuckType::NormalFortune, "NormalFortune"},
                  {RandomEventLuckType::MinorFortune, "MinorFortune"},
                  {RandomEventLuckType::BigFortuneSkill, "BigFortuneSkill"},
                  {RandomEventLuckType::BigFortuneResources, "BigFortuneResources"},
                  {RandomEventLuckType::BadLuck, "BadLuck"},
                  {RandomEventLuckType::ModerateBadLuck, "ModerateBadLuck"},
                  {RandomEventLuckType::SevereBadLuck, "SevereBadLuck"})

// Luck of a choice event.
enum class ChoiceEventLuckType : int32_t {
    Normal = 0,
    BigFortuneLuck = 1,
    BadLuck = 2,
};
VANTOR_ENUM_NAMES(ChoiceEventLuckType, {ChoiceEventLuckType::Normal, "Normal"},
                  {ChoiceEventLuckType::BigFortuneLuck, "BigFortuneLuck"},
                  {ChoiceEventLuckType::BadLuck, "BadLuck"})

// Luck shown on a dialog line.
enum class LuckType : int32_t {
    Normal = 0,
    MinorFortune = 1,
    BigFortune = 2,
    BadLuck = 3,
    ModerateBadLuck = 4,
    SevereBadLuck = 5,
};
VANTOR_ENUM_NAMES(LuckType, {LuckType::Normal, "Normal"}, {LuckType::MinorFortune, "MinorFortune"},
                  {LuckType::BigFortune, "BigFortune"}, {LuckType::BadLuck, "BadLuck"},
                  {LuckType::ModerateBadLuck, "ModerateBadLuck"}, {LuckType::SevereBadLuck, "SevereBadLuck"})

// Answer buttons under a dialog line.
enum class DialogType : int32_t {
    None = 0,
    Battle = 1,
    Confirm = 2,
    AcceptDecline = 3,
    RiskyAccept = 4,
    StatOptions = 5,
};
VANTOR_ENUM_NAMES(DialogType, {DialogType::None, "None"}, {DialogType::Battle, "Battle"},
                  {DialogType::Confirm, "Confirm"}, {DialogType::AcceptDecline, "AcceptDecline"},
                  {DialogType::RiskyAccept, "RiskyAccept"}, {DialogType::StatOptions, "StatOptions"})

// Stat change of an event option.
enum class EventStatsReward : int32_t {
    EXP = 0,
    MaxHpRate = 1,
    MaxHpRecover = 2,
    HpRate = 3,
    HpFlat = 4,
    AtkRate = 5,
    Food = 6,
    Gold = 7,
    SurvivorLimit = 8,
    SelectedSkill = 9,
    RandomSkill = 10,
    RandomSurvivor = 11,
    AllTowerLevelUp = 12,
};
VANTOR_ENUM_NAMES(EventStatsReward, {EventStatsReward::EXP, "EXP"},
                  {EventStatsReward::MaxHpRate, "MaxHpRate"},
                  {EventStatsReward::MaxHpRecover, "MaxHpRecover"}, {EventStatsReward::HpRate, "HpRate"},
                  {EventStatsReward::HpFlat, "HpFlat"}, {EventStatsReward::AtkRate, "AtkRate"},
                  {EventStatsReward::Food, "Food"}, {EventStatsReward::Gold, "Gold"},
                  {EventStatsReward::SurvivorLimit, "SurvivorLimit"},
                  {EventStatsReward::SelectedSkill, "SelectedSkill"},
                  {EventStatsReward::RandomSkill, "RandomSkill"},
                  {EventStatsReward::RandomSurvivor, "RandomSurvivor"},
                  {EventStatsReward::AllTowerLevelUp, "AllTowerLevelUp"})

// What an event skill buff grants.
enum class EventBuffType : int32_t {
    HeroSkillBuff = 0,
    Buff = 1,
    Skill = 2,
};
VANTOR_ENUM_NAMES(EventBuffType, {EventBuffType::HeroSkillBuff, "HeroSkillBuff"},
                  {EventBuffType::Buff, "Buff"}, {EventBuffType::Skill, "Skill"})

// Rarity of event skill buffs; 2, 3, 4 and 6 are not used.
enum class EventBuffRarity : int32_t {
    None = 0,
    Common = 1,
    Legendary = 5,
    Mythical = 7,
};
VANTOR_ENUM_NAMES(EventBuffRarity, {EventBuffRarity::None, "None"}, {EventBuffRarity::Common, "Common"},
                  {EventBuffRarity::Legendary, "Legendary"}, {EventBuffRarity::Mythical, "Mythical"})

}  // namespace Vantor
