// HeroSound: the hero's reload and the shot of each of its skills, named in its template.
#pragma once

#include "game/Battle/Sound/AttackUnitSound.h"
#include "game/Enums/BattleEnums.h"
#include "game/Enums/TextKeyEnums.h"

namespace Vantor {

class HeroSound : public AttackUnitSound {
  public:
    // Template-set.
    SFXName _reload = SFXName::None;
    SFXName _gunShot = SFXName::None;
    SFXName _tbShot = SFXName::None;
    SFXName _dibShot = SFXName::None;
    SFXName _emsShot = SFXName::None;
    SFXName _ccShot = SFXName::None;

    // Silent: the hero's shots sound through PlaySkillShot.
    void PlayShot() override {}
    // The shot of that skill; None or an unknown skill is silent.
    void PlaySkillShot(HeroSkillId skillId);
    void PlayReload();
};

}  // namespace Vantor
