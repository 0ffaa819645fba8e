// ExplosionSound: an explosion's sound, played when it is set up.
#pragma once

#include "engine/core/Component.h"
#include "game/Enums/TextKeyEnums.h"

namespace Vantor {

class ExplosionSound : public engine::Behaviour {
  public:
    // Template-set.
    SFXName _sfx = SFXName::None;

    void Play();
};

}  // namespace Vantor
