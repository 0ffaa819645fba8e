// Main menu and run flow.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Main-menu tabs.
#define VANTOR_MEMBERS_TabBarState(X) \
    X(Adventure, 0)                   \
    X(Equip, 1)                       \
    X(Talents, 2)                     \
    X(Shop, 3)
VANTOR_ENUM(TabBarState, int32_t, VANTOR_MEMBERS_TabBarState)

// Answer to a dialog line.
#define VANTOR_MEMBERS_SelectionState(X) \
    X(Waiting, 0)                        \
    X(FirstOption, 1)                    \
    X(SecondOption, 2)                   \
    X(ForceStop, 3)
VANTOR_ENUM(SelectionState, int32_t, VANTOR_MEMBERS_SelectionState)

// What the random skill or survivor popup rolls.
#define VANTOR_MEMBERS_RewardType(X) \
    X(RandomSkill, 0)                \
    X(RandomSurvivor, 1)
VANTOR_ENUM(RewardType, int32_t, VANTOR_MEMBERS_RewardType)

// Order of the equipment list; the panel's nested SortType.
#define VANTOR_MEMBERS_UIEquipmentListPanelSortType(X) \
    X(Rarity, 0)                                       \
    X(Level, 1)                                        \
    X(Type, 2)
VANTOR_ENUM(UIEquipmentListPanelSortType, int32_t, VANTOR_MEMBERS_UIEquipmentListPanelSortType)

}  // namespace Vantor
