// Projectile table index and lookup.
#include "game/Config/ConfigProjectile.h"

namespace Vantor {

void ConfigProjectile::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<ProjectileId>("Id", false);
}

const ConfigProjectileRecord* ConfigProjectile::GetById(ProjectileId id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
