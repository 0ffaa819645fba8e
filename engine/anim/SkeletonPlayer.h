// SkeletonPlayer: what SkeletonAnimation and SkeletonGraphic share: data, skeleton, state, stepping, drawing.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIAffine.h"

namespace engine {

class SkeletonPlayer {
  public:
    // Editor-set fields: the data, the skin and the animation (track 0) it starts with.
    std::shared_ptr<const SkeletonData> skeletonDataAsset;
    std::string initialSkinName = "default";
    std::string startingAnimation;
    bool startingLoop = false;
    // Multiplies the frame time given to the state (0 freezes the animation).
    float timeScale = 1;
    // Step on Time::unscaledDeltaTime (plays on while the game's time scale is 0).
    bool unscaledTime = false;

    // Builds the skeleton and the state from skeletonDataAsset (again when `overwrite` or when the
    // data changed); sets the initial skin and starting animation and poses once. Without data the
    // player stays invalid and every call does nothing.
    void Initialize(bool overwrite);
    bool valid() const { return skeleton_.Valid(); }

    Skeleton& skeleton() { return skeleton_; }
    AnimationState& state() { return state_; }
    const Skeleton& skeleton() const { return skeleton_; }
    const AnimationState& state() const { return state_; }

    // One frame: the state advances by the frame time × timeScale, poses the skeleton, world transform.
    void Step();
    // Advances by `delta` seconds (before timeScale) and poses.
    void Update(float delta);

    // Draws every slot's sprite in slot order. `toPixels` maps skeleton space (units, y up) to draw
    // pixels (top-left origin, y down); `tint` multiplies the skeleton's and each slot's colour.
    void Draw(Renderer& renderer, const UIAffine& toPixels, Color tint, BlendMode blend) const;

  private:
    Skeleton skeleton_;
    AnimationState state_;
};

}  // namespace engine
