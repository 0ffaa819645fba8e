// UIItem.
#include "kit/Util/UI/UIItems/UIItem.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/Util/UI/UIGlobal/UIGlobal.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalDoJump.h"
#include "kit/Util/UI/UIItems/ItemNumberFormat.h"
#include "kit/Util/UI/UIItems/UIIcon.h"

namespace Tarnel {

namespace {
// Fills an item widget from a record or from a custom sprite, and sends its item off with the
// scene's jump animation. Both set-ups store the quantity before writing the label, because the
// formatting and the jump read the stored fields. The custom-sprite form leaves Id and ItemType
// alone, so a later jump carries whatever ids were stored before. Names come from one registered
// function, and without it a record set-up empties the name label.
UIItem::GetItemName& NameFunc() {
    static UIItem::GetItemName f;
    return f;
}
engine::Task<void> Failed(std::string message) {
    throw std::runtime_error(message);
    // Makes this function a coroutine, so the throw happens inside the returned task; without it
    // the exception would leave PlayJump directly.
    co_return;
}
}  // namespace

void UIItem::RegisterItemName(GetItemName func) {
    NameFunc() = std::move(func);
}

std::string UIItem::FormatNumber() const {
    return _quantityFormatMoney ? ItemNumberFormat::Money(Quantity) : ItemNumberFormat::General(Quantity);
}

void UIItem::Setup(const ItemInfo& info) {
    gameObject()->SetActive(true);
    Id = info.Id;
    Quantity = info.Quantity;
    ItemType = info.ItemType;
    if (auto* icon = _uIIcon.Get()) icon->Setup(Id, ItemType);
    if (auto* name = _txtName.Get()) name->SetText(NameFunc() ? NameFunc()(Id, ItemType) : std::string());
    auto* label = _txtQuantity.Get();
    if (!label) return;
    // Compares the magnitude, so losses show too: with a threshold of 1, 0.5 hides the label and
    // -3 shows it. With a threshold of 0 a zero amount also shows, in the negative form below.
    if (std::fabs(static_cast<float>(Quantity)) < static_cast<float>(_valueThreshold)) {
        label->gameObject()->SetActive(false);
        return;
    }
    label->gameObject()->SetActive(true);
    if (Quantity > 0)
        label->SetText(_strPrefix + FormatNumber() + _strSuffix);
    else
        label->SetText(_strNegativePrefix + (info.QuantityStr.empty() ? FormatNumber() : info.QuantityStr) +
                       _strNegativeSuffix);
}

void UIItem::Setup(std::shared_ptr<engine::Sprite> customSprite, const std::string& name, double quantity,
                   bool forceUsePrefix, bool forceUseSuffix) {
    gameObject()->SetActive(true);
    // A null sprite keeps the icon's present picture.
    if (customSprite)
        if (auto* icon = _uIIcon.Get()) icon->Setup(std::move(customSprite));
    Quantity = quantity;
    if (auto* label = _txtName.Get()) label->SetText(name);
    SetupQuantity(forceUsePrefix, forceUseSuffix);
}

void UIItem::SetupQuantity(bool forceUsePrefix, bool forceUseSuffix) {
    auto* label = _txtQuantity.Get();
    if (!label) return;
    if (Quantity < _valueThreshold) {
        label->gameObject()->SetActive(false);
        return;
    }
    label->gameObject()->SetActive(true);
    std::string number = FormatNumber();
    std::string text = _strPrefix + number;
    if (forceUsePrefix) text = _strPrefix + number;
    // Replaces the whole text, so the suffix drops the prefix and wins when both flags are set:
    // with "+" and a suffix of "x", 5 reads "5x" instead of "+5".
    if (forceUseSuffix) text = number + _strSuffix;
    label->SetText(text);
}

engine::Task<void> UIItem::PlayJump(bool enableText) {
    UIGlobalObjectAnim::Param p;
    p.Info.emplace();
    p.Info->Id = Id;
    p.Info->ItemType = ItemType;
    p.Info->Quantity = Quantity;
    p.EnableText = enableText;
    auto* icon = _uIIcon.Get();
    auto* img = icon ? icon->ImgIcon() : nullptr;
    if (img) p.FromScreenPoint = UIGlobalObjectAnim::WorldToScreen(img->transform()->position());
    auto* global = UIGlobal::IsInstanceValid() ? UIGlobal::Instance() : nullptr;
    UIGlobalDoJump* jump = global ? global->JumpComp().Get() : nullptr;
    // Reached with null both when the scene has no UIGlobal and when that has no jump component;
    // the caller then gets a failed task.
    if (!jump) return Failed("[UIItem]: the scene has no jump animation");
    return jump->PlayCollectItem(std::move(p));
}

}  // namespace Tarnel
