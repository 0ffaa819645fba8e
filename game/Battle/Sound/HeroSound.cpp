// HeroSound: skill shots by skill id, and the reload.
#include "game/Battle/Sound/HeroSound.h"

#include "game/Battle/Sound/SoundLoop.h"

namespace Vantor {

// Maps each skill id to a sound set in the template and hands it to PlaySFX, which ignores None,
// so a skill left unset needs no check here. A new skill stays silent until it gets a case.
void HeroSound::PlaySkillShot(HeroSkillId skillId) {
    switch (skillId) {
        case HeroSkillId::SkillGun:
            PlaySFX(_gunShot);
            break;
        case HeroSkillId::SkillTB:
            PlaySFX(_tbShot);
            break;
        case HeroSkillId::SkillDIB:
            PlaySFX(_dibShot);
            break;
        case HeroSkillId::SkillEMS:
            PlaySFX(_emsShot);
            break;
        case HeroSkillId::SkillCC:
            PlaySFX(_ccShot);
            break;
        default:
            break;
    }
}

void HeroSound::PlayReload() {
    PlaySFX(_reload);
}

}  // namespace Vantor
