// ExplosionLook: plays an explosion's "explode" animation once at each start of its life.
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class ExplosionLook : public engine::Behaviour {
  public:
    // Template-set; a skeleton without data or without the animation shows nothing.
    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;

    void OnEnable() override;
};

}  // namespace Vantor
