// Choice event luck weights: index, lookup and weight map.
#include "game/Config/ConfigChoiceEventRate.h"

namespace Vantor {

// Finds a chapter's row through the index and lays out its luck weights as a map in a fixed order.
tsl::ordered_map<ChoiceEventLuckType, float> ConfigChoiceEventRateRecord::GetDictRate() const {
    tsl::ordered_map<ChoiceEventLuckType, float> rates;
    // The weights are copied as they stand, with no check of their sum. Insertion order is the
    // map's iteration order, so it must be kept.
    rates.insert({ChoiceEventLuckType::Normal, NormalRate});
    rates.insert({ChoiceEventLuckType::BigFortuneLuck, BigFortuneRate});
    rates.insert({ChoiceEventLuckType::BadLuck, BadLuckRate});
    return rates;
}

void ConfigChoiceEventRate::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigChoiceEventRateRecord* ConfigChoiceEventRate::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
