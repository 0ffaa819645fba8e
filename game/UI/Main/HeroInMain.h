// The menu's hero figure in the world: a random idle animation and facing every few seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonAnimation;
}

namespace Vantor {

class HeroInMain : public engine::Behaviour {
  public:
    HeroInMain() = default;
    HeroInMain(const HeroInMain&) = default;

    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;
    std::vector<std::string> _lstAnims;  // animation names; empty until set
    float _timeAction = 5;               // seconds between two changes
    float _timer = 0;                    // seconds (scaled) since the last change

    void Update() override;
};

}  // namespace Vantor
