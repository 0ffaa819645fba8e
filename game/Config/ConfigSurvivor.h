// Survivor characters: rarity, weapon and passive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigSurvivorRecord {
    SurvivorId Id{};
    SurvivorRarity Rarity{};
    float DamageFactor{};  // damage = hero damage x this
    float AttackSpeed{};
    Vantor::ProjectileId ProjectileId{};
    int32_t ProjectileNumber{};
    std::string PassiveId;  // Id of its ConfigSurvivorPassive row
    std::string Description;
    TARNEL_CONFIG_RECORD(ConfigSurvivorRecord, Id, Rarity, DamageFactor, AttackSpeed, ProjectileId,
                         ProjectileNumber, PassiveId, Description)
};

class ConfigSurvivor : public Tarnel::ConfigDataTable<ConfigSurvivorRecord> {
  public:
    void RebuildIndex() override;
    // Null when the survivor has no row.
    const ConfigSurvivorRecord* GetById(SurvivorId id) const;
    // Every row of the rarity in file order, as a new list; empty when none.
    std::vector<const ConfigSurvivorRecord*> GetByRarity(SurvivorRarity rarity) const;
};

}  // namespace Vantor
