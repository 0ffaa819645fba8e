// Hero skill upgrade table index and lookup.
#include "game/Config/ConfigHeroSkillBuff.h"

namespace Vantor {

void ConfigHeroSkillBuff::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<HeroSkillBuffId>("Id", false);
}

const ConfigHeroSkillBuffRecord* ConfigHeroSkillBuff::GetById(HeroSkillBuffId id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
