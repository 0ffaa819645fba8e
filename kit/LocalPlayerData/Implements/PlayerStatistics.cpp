// The statistic store.
#include "kit/LocalPlayerData/Implements/PlayerStatistics.h"

#include "engine/platform/Log.h"
#include "framework/Utils/DateUtils.h"

namespace Tarnel {

// Serves whole numbers by name from the loaded model, giving 0 for unknown names or while there is
// no model. Both updates replace values in memory and then save once; without a model they change
// nothing. The list form can also write a time stamp beside each value, as an ordinary statistic
// that GetStatistic can read.
int32_t PlayerStatistics::GetStatistic(const std::string& name) const {
    if (!_model) return 0;
    auto it = _model->Statistics.find(name);
    return it == _model->Statistics.end() ? 0 : it->second;
}

tsl::ordered_map<std::string, int32_t> PlayerStatistics::GetStatistics(
    const std::vector<std::string>& lstNames) const {
    tsl::ordered_map<std::string, int32_t> out;
    for (const auto& n : lstNames) out.try_emplace(n, GetStatistic(n));
    return out;
}

void PlayerStatistics::UpdateStatistic(const StatisticUpdateData& data) {
    if (!Loaded("UpdateStatistic")) return;
    _model->Statistics.insert_or_assign(data.Name, data.Value);
    Save();
}

void PlayerStatistics::UpdateStatistic(const std::vector<StatisticUpdateData>& lst, bool hasTime) {
    if (lst.empty() || !Loaded("UpdateStatistic")) return;
    for (const auto& d : lst) {
        _model->Statistics.insert_or_assign(d.Name, d.Value);
        if (hasTime) {
            // Exact until 2038-01-19, then the low 32 bits.
            auto now = static_cast<uint32_t>(static_cast<uint64_t>(Orvik::DateUtils::UtcSecondNow()));
            // "Wins" is stamped under "WinsTime". A time of 2147483648 is stored as -2147483648,
            // so a reader has to cast back to uint32_t to get the seconds.
            _model->Statistics.insert_or_assign(d.Name + "Time", static_cast<int32_t>(now));
        }
    }
    Save();
}

bool PlayerStatistics::Loaded(const char* what) const {
    if (_model) return true;
    engine::Debug::LogError(std::string(what) + " before the statistic store was loaded");
    return false;
}

}  // namespace Tarnel
