// Hero: the player's gunner on the shelter. It fires only through its hero skills, and idles with
// random rest animations out of combat.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Battle/AttackerUnit.h"
#include "game/Battle/HeroSkill.h"

namespace Vantor {

class Hero : public AttackerUnit {
  public:
    void Setup(double damage);
    void AddSkill(HeroSkillId skillId);
    void RemoveSkill(HeroSkill* skill);
    void AddSkillBuff(HeroSkillBuffId skillBuffId);
    std::vector<HeroSkill*> GetLstHeroSkill(HeroSkillId skillId) override;
};

}  // namespace Vantor
