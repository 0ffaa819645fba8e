// The "EquipmentItemInfo" popup: one item's details, with enhance, equip and remove for an owned item.
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"

#include "engine/platform/Enum.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/UI/Equipment/UIEquipmentInfoPerk.h"
#include "game/UI/Equipment/UIEquipmentItem.h"
#include "game/UI/Equipment/UIEquipmentRarityTag.h"
#include "game/UI/UITextCost.h"
#include "game/VantorUtils.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

namespace {
// Shows one equipment item and lets an owned one be enhanced, equipped or removed. Each action
// resolves the item through ShownInfo, changes the player data, calls the opener's OnChange and
// redraws through Refresh. While the popup is shown, a subscription to the enhance material keeps
// the displayed cost in step with the balance; OnShowing sets it up and OnHiding ends it. Costs
// come from the row of the level being reached, so an item at level 4 is priced by the row for
// level 5, and a null row means there is nothing to enhance to.
const ConfigEquipmentLevelRecord* NextLevel(int32_t level) {
    const auto* table = ConfigManager::EquipmentLevel();
    return table ? table->GetByLevel(level + 1) : nullptr;
}
}  // namespace

// Looks the item up again on each call, so a redraw after an enhance shows the inventory's current
// level and not the one the popup was opened with. The result refers into the inventory or to
// _param.Info, so don't hold it across a call that may change either. An empty Uid, player data
// that isn't ready or an item no longer in the inventory all fall back to the argument's copy.
const EquipItemInfo& UIEquipmentItemInfoPopup::ShownInfo() const {
    if (!_param.Info.Uid.empty())
        if (auto* data = PlayerDataManager::GetReady())
            if (const auto* owned = data->EquipInven->GetItem(_param.Info.Uid)) return *owned;
    return _param.Info;
}

void UIEquipmentItemInfoPopup::OnShowing() {
    UIPopup::OnShowing();
    const Param* p = ParameterAs<Param>();
    // A missing or differently typed argument gives an empty Param, so nothing from an earlier
    // showing remains.
    _param = p ? *p : Param{};
    Refresh();
    // Drops a subscription left from an earlier showing, so that two handlers are not registered
    // at once.
    Unsubscribe();
    if (auto* data = PlayerDataManager::GetReady()) {
        // The handler holds a Ref and tests it before use, since the currency object may outlive
        // this popup.
        engine::Ref<UIEquipmentItemInfoPopup> self(this);
        _matSubscription = data->EnhanceMat->OnChangeValue.Subscribe([self](double old, double value) {
            if (self) self->OnEnhanceMatChange(old, value);
        });
        // Kept as an identity to compare in Unsubscribe; it is not dereferenced.
        _matSource = data->EnhanceMat.get();
    }
}

void UIEquipmentItemInfoPopup::OnHiding() {
    // Runs before the base class hides the popup, so a later balance change no longer reaches it.
    Unsubscribe();
    UIPopup::OnHiding();
}

void UIEquipmentItemInfoPopup::Unsubscribe() {
    // A Setup of the player data replaces the currency object; the old one took its handlers along.
    auto* data = PlayerDataManager::GetReady();
    // The token belongs to the currency object it came from. If the player data now holds another
    // object, the token must not be passed to that one, so it is just dropped.
    if (_matSubscription && data && data->EnhanceMat.get() == _matSource)
        data->EnhanceMat->OnChangeValue.Unsubscribe(_matSubscription);
    // Cleared on both paths, which makes a second call do nothing.
    _matSubscription = {};
    _matSource = nullptr;
}

