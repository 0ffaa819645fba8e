// Projectile kinds: life, hits, children and damage over time.
#pragma once

#include <cstdint>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// Damage values are factors of the attacker's damage. An empty ProjectileId cell reads as
// LightningDischarge, so a row without children names None or sets ChildCount to 0.
struct ConfigProjectileRecord {
    Vantor::ProjectileId Id{};
    Vantor::ExplosionId ExplosionId{};  // None: none
    float TimeLife{};                   // seconds
    int32_t Penetration{};
    Vantor::ProjectileId ChildId{};
    int32_t ChildCount{};
    float KnockBack{};
    float InstantDmg{};
    BuffId InstantBuffId{};  // None: none
    VisualEffectId InstantEffectId{};
    float DPSDmg{};
    BuffId DPSBuffId{};
    VisualEffectId DPSEffectId{};
    float DPS{};  // ticks per second
    bool DealDPS{};
    bool DealCol{};  // hit damage on touching an enemy
    bool DealEnd{};  // hit damage when its life ends
    TARNEL_CONFIG_RECORD(ConfigProjectileRecord, Id, ExplosionId, TimeLife, Penetration, ChildId, ChildCount,
                         KnockBack, InstantDmg, InstantBuffId, InstantEffectId, DPSDmg, DPSBuffId,
                         DPSEffectId, DPS, DealDPS, DealCol, DealEnd)
};

class ConfigProjectile : public Tarnel::ConfigDataTable<ConfigProjectileRecord> {
  public:
    void RebuildIndex() override;
    // Null when the kind has no row.
    const ConfigProjectileRecord* GetById(ProjectileId id) const;
};

}  // namespace Vantor
