// Survivor rarity weights of recruit offers: index, lookup and weight map.
#include "game/Config/ConfigRecruitRate.h"

namespace Vantor {

// Picks a chapter's row and lists its positive rarity weights, in a map that keeps insertion
// order. The values are passed on as they are, not scaled to a sum of 1: 6, 0 and 2 give Common 6
// and Epic 2.
tsl::ordered_map<SurvivorRarity, float> ConfigRecruitRateRecord::GetDictRate() const {
    tsl::ordered_map<SurvivorRarity, float> rates;
    if (Common > 0) rates.insert({SurvivorRarity::Common, Common});
    if (Rare > 0) rates.insert({SurvivorRarity::Rare, Rare});
    if (Epic > 0) rates.insert({SurvivorRarity::Epic, Epic});
    return rates;
}

void ConfigRecruitRate::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigRecruitRateRecord* ConfigRecruitRate::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
