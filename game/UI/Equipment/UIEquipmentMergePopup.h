// The "EquipmentMerge" popup: three copies of one item of one rarity make one copy a rarity higher.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/EquipItemInfo.h"

namespace engine {
class Text;
}
namespace Orvik {
class ZunToggle;
}

namespace Vantor {

class UIEquipmentItem;
class UIEquipmentMergeUpgradeInfo;
class UIEquipmentMergePickPanel;

// The chosen items are copies of inventory items; a cell "shows" the main item or a food when their
// Uid matches (uids are unique within the inventory). The choice lives only while the popup shows.
class UIEquipmentMergePopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::EquipmentMerge;

    UIEquipmentMergePopup() = default;
    UIEquipmentMergePopup(const UIEquipmentMergePopup&) = default;

    engine::Ref<UIEquipmentItem> _curItem;
    engine::Ref<UIEquipmentMergeUpgradeInfo> _upgradeInfo;
    engine::Ref<UIEquipmentMergePickPanel> _pickPanel;
    engine::Ref<engine::GameObject> _objFoodContainer;
    std::vector<engine::Ref<UIEquipmentItem>> _lstFoodItems;  // the two food cells
    engine::Ref<Orvik::ZunToggle> _ztgWarningText;
    engine::Ref<Orvik::ZunToggle> _ztgInfo;  // same group as _ztgWarningText
    engine::Ref<engine::Text> _txtName;
    engine::Ref<engine::Text> _txtBonusAtk;
    std::optional<EquipItemInfo> _curInfo;
    std::vector<EquipItemInfo> _lstFood;  // at most Define::EquipMergeFoodCount

    // Starts with nothing chosen.
    void OnShowing() override;

    const std::optional<EquipItemInfo>& CurInfo() const { return _curInfo; }
    bool IsFood(const EquipItemInfo& info) const;
    // Chooses or drops the main item or a food. A Mythical item cannot become the main item.
    void PickAItem(const EquipItemInfo& info);
    void Refresh();
    // Merges the main item with exactly two foods; otherwise nothing.
    void OnBtnMergeClick();
};

}  // namespace Vantor
