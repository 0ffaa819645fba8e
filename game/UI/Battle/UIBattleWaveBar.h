// UIBattleWaveBar: the wave counter of the battle screen's top bar.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Vantor {

class UIBattleWaveBar : public engine::Behaviour {
  public:
    UIBattleWaveBar() = default;
    UIBattleWaveBar(const UIBattleWaveBar&) = default;

    engine::Ref<engine::Text> _txtWaveInfo;  // scene-set

    // From (cleared waves, total): the wave being fought, or the total once the last one is cleared.
    // A wave number above the total is ignored.
    void UpdateWave(int32_t wave, int32_t totalWave);
};

}  // namespace Vantor
