// One perk row of the item-info popup.
#include "game/UI/Equipment/UIEquipmentInfoPerk.h"

#include "engine/platform/Format.h"
#include "engine/platform/Number.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Config/ConfigEquipment.h"
#include "game/ResourceManager.h"

namespace Vantor {

// Fills one perk row from the bonus a rarity gives: the first positive stat supplies the label and
// percentage, the rarity's parity picks the background colour, and the unlock flag drives the
// lock.
void UIEquipmentInfoPerk::Setup(const ConfigEquipmentRecord& record, EquipmentRarity rarity, bool isUnlock) {
    const EquipmentPerkBonus bonus = record.GetPerkBonusByRarity(rarity);
    const struct {
        float value;
        const char* name;
    } stats[] = {{bonus.Atk, "Atk"},
                 {bonus.CritRate, "CritRate"},
                 {bonus.CritDamage, "CritDamage"},
                 {bonus.AtkSpeed, "Atk Speed"}};
    bool found = false;
    // The array order is the priority: with CritRate and AtkSpeed both positive, only CritRate is
    // shown.
    for (const auto& s : stats) {
        if (!(s.value > 0)) continue;
        found = true;
        if (_txtStat) _txtStat->SetText(s.name);
        // Percent in single precision, made whole with a half to even (12.5 gives 12).
        const float percent = engine::RoundHalfEven(s.value * 100.f);
        if (_txtBonus) _txtBonus->SetText(engine::Format("{0}%", percent));
        break;
    }
    if (!found && _txtStat) _txtStat->SetText("");

    const auto number = static_cast<int32_t>(rarity);
    // Rarity number 3 takes colour 0 and number 4 takes colour 1; a list too short for the index
    // leaves the colour unchanged.
    const size_t colour = number % 2 == 0 ? 1 : 0;
    if (_imgBg && colour < _lstBgColors.size()) _imgBg->SetColor(_lstBgColors[colour]);

    if (_objLock) _objLock->SetActive(!isUnlock);
    // The lock picture depends on the rarity and is fetched only while the lock is visible.
    if (!isUnlock && _imgLock)
        if (auto* res = ResourceManager::Instance()) _imgLock->SetSprite(res->GetEquipmentLockIcon(rarity));
}

}  // namespace Vantor
