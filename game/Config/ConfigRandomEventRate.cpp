// Random event kind weights: index, lookup and weight map.
#include "game/Config/ConfigRandomEventRate.h"

namespace Vantor {

// Gives the two event kind weights of a chapter's row as a map that iterates in insertion order,
// so a draw walks FortuneLuck before BadLuck. A zero weight stays in as an entry, and BadLuckPlus
// is left out.
tsl::ordered_map<RandomEventType, float> ConfigRandomEventRateRecord::GetDictRate() const {
    tsl::ordered_map<RandomEventType, float> rates;
    rates.insert({RandomEventType::FortuneLuck, FortuneRate});
    rates.insert({RandomEventType::BadLuck, BadLuckRate});
    return rates;
}

void ConfigRandomEventRate::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigRandomEventRateRecord* ConfigRandomEventRate::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
