// Main menu and run flow.
#pragma once

#include <cstdint>

#include "engine/platform/Enum.h"

namespace Vantor {

// Main-menu tabs.
enum class TabBarState : int32_t {
    Adventure = 0,
    Equip = 1,
    Talents = 2,
    Shop = 3,
};
VANTOR_ENUM_NAMES(TabBarState, {TabBarState::Adventure, "Adventure"}, {TabBarState::Equip, "Equip"},
                  {TabBarState::Talents, "Talents"}, {TabBarState::Shop, "Shop"})

// Answer to a dialog line.
enum class SelectionState : int32_t {
    Waiting = 0,
    FirstOption = 1,
    SecondOption = 2,
    ForceStop = 3,
};
VANTOR_ENUM_NAMES(SelectionState, {SelectionState::Waiting, "Waiting"},
                  {SelectionState::FirstOption, "FirstOption"},
                  {SelectionState::SecondOption, "SecondOption"}, {SelectionState::ForceStop, "ForceStop"})

// What the random skill or survivor popup rolls.
enum class RewardType : int32_t {
    RandomSkill = 0,
    RandomSurvivor = 1,
};
VANTOR_ENUM_NAMES(RewardType, {RewardType::RandomSkill, "RandomSkill"},
                  {RewardType::RandomSurvivor, "RandomSurvivor"})

// Order of the equipment list; the panel's nested SortType.
enum class UIEquipmentListPanelSortType : int32_t {
    Rarity = 0,
    Level = 1,
    Type = 2,
};
VANTOR_ENUM_NAMES(UIEquipmentListPanelSortType, {UIEquipmentListPanelSortType::Rarity, "Rarity"},
                  {UIEquipmentListPanelSortType::Level, "Level"},
                  {UIEquipmentListPanelSortType::Type, "Type"})

}  // namespace Vantor
