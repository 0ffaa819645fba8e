// UIBattleSkillBar: one cell per hero skill, every frame.
#include "game/UI/Battle/UIBattleSkillBar.h"

#include <cstddef>
#include <vector>

#include "game/Battle/BattleManager.h"
#include "game/Battle/Hero.h"
#include "game/Battle/HeroSkill.h"
#include "game/UI/Battle/UISkillBarItem.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

void UIBattleSkillBar::Update() {
    Setup();
}

void UIBattleSkillBar::Setup() {
    auto* list = _uiLst.Get();
    if (!list) return;
    const Hero* hero = BattleManager::IsInstanceValid() ? BattleManager::Instance()->Hero() : nullptr;
    const std::vector<HeroSkill*> skills = hero ? hero->LstSkill() : std::vector<HeroSkill*>{};
    const std::vector<UISkillBarItem*> cells = list->Setup<UISkillBarItem>(static_cast<int>(skills.size()));
    for (std::size_t i = 0; i < cells.size() && i < skills.size(); ++i)
        if (cells[i]) cells[i]->Setup(skills[i]);
}

}  // namespace Vantor
