// Skill buff rarity weights: index, lookup and weight map.
#include "game/Config/ConfigRandomSkillRate.h"

namespace Vantor {

// Finds a chapter's row and turns its rarity weights into an insertion-ordered map. Common 70,
// Legendary 0 and Mythical 5 give Common 70, then Mythical 5. When no weight is above 0 the map is
// empty, which a caller must handle before drawing.
tsl::ordered_map<EventBuffRarity, float> ConfigRandomSkillRateRecord::GetDictRate() const {
    tsl::ordered_map<EventBuffRarity, float> rates;
    if (Common > 0) rates.insert({EventBuffRarity::Common, Common});
    if (Legendary > 0) rates.insert({EventBuffRarity::Legendary, Legendary});
    if (Mythical > 0) rates.insert({EventBuffRarity::Mythical, Mythical});
    return rates;
}

void ConfigRandomSkillRate::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<int32_t>("Chapter", false);
}

const ConfigRandomSkillRateRecord* ConfigRandomSkillRate::GetByChapter(int32_t chapter) const {
    return GetRecordByIndex<int32_t>("Chapter", chapter);
}

}  // namespace Vantor
