// Badge of the equipment tab.
#include "game/Notification/NotiMenuEquipment.h"

#include "game/Notification/NotiCommon.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

// Once per loop, scans the worn slots and shows the mark if at least one item can be enhanced.
// Empty slots need no check here because CanEnhance refuses an empty uid, and the first hit ends
// the scan.
void NotiMenuEquipment::Update() {
    if (Noti::Tick(_time, _timeLoop)) Evaluate();
}

void NotiMenuEquipment::Evaluate() {
    const PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr || !data->Equipment) return;
    bool show = false;
    for (const EquipmentSlot& slot : data->Equipment->Slots()) {
        if (Noti::CanEnhance(*data, slot.EquipUid)) {
            show = true;
            break;
        }
    }
    Noti::SetIcon(_objIcon, show);
}

}  // namespace Vantor
