// Buffs that change stats for a time.
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// A BuffId with a ConfigBuffDPS row is a damage-over-time buff; only otherwise is it one of these.
struct ConfigBuffStatRecord {
    BuffId Id{};
    BuffTarget Target{};  // units a run-wide bonus applies to
    int32_t Stackable{};  // times it can be offered; 0 or less: without limit
    float Duration{};     // seconds
    float DmgBonus{};
    float PhysDmgBonus{};
    float FireDmgBonus{};
    float IceDmgBonus{};
    float LightningDmgBonus{};
    float SpeedBonus{};  // negative slows
    VisualEffectId EffectId{};
    TARNEL_CONFIG_RECORD(ConfigBuffStatRecord, Id, Target, Stackable, Duration, DmgBonus, PhysDmgBonus,
                         FireDmgBonus, IceDmgBonus, LightningDmgBonus, SpeedBonus, EffectId)
};

class ConfigBuffStat : public Tarnel::ConfigDataTable<ConfigBuffStatRecord> {
  public:
    void RebuildIndex() override;
    // Null when the buff has no row.
    const ConfigBuffStatRecord* GetId(BuffId id) const;
};

}  // namespace Vantor
