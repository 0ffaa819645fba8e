// Discover events: the two finds to choose from. One row per chapter.
#pragma once

#include <cstdint>
#include <string>

#include "game/DaySystem/EventStatRewardModel.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigDiscoverRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    std::string Option1;  // one stat string: the first find
    std::string Option2;  // one stat string: the second find
    TARNEL_CONFIG_RECORD(ConfigDiscoverRecord, Id, Chapter, Option1, Option2)

    // The stat entries of Option1 and Option2, as a new list (an empty cell adds none).
    EventStatRewardList GetDictOption() const;
};

class ConfigDiscover : public Tarnel::ConfigDataTable<ConfigDiscoverRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigDiscoverRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigDiscoverRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
