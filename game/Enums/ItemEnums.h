// Items, equipment, talents and the reasons currency moves.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Kind of a reward item.
enum class ItemType : int32_t {
    None = 0,
    Gold = 1,
    Gem = 2,
    EnhanceMat = 3,
    Equipment = 4,
    EquipRan = 5,
    Energy = 6,
};
VANTOR_ENUM_NAMES(ItemType, {ItemType::None, "None"}, {ItemType::Gold, "Gold"}, {ItemType::Gem, "Gem"},
                  {ItemType::EnhanceMat, "EnhanceMat"}, {ItemType::Equipment, "Equipment"},
                  {ItemType::EquipRan, "EquipRan"}, {ItemType::Energy, "Energy"})

// Slot type of an equipment row; None (-1) means any type in random equipment ids.
enum class EquipmentType : int32_t {
    None = -1,
    Helmet = 0,
    Armor = 1,
    Pant = 2,
    Glove = 3,
    Cuff = 4,
    Shoes = 5,
};
VANTOR_ENUM_NAMES(EquipmentType, {EquipmentType::None, "None"}, {EquipmentType::Helmet, "Helmet"},
                  {EquipmentType::Armor, "Armor"}, {EquipmentType::Pant, "Pant"},
                  {EquipmentType::Glove, "Glove"}, {EquipmentType::Cuff, "Cuff"},
                  {EquipmentType::Shoes, "Shoes"})

// Rarity of an owned item; written as its number inside full equipment ids.
enum class EquipmentRarity : int32_t {
    Common = 0,
    Rare = 1,
    Epic = 2,
    Legendary = 3,
    Mythical = 4,
};
VANTOR_ENUM_NAMES(EquipmentRarity, {EquipmentRarity::Common, "Common"}, {EquipmentRarity::Rare, "Rare"},
                  {EquipmentRarity::Epic, "Epic"}, {EquipmentRarity::Legendary, "Legendary"},
                  {EquipmentRarity::Mythical, "Mythical"})

// Perk names in the perk strings of the equipment table.
enum class EquipPerkType : int32_t {
    AtkRate = 0,
    CritRate = 1,
    CritDmg = 2,
    AtkSpd = 3,
};
VANTOR_ENUM_NAMES(EquipPerkType, {EquipPerkType::AtkRate, "AtkRate"}, {EquipPerkType::CritRate, "CritRate"},
                  {EquipPerkType::CritDmg, "CritDmg"}, {EquipPerkType::AtkSpd, "AtkSpd"})

// Talent kinds.
enum class TalentType : int32_t {
    Hp = 0,
    Atk = 1,
    Food = 2,
};
VANTOR_ENUM_NAMES(TalentType, {TalentType::Hp, "Hp"}, {TalentType::Atk, "Atk"}, {TalentType::Food, "Food"})

// Why items are granted.
enum class SourceReason : int32_t {
    Test = 0,
    MilestoneReward = 1,
    BattleReward = 2,
};
VANTOR_ENUM_NAMES(SourceReason, {SourceReason::Test, "Test"},
                  {SourceReason::MilestoneReward, "MilestoneReward"},
                  {SourceReason::BattleReward, "BattleReward"})

// Why currency is spent; the name is the reason text.
enum class SinkReason : int32_t {
    Test = 0,
    UpgradeTalent = 1,
    EquipEnhance = 2,
};
VANTOR_ENUM_NAMES(SinkReason, {SinkReason::Test, "Test"}, {SinkReason::UpgradeTalent, "UpgradeTalent"},
                  {SinkReason::EquipEnhance, "EquipEnhance"})

}  // namespace Vantor
