// TradeResource event table: indexes and lookups.
#include "game/Config/ConfigTradeResource.h"

namespace Vantor {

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
