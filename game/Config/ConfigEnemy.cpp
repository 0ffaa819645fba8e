// Enemy table index and lookup.
#include "game/Config/ConfigEnemy.h"

namespace Vantor {

void ConfigEnemy::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<EnemyId>("Id", false);
}

const ConfigEnemyRecord* ConfigEnemy::GetById(EnemyId id) const {
    return GetRecordByIndex("Id", id);
}

}  // namespace Vantor
