// The "HeroStat" popup: the hero's attack, critical rate, critical damage and attack speed.
#include "game/UI/Equipment/UIHeroStatPopup.h"

#include "engine/platform/Format.h"
#include "engine/ui/Text.h"
#include "game/Define.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Works out the displayed stats afresh on each showing by combining the default hero data with the
// equipment perks. Until the player data is ready, the attack reads 0 and no equipment perks are
// fetched.
void UIHeroStatPopup::OnShowing() {
    UIPopup::OnShowing();
    RefreshUI();
}

void UIHeroStatPopup::RefreshUI() {
    const HeroBaseData& hero = Define::DefaultHeroData;
    EquipmentPerkBonus perks;
    double atk = 0;
    if (auto* data = PlayerDataManager::GetReady()) {
        perks = data->Equipment->GetPerkBonus();
        atk = VantorUtils::GetHeroTotalAtk();
    }
    // Single precision, as the stats are kept.
    const float critRate = (hero.CritRate + perks.CritRate) * 100.f;
    // Critical perks are added to the base as fractions before scaling: 0.5 plus 0.25 shows as
    // 75%.
    const float critDamage = (hero.CritDamage + perks.CritDamage) * 100.f;
    // The speed perk multiplies the base instead: 2 with a perk of 0.25 gives 2.5, shown without a
    // percent sign.
    const float atkSpeed = hero.AttackSpeed * (1.f + perks.AtkSpeed);
    if (_txtBaseAtk) _txtBaseAtk->SetText(engine::Format("{0}", atk));
    if (_txtCritRate) _txtCritRate->SetText(engine::Format("{0}%", critRate));
    if (_txtCritDamage) _txtCritDamage->SetText(engine::Format("{0}%", critDamage));
    if (_txtAtkSpeedBonus) _txtAtkSpeedBonus->SetText(engine::Format("{0}", atkSpeed));
}

}  // namespace Vantor
