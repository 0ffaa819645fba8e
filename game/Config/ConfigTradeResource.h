// Trade events: two trades, each a gain and its cost. One row per chapter.
#pragma once

#include <cstdint>
#include <string>

#include "game/DaySystem/EventStatRewardModel.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigTradeResourceRecord {
    std::string Id;  // the event id, also the base of its dialog ids
    int32_t Chapter{};
    std::string Reward1;  // one stat string: what the first trade gives
    std::string Cost1;    // what the first trade costs
    std::string Reward2;  // the second trade's gain
    std::string Cost2;    // the second trade's cost
    TARNEL_CONFIG_RECORD(ConfigTradeResourceRecord, Id, Chapter, Reward1, Cost1, Reward2, Cost2)

    // The gains of Reward1 and Reward2, as a new list.
    EventStatRewardList GetStatOptions() const;
    // The costs of Cost1 and Cost2, as a new list.
    EventStatRewardList GetStatCost() const;
};

class ConfigTradeResource : public Tarnel::ConfigDataTable<ConfigTradeResourceRecord> {
  public:
    void RebuildIndex() override;
    // Null when no row has the id (ordinal comparison).
    const ConfigTradeResourceRecord* GetById(const std::string& id) const;
    // Null when the chapter has no row.
    const ConfigTradeResourceRecord* GetByChapter(int32_t chapter) const;
};

}  // namespace Vantor
