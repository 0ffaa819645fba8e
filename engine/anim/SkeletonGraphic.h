// SkeletonGraphic: a skeleton in the UI, drawn in hierarchy order like any graphic.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Skeleton space sits at the rect transform's pivot; one skeleton unit is pixelsPerUnit canvas units
// (100 by default, the canvas' reference pixels per unit). The graphic's colour (and the tint of
// colour transitions and the canvas groups' alpha) multiply the skeleton's own tint. Steps in Update
// like SkeletonAnimation; not a raycast target by default.
class SkeletonGraphic : public Graphic {
  public:
    SkeletonGraphic() { raycastTarget_ = false; }
    SkeletonGraphic(const SkeletonGraphic&) = default;

    const std::shared_ptr<const SkeletonData>& skeletonDataAsset() const { return player_.skeletonDataAsset; }
    void SetSkeletonDataAsset(std::shared_ptr<const SkeletonData> data) {
        player_.skeletonDataAsset = std::move(data);
    }
    const std::string& initialSkinName() const { return player_.initialSkinName; }
    void SetInitialSkinName(std::string name) { player_.initialSkinName = std::move(name); }
    const std::string& startingAnimation() const { return player_.startingAnimation; }
    void SetStartingAnimation(std::string name, bool loop) {
        player_.startingAnimation = std::move(name);
        player_.startingLoop = loop;
    }
    float timeScale() const { return player_.timeScale; }
    void SetTimeScale(float s) { player_.timeScale = s; }
    bool unscaledTime() const { return player_.unscaledTime; }
    void SetUnscaledTime(bool u) { player_.unscaledTime = u; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float p) { pixelsPerUnit_ = p > 0 ? p : 100.f; }

    void Initialize(bool overwrite) { player_.Initialize(overwrite); }
    // Built from its data (building it now if the data was set after Awake).
    bool valid() {
        player_.Initialize(false);
        return player_.valid();
    }

    engine::Skeleton& Skeleton();
    engine::AnimationState& AnimationState();

    void Awake() override { player_.Initialize(false); }
    void Update() override { player_.Step(); }
    void Draw(UIDrawContext& ctx) const override;

  private:
    SkeletonPlayer player_;
    float pixelsPerUnit_ = 100.f;
};

}  // namespace engine
