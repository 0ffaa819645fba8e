// The Equip tab: the hero between the six slots, the total attack and the grid of unworn items.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Vantor {

class UIEquipmentSlot;
class UIEquipmentListPanel;

class UIEquipmentPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::Equipment;

    UIEquipmentPopup() = default;
    UIEquipmentPopup(const UIEquipmentPopup&) = default;

    engine::Ref<engine::SkeletonGraphic> _heroGraphic;    // the hero figure
    std::vector<engine::Ref<UIEquipmentSlot>> _lstSlots;  // in PlayerEquipment's slot order
    engine::Ref<UIEquipmentListPanel> _lstPanel;
    engine::Ref<engine::Text> _txtBonusAtk;
    std::string _heroAnim = "idle";

    void OnShowing() override;

    // Slots, total attack and list; also the OnChange callback handed to the item-info popup.
    void Refresh();
    void OnBtnMergeClick();
    void OnBtnHeroStatClick();
    // Debug: ten random items.
    void OnBtnCheatClick();
    void OnTutorialTapItem();
    // Gives the player one Common item of the first equipment row when none is unworn.
    void SetupTutorialEquipment();
};

}  // namespace Vantor
