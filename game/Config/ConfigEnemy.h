// Enemy kinds and their base stats before day scaling.
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigEnemyRecord {
    EnemyId Id{};
    double MaxHp{};
    float Speed{};
    double Damage{};
    int32_t Exp{};   // given when killed
    int32_t Gold{};  // given when killed
    TARNEL_CONFIG_RECORD(ConfigEnemyRecord, Id, MaxHp, Speed, Damage, Exp, Gold)
};

class ConfigEnemy : public Tarnel::ConfigDataTable<ConfigEnemyRecord> {
  public:
    void RebuildIndex() override;
    // Null when the kind has no row.
    const ConfigEnemyRecord* GetById(EnemyId id) const;
};

}  // namespace Vantor
