// Hero skill table index and lookup.
#include "game/Config/ConfigHeroSkill.h"

namespace Vantor {

void ConfigHeroSkill::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<HeroSkillId>("Id", false);
}

const ConfigHeroSkillRecord* ConfigHeroSkill::GetBySkill(HeroSkillId skillId) const {
    return GetRecordByIndex("Id", skillId);
}

}  // namespace Vantor
