// Define: the slot order and the hero's base data.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Define.h"

using namespace Vantor;

// Checks that each slot's number equals its index, which also rules out duplicates and lets the
// number serve as an index, and that the default hero has attack values but no critical bonus.
TEST(Define, SixSlotsFromHelmetToShoesWithoutNone) {
    const auto& slots = Define::EquipmentSlotTypes;
    ASSERT_EQ(slots.size(), 6u);
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(static_cast<int>(slots[i]), static_cast<int>(i));
    EXPECT_EQ(std::count(slots.begin(), slots.end(), EquipmentType::None), 0);
    EXPECT_DOUBLE_EQ(Define::DefaultHeroData.Atk, 10.0);
    EXPECT_FLOAT_EQ(Define::DefaultHeroData.AttackSpeed, 1.6f);
    EXPECT_EQ(Define::DefaultHeroData.CritRate, 0.f);
    EXPECT_EQ(Define::DefaultHeroData.CritDamage, 0.f);
}
