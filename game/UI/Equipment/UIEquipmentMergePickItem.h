// One cell of the merge popup's candidate grid, with the mark of a chosen item.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/EquipItemInfo.h"

namespace Vantor {

class UIEquipmentMergePopup;
class UIEquipmentMergePickPanel;
class UIEquipmentItem;

class UIEquipmentMergePickItem : public engine::Behaviour {
  public:
    UIEquipmentMergePickItem() = default;
    UIEquipmentMergePickItem(const UIEquipmentMergePickItem&) = default;

    engine::Ref<UIEquipmentMergePopup> _uiPopup;
    engine::Ref<UIEquipmentMergePickPanel> _uiPanel;
    engine::Ref<UIEquipmentItem> _uiItem;
    engine::Ref<engine::GameObject> _objCheck;
    EquipItemInfo _info;

    // Shows the cell with info; the mark shows when info is the popup's main item or a food.
    void Setup(const EquipItemInfo& info);
    // Picks the cell's item in the popup.
    void OnBtnClick();
};

}  // namespace Vantor
