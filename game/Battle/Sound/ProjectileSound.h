// ProjectileSound: a projectile's launch, contact and end sounds, and its flight loop.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/Battle/Sound/SoundLoop.h"
#include "game/Enums/TextKeyEnums.h"

namespace Vantor {

// The flight loop counts engine frames, not the battle tick: it keeps sounding while the battle is paused.
class ProjectileSound : public engine::Behaviour {
  public:
    // Template-set.
    SFXName _start = SFXName::None;
    SFXName _hit = SFXName::None;
    SFXName _end = SFXName::None;
    std::optional<SoundLoop> _soundLoop;  // may be absent

    // Taken from its pool: the loop starts afresh.
    void OnEnable() override;
    // Advances the loop by the frame time.
    void Update() override;

    void PlayStart();
    void PlayHit();
    void PlayEnd();
};

}  // namespace Vantor
