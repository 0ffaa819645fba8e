// The merge popup's preview cell: the main item one rarity higher, opening its read-only item info.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/EquipItemInfo.h"

namespace engine {
class Text;
}

namespace Vantor {

class UIEquipmentMergePopup;
class UIEquipmentItem;

class UIEquipmentMergeUpgradeInfo : public engine::Behaviour {
  public:
    UIEquipmentMergeUpgradeInfo() = default;
    UIEquipmentMergeUpgradeInfo(const UIEquipmentMergeUpgradeInfo&) = default;

    engine::Ref<UIEquipmentMergePopup> _uiPopup;
    engine::Ref<UIEquipmentItem> _upgradeItem;
    engine::Ref<engine::Text> _txtAtkBonus;  // authored text only
    EquipItemInfo _upgradeInfo;              // no Uid: not an owned item

    // Hidden without a main item; else shows the main item's Id and Level at the next rarity.
    void Setup();
    // The item info of the preview, read-only (no Uid, no change callback).
    void OnBtnClick();
};

}  // namespace Vantor
