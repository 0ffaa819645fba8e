// Badge of the talents.
#include "game/Notification/NotiTalent.h"

#include "game/Notification/NotiCommon.h"
#include "game/PlayerData/PlayerDataManager.h"

namespace Vantor {

// Polls on a timer but asks the talent store only when the gold differs from the last balance
// seen. That balance is recorded after both stores are found, so an early tick cannot use up a
// change.
void NotiTalent::Update() {
    if (Noti::Tick(_time, _timeLoop)) Evaluate();
}

void NotiTalent::Evaluate() {
    const PlayerDataManager* data = PlayerDataManager::GetReady();
    if (data == nullptr || !data->Gold || !data->Talent) return;
    const double gold = data->Gold->Value();
    if (gold == _oldGold) return;  // the icon keeps its state
    _oldGold = gold;
    Noti::SetIcon(_objIcon, data->Talent->CanUpgrade());
}

}  // namespace Vantor
