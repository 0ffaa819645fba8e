// Shared pieces of the badge components.
#include "game/Notification/NotiCommon.h"

#include <cstdint>
#include <limits>

#include "engine/time/Time.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor::Noti {

// Badge components call these helpers in turn: a timer limits how often they check, a test
// decides, and the result switches the mark. The timer's state belongs to the caller, so each
// badge keeps its own pace.
bool Tick(float& time, float loop) {
    time += engine::Time::deltaTime();
    if (time < loop) return false;
    // The overshoot is dropped: with a loop of 1 and frames of 0.4, it fires at 1.2 and restarts
    // from 0.
    time = 0.f;
    return true;
}

bool CanEnhance(const PlayerDataManager& data, const std::string& uid) {
    if (uid.empty() || !data.EquipInven || !data.EnhanceMat) return false;
    const EquipItemInfo* item = data.EquipInven->GetItem(uid);
    // The largest level is refused here because Level + 1 below would overflow.
    if (item == nullptr || item->Level == std::numeric_limits<int32_t>::max()) return false;
    const ConfigEquipmentLevel* levels = ConfigManager::EquipmentLevel();
    if (levels == nullptr) return false;
    const ConfigEquipmentLevelRecord* next = levels->GetByLevel(item->Level + 1);
    return next != nullptr && data.EnhanceMat->Value() >= next->Cost;
}

void SetIcon(const engine::Ref<engine::GameObject>& icon, bool show) {
    if (engine::GameObject* obj = icon.Get()) obj->SetActive(show);
}

}  // namespace Vantor::Noti
