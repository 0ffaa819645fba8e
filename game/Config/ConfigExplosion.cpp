// Explosion table index and lookup.
#include "game/Config/ConfigExplosion.h"

namespace Vantor {

void ConfigExplosion::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<ExplosionId>("Id", false);
}

const ConfigExplosionRecord* ConfigExplosion::GetById(ExplosionId id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
