// Battle wave table index and lookups.
#include "game/Config/ConfigBattle.h"

#include "engine/platform/Log.h"

namespace Vantor {

// Groups the rows under their battle name, so that a wave is a position within its battle's group.
void ConfigBattle::RebuildIndex() {
    ConfigDataTable::RebuildIndex();
    RebuildIndexByField<std::string>("Battle", true);
}

const ConfigBattle::RecordList* ConfigBattle::GetLstWaveOfBattle(const std::string& battle) const {
    return GetRecordsByIndex("Battle", battle);
}

const ConfigBattleRecord* ConfigBattle::GetWaveOfBattle(const std::string& battle, int32_t wave) const {
    const RecordList* waves = GetLstWaveOfBattle(battle);
    // Null is tested before size() is read. Without the lower bound, wave 0 would pass the size
    // test and wrap to a huge index; with three rows, waves 1 to 3 map to indexes 0 to 2.
    if (waves == nullptr || wave < 1 || static_cast<size_t>(wave) > waves->size()) {
        engine::Debug::LogError("ConfigBattle: battle " + battle + " has no wave " + std::to_string(wave));
        return nullptr;
    }
    return (*waves)[static_cast<size_t>(wave) - 1];
}

}  // namespace Vantor
