// The equipment cell shared by every equipment screen.
#include "game/UI/Equipment/UIEquipmentItem.h"

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigManager.h"
#include "game/Notification/NotiEquipment.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/UI/Equipment/UIEquipmentRarity.h"
#include "game/UI/Equipment/UIEquipmentType.h"

namespace Vantor {

// Fills an equipment cell from one item's info, which it copies into _info. Each widget is
// optional and handled on its own, so a screen can leave some out. Icon, level and rarity come
// straight from the info, the type needs the config row, and the equipped mark needs the player
// data.
void UIEquipmentItem::Setup(const EquipItemInfo& info) {
    _info = info;
    auto* res = ResourceManager::Instance();
    if (_icon && res) _icon->SetSprite(res->GetEquipmentIcon(info.Id, info.Rarity));
    if (_txtLevel) _txtLevel->SetText(engine::Format("Lv.{0}", info.Level));
    if (_uiRarity) _uiRarity->Setup(info.Rarity);
    if (_uiType) {
        const auto* table = ConfigManager::Equipment();
        const auto* record = table ? table->GetById(info.Id) : nullptr;
        // Without a row the type widget keeps what it showed before.
        if (record)
            _uiType->Setup(record->Type);
        else
            engine::Debug::LogError("UIEquipmentItem: no equipment row for id " + info.Id);
    }
    if (_objEquipped) {
        // Stays false for an item without a Uid or while player data is not ready, so the mark is
        // hidden then.
        bool equipped = false;
        if (_showEquipped && !info.Uid.empty())
            if (auto* data = PlayerDataManager::GetReady()) equipped = data->Equipment->IsEquipped(info.Uid);
        _objEquipped->SetActive(equipped);
    }
    if (_noti) {
        // A cell with _showNoti off hides its marker and skips its setup.
        _noti->gameObject()->SetActive(_showNoti);
        if (_showNoti) _noti->Setup(info.Uid);
    }
}

}  // namespace Vantor