// Redraws everything from the current state. Without an equipment row the name and type are blank,
// attack reads 0 and the perk rows are left alone, but the rest is still filled in.
void UIEquipmentItemInfoPopup::Refresh() {
    const EquipItemInfo& info = ShownInfo();
    auto* data = PlayerDataManager::GetReady();
    const auto* table = ConfigManager::Equipment();
    const ConfigEquipmentRecord* record = table ? table->GetById(info.Id) : nullptr;
    if (!record) engine::Debug::LogError("UIEquipmentItemInfoPopup: no equipment row for id " + info.Id);

    if (auto* res = ResourceManager::Instance(); res && _imgTitle)
        _imgTitle->SetSprite(res->GetEquipmentTitle(info.Rarity));
    if (_txtName) _txtName->SetText(record ? record->Name : std::string());
    if (_uiItem) _uiItem->Setup(info);
    if (_txtAtk)
        _txtAtk->SetText(engine::Format(
            "{0}", record ? VantorUtils::GetAtkOfEquipment(info.Id, info.Rarity, info.Level) : 0.0));
    if (_uiTag) _uiTag->Setup(info.Rarity);
    if (_txtLevel) _txtLevel->SetText(engine::Format("{0}", info.Level));
    if (_txtType) _txtType->SetText(record ? engine::EnumName(record->Type) : std::string());

    // Only an owned item can be changed; anything else (a preview, a copy of an item no longer owned)
    // is read-only.
    const bool owned = !info.Uid.empty() && data && data->EquipInven->GetItem(info.Uid);
    if (!owned) {
        if (_ztgMaxLevel) _ztgMaxLevel->SetVisible(false);
        if (_ztgEnhanceCost) _ztgEnhanceCost->SetVisible(false);
        if (_objBtnContainer) _objBtnContainer->SetActive(false);
    } else {
        // The level cap is tested before the table. A level below the cap with no following row
        // also gives null and is shown as the maximum level.
        const auto* next = info.Level < ConfigEquipmentLevel::MaxLevel ? NextLevel(info.Level) : nullptr;
        if (next) {
            if (_ztgEnhanceCost) _ztgEnhanceCost->Show();
            // Colours or formats nothing here: the cost text receives both the price and the
            // balance, as OnEnhanceMatChange does later.
            if (_txtEnhanceCost) _txtEnhanceCost->Setup(next->Cost, data->EnhanceMat->Value());
        } else if (_ztgMaxLevel) {
            _ztgMaxLevel->Show();
        }
        if (_objBtnContainer) _objBtnContainer->SetActive(true);
        if (data->Equipment->IsEquipped(info.Uid)) {
            if (_ztgBtnRemove) _ztgBtnRemove->Show();
        } else if (_ztgBtnEquip) {
            _ztgBtnEquip->Show();
        }
    }

    if (_uiLstPerks && record) {
        auto rows = _uiLstPerks->Setup<UIEquipmentInfoPerk>(4);
        // Row i stands for rarity i + 1, and its flag is set when the item's rarity has reached
        // that value. With a rarity value of 2, rows 0 and 1 get true, rows 2 and 3 get false.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            if (rows[i])
                rows[i]->Setup(*record, static_cast<EquipmentRarity>(i + 1),
                               i < static_cast<int>(info.Rarity));
    }
}

// Updates just the cost text, using the value passed by the event; the rest of the popup doesn't
// depend on the balance.
void UIEquipmentItemInfoPopup::OnEnhanceMatChange(double, double value) {
    const auto* next = NextLevel(ShownInfo().Level);
    if (!next || !_txtEnhanceCost) return;
    _txtEnhanceCost->Setup(next->Cost, value);
}

// Checks everything that could stop the enhance before paying, then pays before raising the level,
// so a refused payment leaves the item as it was.
void UIEquipmentItemInfoPopup::OnBtnEnhanceClick() {
    auto* data = PlayerDataManager::GetReady();
    if (!data) return;
    const EquipItemInfo& info = ShownInfo();
    // Only an owned item below the top level can rise; nothing is spent otherwise.
    if (info.Uid.empty() || !data->EquipInven->GetItem(info.Uid)) return;
    if (info.Level >= ConfigEquipmentLevel::MaxLevel) return;
    const auto* next = NextLevel(info.Level);
    if (!next) return;
    // A level that costs nothing needs no material (the currency refuses to subtract 0).
    if (next->Cost > 0 && !data->EnhanceMat->Subtract(next->Cost, "EquipEnhance")) {
        Orvik::UIManager::ShowAlertMessage("Not enough enhance material!", Orvik::AlertType::Normal);
        return;
    }
    const std::string uid = info.Uid;  // info may move when the list changes
    data->EquipInven->Enhance(uid);
    // The opener is told first, then the popup redraws. The test matters because calling an empty
    // std::function throws.
    if (_param.OnChange) _param.OnChange();
    Refresh();
}

void UIEquipmentItemInfoPopup::OnBtnEquipClick() {
    auto* data = PlayerDataManager::GetReady();
    if (!data) return;
    // A copy, unlike in the enhance handler, so the Uid stays valid whatever Equip does to the
    // stored items.
    const EquipItemInfo info = ShownInfo();
    const auto* table = ConfigManager::Equipment();
    const auto* record = table ? table->GetById(info.Id) : nullptr;
    if (!record || info.Uid.empty() || !data->EquipInven->GetItem(info.Uid)) {
        engine::Debug::LogError("UIEquipmentItemInfoPopup: cannot equip item " + info.Uid);
        return;
    }
    // The type under which the item is worn comes from its equipment row, which is why an item
    // without one is refused above.
    data->Equipment->Equip(record->Type, info.Uid);
    if (_param.OnChange) _param.OnChange();
    Refresh();
}

void UIEquipmentItemInfoPopup::OnBtnRemoveClick() {
    auto* data = PlayerDataManager::GetReady();
    if (!data) return;
    // Copied for the same reason: the Uid must not refer into data that Remove may change.
    const std::string uid = ShownInfo().Uid;
    data->Equipment->Remove(uid);
    if (_param.OnChange) _param.OnChange();
    Refresh();
}

void UIEquipmentItemInfoPopup::OnBtnAddEnhanceMatClick() {
    if (auto* data = PlayerDataManager::GetReady()) data->EnhanceMat->Add(100, "Test");
}

void UIEquipmentItemInfoPopup::OnTutorialEquip() {
    // Goes through the button itself instead of calling OnBtnEquipClick. The popup closes even if
    // no button is set.
    if (_btnEquip) _btnEquip->ExecuteClick();
    OnCloseClick();
}

}  // namespace Vantor
