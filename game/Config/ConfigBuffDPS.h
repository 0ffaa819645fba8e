// Damage-over-time buffs (burn, frostbite and the like).
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// Looked up before ConfigBuffStat: a BuffId with a row here is a damage-over-time buff.
struct ConfigBuffDPSRecord {
    BuffId Id{};
    int32_t Stackable{};
    float Duration{};      // seconds
    float DamageFactor{};  // of each tick
    float DPS{};           // ticks per second
    DamageElement Element{};
    VisualEffectId Effect{};
    TARNEL_CONFIG_RECORD(ConfigBuffDPSRecord, Id, Stackable, Duration, DamageFactor, DPS, Element, Effect)
};

class ConfigBuffDPS : public Tarnel::ConfigDataTable<ConfigBuffDPSRecord> {
  public:
    void RebuildIndex() override;
    // Null when the buff is not a damage-over-time buff.
    const ConfigBuffDPSRecord* GetId(BuffId id) const;
};

}  // namespace Vantor
