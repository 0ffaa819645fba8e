// SkeletonPlayer: what SkeletonAnimation and SkeletonGraphic share: data, skeleton, state, stepping, drawing.
#pragma once

#include <functional>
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
    // Gives the data at the first Initialize that finds none (asked once): a template that is never
    // copied into the world never reads its data.
    std::function<std::shared_ptr<const SkeletonData>()> skeletonDataLoader;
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

    // The skeleton and the state, posed first if a step has not been posed yet: what is read or
    // changed through them is what posing at the step would have given.
    Skeleton& skeleton() {
        Pose();
        return skeleton_;
    }
    AnimationState& state() {
        Pose();
        return state_;
    }
    const Skeleton& skeleton() const {
        Pose();
        return skeleton_;
    }
    const AnimationState& state() const {
        Pose();
        return state_;
    }
    // The whole skeleton's tint, which posing does not touch: set without posing.
    void SetColor(Color c) { skeleton_.color = c; }

    // One frame: the state advances by the frame time × timeScale. The skeleton is posed from it (its
    // local pose, then world transforms) when it is next read, changed or drawn, so a skeleton nobody
    // looks at costs only its clock. A handler that reads the skeleton while the state updates sees
    // the pose of the state as it then stands.
    void Step();
    // Advances by `delta` seconds (before timeScale); posed as Step.
    void Update(float delta);

    // Draws every slot's sprite in slot order. `toPixels` maps skeleton space (units, y up) to draw
    // pixels (top-left origin, y down); `tint` multiplies the skeleton's and each slot's colour.
    void Draw(Renderer& renderer, const UIAffine& toPixels, Color tint, BlendMode blend) const;

  private:
    // Poses a stepped state not posed yet.
    void Pose() const;

    // Posing on demand changes them behind const reads.
    mutable Skeleton skeleton_;
    mutable AnimationState state_;
    mutable bool posePending_ = false;
};

}  // namespace engine
