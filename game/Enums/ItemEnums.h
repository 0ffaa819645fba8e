// Items, equipment, talents and the reasons currency moves.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Kind of a reward item.
#define VANTOR_MEMBERS_ItemType(X) \
    X(None, 0)                     \
    X(Gold, 1)                     \
    X(Gem, 2)                      \
    X(EnhanceMat, 3)               \
    X(Equipment, 4)                \
    X(EquipRan, 5)                 \
    X(Energy, 6)
VANTOR_ENUM(ItemType, int32_t, VANTOR_MEMBERS_ItemType)

// Slot type of an equipment row; None (-1) means any type in random equipment ids.
#define VANTOR_MEMBERS_EquipmentType(X) \
    X(None, -1)                         \
    X(Helmet, 0)                        \
    X(Armor, 1)                         \
    X(Pant, 2)                          \
    X(Glove, 3)                         \
    X(Cuff, 4)                          \
    X(Shoes, 5)
VANTOR_ENUM(EquipmentType, int32_t, VANTOR_MEMBERS_EquipmentType)

// Rarity of an owned item; written as its number inside full equipment ids.
#define VANTOR_MEMBERS_EquipmentRarity(X) \
    X(Common, 0)                          \
    X(Rare, 1)                            \
    X(Epic, 2)                            \
    X(Legendary, 3)                       \
    X(Mythical, 4)
VANTOR_ENUM(EquipmentRarity, int32_t, VANTOR_MEMBERS_EquipmentRarity)

// Perk names in the perk strings of the equipment table.
#define VANTOR_MEMBERS_EquipPerkType(X) \
    X(AtkRate, 0)                       \
    X(CritRate, 1)                      \
    X(CritDmg, 2)                       \
    X(AtkSpd, 3)
VANTOR_ENUM(EquipPerkType, int32_t, VANTOR_MEMBERS_EquipPerkType)

// Talent kinds.
#define VANTOR_MEMBERS_TalentType(X) \
    X(Hp, 0)                         \
    X(Atk, 1)                        \
    X(Food, 2)
VANTOR_ENUM(TalentType, int32_t, VANTOR_MEMBERS_TalentType)

// Why items are granted.
#define VANTOR_MEMBERS_SourceReason(X) \
    X(Test, 0)                         \
    X(MilestoneReward, 1)              \
    X(BattleReward, 2)
VANTOR_ENUM(SourceReason, int32_t, VANTOR_MEMBERS_SourceReason)

// Why currency is spent; the name is the reason text.
#define VANTOR_MEMBERS_SinkReason(X) \
    X(Test, 0)                       \
    X(UpgradeTalent, 1)              \
    X(EquipEnhance, 2)
VANTOR_ENUM(SinkReason, int32_t, VANTOR_MEMBERS_SinkReason)

}  // namespace Vantor
