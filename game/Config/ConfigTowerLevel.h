// Tower stats per tower and level.
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigTowerLevelRecord {
    TowerId Id{};
    int32_t Level{};
    float DamagePercent{};  // damage = hero damage x this
    float AttackSpeed{};
    int32_t ProjectileNumber{};
    TARNEL_CONFIG_RECORD(ConfigTowerLevelRecord, Id, Level, DamagePercent, AttackSpeed, ProjectileNumber)
};

class ConfigTowerLevel : public Tarnel::ConfigDataTable<ConfigTowerLevelRecord> {
  public:
    void RebuildIndex() override;
    // The first of the tower's rows, in file order, with that Level. Null when none; an error line
    // when the tower has no rows at all.
    const ConfigTowerLevelRecord* GetByIdAndLevel(TowerId id, int32_t level) const;
};

}  // namespace Vantor
