// CPINPCSound: a capture-scene walker's running sounds, a list of loops advanced together.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/Battle/Sound/SoundLoop.h"

namespace Vantor {

class CPINPCSound : public engine::Behaviour {
  public:
    // Template-set.
    std::vector<SoundLoop> _lstRuns;

    // Enabled: every loop starts afresh.
    void OnEnable() override;
    // Advances every loop by dt seconds, in list order; called once a frame while the walker walks.
    void PlayRun(float dt);
};

}  // namespace Vantor
