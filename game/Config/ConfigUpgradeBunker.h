// Bunker upgrade events. One row per chapter.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigUpgradeBunkerRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    int32_t SurvivorLimit{};  // the survivor limit after the upgrade
    TARNEL_CONFIG_RECORD(ConfigUpgradeBunkerRecord, Id, Chapter, SurvivorLimit)
};

class ConfigUpgradeBunker : public Tarnel::ConfigDataTable<ConfigUpgradeBunkerRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigUpgradeBunkerRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigUpgradeBunkerRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
