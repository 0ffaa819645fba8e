// Hero: set-up, skills and their upgrades.
#include "game/Battle/Hero.h"

namespace Vantor {

void Hero::Setup(double) {}
void Hero::AddSkill(HeroSkillId) {}
void Hero::RemoveSkill(HeroSkill*) {}
void Hero::AddSkillBuff(HeroSkillBuffId) {}
std::vector<HeroSkill*> Hero::GetLstHeroSkill(HeroSkillId) {
    return {};
}

}  // namespace Vantor
