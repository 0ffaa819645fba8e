// Fortune grade weights: index, lookup and weight map.
#include "game/Config/ConfigFortuneRate.h"

namespace Vantor {

// Finds a chapter's fortune row and gives its weights as a map that keeps insertion order. Code
// that walks the map meets the grades in the sequence of the inserts, so reordering them changes
// which grade a given random draw lands on.
tsl::ordered_map<RandomEventLuckType, float> ConfigFortuneRateRecord::GetDictRate() const {
    tsl::ordered_map<RandomEventLuckType, float> rates;
    rates.insert({RandomEventLuckType::NormalFortune, NormalFortune});
    rates.insert({RandomEventLuckType::MinorFortune, MinorFortune});
    rates.insert({RandomEventLuckType::BigFortuneResources, BigFortuneResources});
    rates.insert({RandomEventLuckType::BigFortuneSkill, BigFortuneSkill});
    return rates;
}

void ConfigFortuneRate::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigFortuneRateRecord* ConfigFortuneRate::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
