// TradeResource event table: indexes and lookups.
#include "game/Config/ConfigTradeResource.h"

#include "game/VantorUtils.h"

namespace Vantor {

// Joins paired trade cells into stat lists and finds trade rows by id or chapter, using the two
// indexes that RebuildIndex registers.
EventStatRewardList ConfigTradeResourceRecord::GetStatOptions() const {
    // The first trade's text goes first: "a:1" and "b:2" become "a:1;b:2". An empty cell still
    // leaves the separator.
    return VantorUtils::ConvertStringToListStat(Reward1 + ";" + Reward2);
}

EventStatRewardList ConfigTradeResourceRecord::GetStatCost() const {
    return VantorUtils::ConvertStringToListStat(Cost1 + ";" + Cost2);
}

void ConfigTradeResource::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Id", false);
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigTradeResourceRecord* ConfigTradeResource::GetById(const std::string& id) const {
    return GetRecordByIndex("Id", id);
}

const ConfigTradeResourceRecord* ConfigTradeResource::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
