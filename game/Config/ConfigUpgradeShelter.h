// Shelter upgrade events: two prices and the reward after paying. One row per chapter.
#pragma once

#include <cstdint>
#include <string>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigUpgradeShelterRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    std::string Cost1;   // one stat string: the first price
    std::string Cost2;   // one stat string: the second price
    std::string Reward;  // one stat string granted after paying
    TARNEL_CONFIG_RECORD(ConfigUpgradeShelterRecord, Id, Chapter, Cost1, Cost2, Reward)
};

class ConfigUpgradeShelter : public Tarnel::ConfigDataTable<ConfigUpgradeShelterRecord> {
  public:
    void RebuildIndex() override;
    // Null when the chapter has no row.
    const ConfigUpgradeShelterRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
