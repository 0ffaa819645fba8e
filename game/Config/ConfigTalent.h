// Talents: one row per talent and level, keyed "<TalentType>_<level>".
#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigTalentRecord {
    std::string Id;  // type member name, "_", level
    TalentType Type{};
    int32_t Level{};
    int32_t Apprentice{};  // apprentice rank needed to buy this level
    double Bonus{};
    int32_t Cost{};  // gold
    TARNEL_CONFIG_RECORD(ConfigTalentRecord, Id, Type, Level, Apprentice, Bonus, Cost)
};

class ConfigTalent : public Tarnel::ConfigDataTable<ConfigTalentRecord> {
  public:
    void RebuildIndex() override;
    // The row of id "<type name>_<level>", or null.
    const ConfigTalentRecord* GetByTypeAndLevel(TalentType type, int32_t level) const;
    // Rows of the type in file order, or null.
    const RecordList* GetLstByType(TalentType type) const;
};

}  // namespace Vantor
