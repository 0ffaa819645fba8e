// Bad-luck grade weights: index, lookup and weight map.
#include "game/Config/ConfigBadLuckRate.h"

namespace Vantor {

// Finds a chapter's row through the index and turns its three weight columns into a map that keeps
// their order.
tsl::ordered_map<RandomEventLuckType, float> ConfigBadLuckRateRecord::GetDictRate() const {
    tsl::ordered_map<RandomEventLuckType, float> rates;
    // tsl::ordered_map iterates in insertion order, so moving these lines changes the draw order.
    rates.insert({RandomEventLuckType::BadLuck, BadLuck});
    rates.insert({RandomEventLuckType::ModerateBadLuck, ModerateBadLuck});
    rates.insert({RandomEventLuckType::SevereBadLuck, SevereBadLuck});
    return rates;
}

void ConfigBadLuckRate::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigBadLuckRateRecord* ConfigBadLuckRate::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
