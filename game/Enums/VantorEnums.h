// Every game enumeration.
#pragma once

#include "game/Enums/BattleEnums.h"
#include "game/Enums/ItemEnums.h"
#include "game/Enums/MenuEnums.h"
#include "game/Enums/RunEnums.h"
#include "game/Enums/StateEnums.h"
#include "game/Enums/TextKeyEnums.h"
