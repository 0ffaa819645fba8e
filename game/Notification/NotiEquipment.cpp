// Badge of one equipment item.
#include "game/Notification/NotiEquipment.h"

#include "game/Notification/NotiCommon.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

// Watches one uid, hiding the mark every frame while it is empty and otherwise testing it once per
// loop. A new uid does not restart the timer, so the old mark can stay until the next tick.
void NotiEquipment::Setup(const std::string& uid) {
    _uid = uid;
}

void NotiEquipment::Update() {
    if (_uid.empty()) {
        Noti::SetIcon(_objIcon, false);
        return;
    }
    if (Noti::Tick(_time, _timeLoop)) Evaluate();
}

void NotiEquipment::Evaluate() {
    const PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr) return;
    Noti::SetIcon(_objIcon, Noti::CanEnhance(*data, _uid));
}

}  // namespace Vantor
