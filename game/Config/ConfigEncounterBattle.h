// Encounter battle events. One row per chapter.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigEncounterBattleRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    std::string Reward;  // carried, not read
    TARNEL_CONFIG_RECORD(ConfigEncounterBattleRecord, Id, Chapter, Reward)
};

class ConfigEncounterBattle : public Tarnel::ConfigDataTable<ConfigEncounterBattleRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigEncounterBattleRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigEncounterBattleRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
