// Skill buffs that level-ups and day events can offer.
#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// An offer of type HeroSkillBuff or Buff grants the HeroSkillBuffId or BuffId member of the same name;
// its stack limit is that row's Stackable.
struct ConfigEventSkillBuffRecord {
    EventBuffId Id{};
    std::string Name;
    EventBuffRarity Rarity{};
    EventBuffType Type{};
    std::string Description;
    EventBuffId RequiredSkillBuff{};  // None: no condition
    int32_t RequiredChapter{};
    int32_t RequiredSurvivor{};
    TARNEL_CONFIG_RECORD(ConfigEventSkillBuffRecord, Id, Name, Rarity, Type, Description, RequiredSkillBuff,
                         RequiredChapter, RequiredSurvivor)
};

class ConfigEventSkillBuff : public Tarnel::ConfigDataTable<ConfigEventSkillBuffRecord> {
  public:
    void RebuildIndex() override;
    // Null when the offer has no row.
    const ConfigEventSkillBuffRecord* GetById(EventBuffId id) const;
};

}  // namespace Vantor
