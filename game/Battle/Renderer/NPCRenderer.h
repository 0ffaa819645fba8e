// NPCRenderer: one look of the visitor (the skinned human or the car): plays its animations, switches
// its skin and keeps its draw order by height.
#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor {

class NPCRenderer : public engine::Behaviour {
  public:
    NPCRenderer() = default;
    NPCRenderer(const NPCRenderer&) = default;

    // Template-set.
    engine::Ref<engine::SkeletonAnimation> _skeleton;

    // Once a frame: the draw order of the look's feet.
    void Update() override;

    // The named animation replaces whatever plays on track 0. Nothing without a built skeleton.
    virtual void PlayAnim(const std::string& animName, bool loop);
    // Takes the named skin, puts the slots back to their setup pose and applies the running
    // animation at once, so the new skin shows in this frame. An unknown skin keeps the current one.
    void SetSkin(const std::string& skinName);

    // The name of what plays on track 0 (empty when nothing plays).
    std::string CurrentAnim() const;
    bool CurrentLoops() const;
};

}  // namespace Vantor
