// Shelter repair events. One row per chapter.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigRepairShelterRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    float MaxHpRecover{};  // value of the MaxHpRecover stat change
    TARNEL_CONFIG_RECORD(ConfigRepairShelterRecord, Id, Chapter, MaxHpRecover)
};

class ConfigRepairShelter : public Tarnel::ConfigDataTable<ConfigRepairShelterRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigRepairShelterRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigRepairShelterRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
