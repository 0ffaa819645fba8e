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

namespace {

// The cells of the first `count` rows. The rows are set up again only when the count changed or a row
// was switched off, since a setup switches every row off and on.
std::vector<UISkillBarItem*> Cells(Tarnel::ListItemGenerator& list, int count) {
    const auto& shown = list.LstActiveItems();
    bool same = static_cast<int>(shown.size()) == count;
    for (std::size_t i = 0; same && i < shown.size(); ++i) same = shown[i] && shown[i]->activeSelf();
    if (!same) return list.Setup<UISkillBarItem>(count);
    std::vector<UISkillBarItem*> cells;
    cells.reserve(shown.size());
    for (const auto& row : shown) cells.push_back(row->GetComponent<UISkillBarItem>());
    return cells;
}

}  // namespace

void UIBattleSkillBar::Update() {
    Setup();
}

void UIBattleSkillBar::Setup() {
    auto* list = _uiLst.Get();
    if (!list) return;
    const Hero* hero = BattleManager::IsInstanceValid() ? BattleManager::Instance()->Hero() : nullptr;
    const std::vector<HeroSkill*> skills = hero ? hero->LstSkill() : std::vector<HeroSkill*>{};
    const std::vector<UISkillBarItem*> cells = Cells(*list, static_cast<int>(skills.size()));
    for (std::size_t i = 0; i < cells.size() && i < skills.size(); ++i)
        if (cells[i]) cells[i]->Setup(skills[i]);
}

}  // namespace Vantor
