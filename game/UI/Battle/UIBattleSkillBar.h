// UIBattleSkillBar: the row of hero-skill cells on the battle screen, rebuilt every frame from the
// hero's skills, so cells appear as skills are gained during the run.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"

namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

class UISkillBarItem;

class UIBattleSkillBar : public engine::Behaviour {
  public:
    UIBattleSkillBar() = default;
    UIBattleSkillBar(const UIBattleSkillBar&) = default;

    engine::Ref<Tarnel::ListItemGenerator> _uiLst;  // scene-set; its rows carry a UISkillBarItem

    void Update() override;
    // One cell per skill of the battle's hero, in list order; no cells without a hero.
    void Setup();

  private:
    engine::NotCloned<std::vector<UISkillBarItem*>> _cells;  // this frame's cells, kept for its storage
};

}  // namespace Vantor
