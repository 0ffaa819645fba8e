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

// The cells of the first `count` rows, into `cells`. The rows are set up again only when the count
// changed or a row was switched off, since a setup switches every row off and on.
void Cells(Tarnel::ListItemGenerator& list, int count, std::vector<UISkillBarItem*>& cells) {
    const auto& shown = list.LstActiveItems();
    bool same = static_cast<int>(shown.size()) == count;
    for (std::size_t i = 0; same && i < shown.size(); ++i) same = shown[i] && shown[i]->activeSelf();
    if (!same) {
        cells = list.Setup<UISkillBarItem>(count);
        return;
    }
    cells.clear();
    for (const auto& row : shown) cells.push_back(row->GetComponent<UISkillBarItem>());
}

}  // namespace

void UIBattleSkillBar::Update() {
    Setup();
}

void UIBattleSkillBar::Setup() {
    auto* list = _uiLst.Get();
    if (!list) return;
    const Hero* hero = BattleManager::IsInstanceValid() ? BattleManager::Instance()->Hero() : nullptr;
    static const std::vector<std::unique_ptr<HeroSkill>> kNone;
    const auto& skills = hero ? hero->Skills() : kNone;
    std::vector<UISkillBarItem*>& cells = *_cells;
    Cells(*list, static_cast<int>(skills.size()), cells);
    for (std::size_t i = 0; i < cells.size() && i < skills.size(); ++i)
        if (cells[i]) cells[i]->Setup(skills[i].get());
}

}  // namespace Vantor
