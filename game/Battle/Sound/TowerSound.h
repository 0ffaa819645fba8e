// TowerSound: a tower's (or a survivor's) shot and a tower's upgrade, named in its template.
#pragma once

#include "game/Battle/Sound/AttackUnitSound.h"
#include "game/Enums/TextKeyEnums.h"

namespace Vantor {

class TowerSound : public AttackUnitSound {
  public:
    // Template-set.
    SFXName _upgrade = SFXName::None;
    SFXName _shot = SFXName::None;

    void PlayShot() override;
    // When an upgrade starts.
    void PlayUpgrade();
};

}  // namespace Vantor
