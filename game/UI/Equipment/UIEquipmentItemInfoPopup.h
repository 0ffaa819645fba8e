// The "EquipmentItemInfo" popup: one item's details, with enhance, equip and remove for an owned item.
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/EquipItemInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Orvik {
class ZunToggle;
class UIButton;
}  // namespace Orvik
namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

class UIEquipmentItem;
class UIEquipmentRarityTag;
class UITextCost;

class UIEquipmentItemInfoPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::EquipmentItemInfo;

    struct Param {
        // The item shown. When its Uid names an owned item, the popup shows and changes that item;
        // an empty Uid is a read-only preview.
        EquipItemInfo Info;
        std::function<void()> OnChange;  // after every enhance, equip or remove; may be empty
    };

    UIEquipmentItemInfoPopup() = default;
    UIEquipmentItemInfoPopup(const UIEquipmentItemInfoPopup&) = default;

    engine::Ref<engine::Image> _imgTitle;
    engine::Ref<engine::Text> _txtName;
    engine::Ref<UIEquipmentItem> _uiItem;
    engine::Ref<engine::Text> _txtAtk;
    engine::Ref<UIEquipmentRarityTag> _uiTag;
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<engine::Text> _txtType;
    engine::Ref<Orvik::ZunToggle> _ztgMaxLevel;
    engine::Ref<Orvik::ZunToggle> _ztgEnhanceCost;
    engine::Ref<UITextCost> _txtEnhanceCost;
    engine::Ref<engine::GameObject> _objBtnContainer;
    engine::Ref<Orvik::ZunToggle> _ztgBtnEquip;
    engine::Ref<Orvik::ZunToggle> _ztgBtnRemove;
    engine::Ref<Tarnel::ListItemGenerator> _uiLstPerks;
    engine::Ref<Orvik::UIButton> _btnEquip;
    Param _param;

    void OnHiding() override;
    void OnShowing() override;

    void Refresh();
    void OnEnhanceMatChange(double old, double value);
    void OnBtnEnhanceClick();
    void OnBtnQuickEnhanceClick() {}
    void OnBtnEquipClick();
    void OnBtnRemoveClick();
    // Debug: 100 enhance material.
    void OnBtnAddEnhanceMatClick();
    // The tutorial's tap on the equip button, then the popup closes.
    void OnTutorialEquip();

    // The item the popup shows and changes: the owned item named by the Uid, else the argument's copy.
    const EquipItemInfo& ShownInfo() const;

  private:
    void Unsubscribe();
    // The original's own subscription: a copy that unsubscribed it would silence the original.
    engine::NotCloned<engine::Subscription> _matSubscription;
    engine::NotCloned<const void*>
        _matSource;  // the currency object subscribed to (stores are replaced by Setup)
};

}  // namespace Vantor
