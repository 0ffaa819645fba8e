// BattleManager: the hero's set-up from the run's stat sheet.
#include "game/Battle/BattleManager.h"
#include "game/Battle/Buff.h"
#include "game/Battle/Hero.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigManager.h"

namespace Vantor {

Vantor::Hero* BattleManager::Hero() const {
    return _hero.Get();
}

// The gun first, then the unlocked skills and the skill buffs in the sheet's order, then the run-wide
// buffs aimed at everyone or at the hero.
void BattleManager::SetupHero() {
    Vantor::Hero* hero = _hero.Get();
    if (hero == nullptr || !_statsManager) return;
    hero->Setup(_statsManager->GetDMG());
    hero->AddSkill(HeroSkillId::SkillGun);
    for (HeroSkillId id : _statsManager->LstSkillId()) hero->AddSkill(id);
    for (HeroSkillBuffId id : _statsManager->GetListHeroSkillBuff()) hero->AddSkillBuff(id);
    const ConfigBuffStat* table = ConfigManager::BuffStat();
    if (table == nullptr) return;
    for (BuffId id : _statsManager->GetListBuff()) {
        const ConfigBuffStatRecord* row = table->GetId(id);
        if (row == nullptr || (row->Target != BuffTarget::All && row->Target != BuffTarget::Hero)) continue;
        if (std::unique_ptr<Buff> buff = Buff::Create(row)) hero->AddBuff(std::move(buff));
    }
}

}  // namespace Vantor
