// The talent store.
#include "game/PlayerData/Player/PlayerTalent.h"

#include <algorithm>
#include <limits>

#include "engine/platform/Enum.h"
#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigTalent.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

namespace {

// Raises talents one level at a time, gated by a rank that itself comes from the sum of all stored
// levels. LevelUp and CanUpgrade share the same steps: GetLevel gives the present level, NextRow
// finds the row after it, and Rank turns the total into the rank compared with that row. Without a
// rank table the rank is 1.
int32_t Rank(int32_t totalPoint) {
    const ConfigApprentice* table = ConfigManager::Apprentice();
    return table ? table->GetApprenticeByPoint(totalPoint) : 1;
}

// The row of the level after `level`, or null (also at the top of the int range).
const ConfigTalentRecord* NextRow(TalentType type, int32_t level) {
    const ConfigTalent* table = ConfigManager::Talent();
    // At the top of the range level + 1 would overflow, which is undefined for signed integers.
    if (!table || level == std::numeric_limits<int32_t>::max()) return nullptr;
    return table->GetByTypeAndLevel(type, level + 1);
}

}  // namespace

int32_t PlayerTalent::GetLevel(TalentType type) const {
    if (!_model) return 1;
    auto it = _model->DctLevels.find(type);
    if (it == _model->DctLevels.end() || it->second < 2) return 1;
    return it->second;
}

int32_t PlayerTalent::GetTotalLevelPoint() const {
    if (!_model) return 0;
    int64_t sum = 0;
    for (const auto& [type, level] : _model->DctLevels) sum += level;
    using L = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, L::min(), L::max()));
}

void PlayerTalent::LevelUp(TalentType type) {
    if (!_model) return;
    const int32_t level = GetLevel(type);
    const ConfigTalentRecord* next = NextRow(type, level);
    if (!next) return;
    if (Rank(GetTotalLevelPoint()) < next->Apprentice) return;
    // The first raise stores 2, not 1, so it lifts the total by 2; later raises lift it by 1. The
    // rank tested above is the one before this raise.
    _model->DctLevels[type] = level + 1;
    Save();
}

bool PlayerTalent::CanUpgrade() const {
    if (!_model) return false;
    PlayerDataManager* manager = PlayerDataManager::GetReady();
    if (!manager || !manager->Gold) return false;
    const double gold = manager->Gold->Value();
    const int32_t rank = Rank(GetTotalLevelPoint());
    for (TalentType type : {TalentType::Hp, TalentType::Atk, TalentType::Food}) {
        const ConfigTalentRecord* next = NextRow(type, GetLevel(type));
        // One talent that meets all three conditions is enough; gold equal to the cost counts as
        // affordable.
        if (next && rank >= next->Apprentice && gold >= next->Cost) return true;
    }
    return false;
}

}  // namespace Vantor
