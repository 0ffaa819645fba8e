// Explosion kinds: blast and damage over time.
#pragma once

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// Damage values are factors of the attacker's damage.
struct ConfigExplosionRecord {
    ExplosionId Id{};
    float LifeTime{};  // seconds
    float InstantDmg{};
    BuffId InstantBuffId{};
    VisualEffectId InstantEffectId{};
    float DPSDmg{};
    BuffId DPSBuffId{};
    VisualEffectId DPSEffectId{};
    float DPS{};  // ticks per second
    bool DealInstant{};
    bool DealDPS{};
    TARNEL_CONFIG_RECORD(ConfigExplosionRecord, Id, LifeTime, InstantDmg, InstantBuffId, InstantEffectId,
                         DPSDmg, DPSBuffId, DPSEffectId, DPS, DealInstant, DealDPS)
};

class ConfigExplosion : public Tarnel::ConfigDataTable<ConfigExplosionRecord> {
  public:
    void RebuildIndex() override;
    // Null when the kind has no row.
    const ConfigExplosionRecord* GetById(ExplosionId id) const;
};

}  // namespace Vantor
