// ZombieSound: an enemy's blow, death and walking sounds, named in its template.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "game/Battle/Sound/SoundLoop.h"
#include "game/Enums/TextKeyEnums.h"

namespace Vantor {

class ZombieSound : public engine::Behaviour {
  public:
    // Template-set.
    std::optional<SoundLoop> _soundWalk;  // may be absent
    SFXName _attackName = SFXName::None;
    SFXName _deadName = SFXName::None;

    // Taken from its pool: the walk loop starts afresh.
    void OnEnable() override;

    void PlayerAttack();
    void PlayDead();
    // Advances the walk loop by one battle tick of dt seconds.
    void PlayWalk(float dt);
};

}  // namespace Vantor
