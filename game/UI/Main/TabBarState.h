// The main-menu tab states; the enumeration lives with the game's other menu enumerations.
#pragma once

#include "game/Enums/MenuEnums.h"  // Vantor::TabBarState: Adventure 0, Equip 1, Talents 2, Shop 3
