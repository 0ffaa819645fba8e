// A cached view of one statistic.
#include "kit/LocalPlayerData/Implements/LocalStatistic.h"

#include "engine/platform/Log.h"
#include "kit/LocalPlayerData/Implements/PlayerStatistics.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace Tarnel {

// Reads one statistic when constructed, staying at 0 without a store, and has Update change the
// copy, then tell the listener, then write the store, so a listener reading Value() already gets
// the new number.
LocalStatistic::LocalStatistic(std::string name) : _name(std::move(name)) {
    if (LocalPlayerData::Statistics) _value = LocalPlayerData::Statistics->GetStatistic(_name);
}

void LocalStatistic::Update(int32_t value, const std::string& reason) {
    int32_t old = _value;
    _value = value;
    if (OnValueChange) OnValueChange(old, value);
    // Without a store the view still keeps the new value.
    if (!LocalPlayerData::Statistics) {
        engine::Debug::LogError("LocalStatistic \"" + _name + "\": no statistic store to write to");
        return;
    }
    LocalPlayerData::Statistics->UpdateStatistic(StatisticUpdateData{_name, _value});
}

}  // namespace Tarnel
