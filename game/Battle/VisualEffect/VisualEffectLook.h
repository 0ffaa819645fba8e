// VisualEffectLook: the looping animation of a status effect, drawn just over the unit it sits on.
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class VisualEffectLook : public engine::Behaviour {
  public:
    static constexpr const char* kAnimName = "animation";
    // Orders over a unit standing at the same height (units sort at 40 a world unit).
    static constexpr int kOrderOverUnit = 12;

    // Template-set; a skeleton without data or without the animation shows nothing.
    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;

    // Restarts the loop at each new run, so pooled effects never pick up halfway.
    void OnEnable() override;
    // The draw order of the effect's current height.
    void LateUpdate() override;
};

}  // namespace Vantor
