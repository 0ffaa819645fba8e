// SkeletonAnimation: a skeleton in the world, stepped once a frame and drawn as sprites at its bones.
#pragma once

#include <memory>
#include <string>

#include "engine/anim/SkeletonPlayer.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// Steps in Update (scaled frame time × timeScale unless unscaledTime) and draws with the world
// renderers (sorting layer and order). Skeleton space is the object's local space in world units.
// The skeleton is built in Awake, or at the first access before that, so other components can find
// its bones when they are created. A copy (Instantiate) gets its own skeleton and state. A frame's
// pose is made when Skeleton() or AnimationState() is next called (or the skeleton is drawn): a bone
// pointer kept from before shows that frame's pose once one of them has been called.
class SkeletonAnimation : public RendererComponent {
  public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation&) = default;

    const std::shared_ptr<const SkeletonData>& skeletonDataAsset() const { return player_.skeletonDataAsset; }
    // Takes effect at the next Initialize (Awake, or Initialize(true)).
    void SetSkeletonDataAsset(std::shared_ptr<const SkeletonData> data) {
        player_.skeletonDataAsset = std::move(data);
    }
    // Where the data comes from when it is first needed (Awake or the first access), if none is set.
    void SetSkeletonDataLoader(std::function<std::shared_ptr<const SkeletonData>()> load) {
        player_.skeletonDataLoader = std::move(load);
    }
    const std::string& initialSkinName() const { return player_.initialSkinName; }
    void SetInitialSkinName(std::string name) { player_.initialSkinName = std::move(name); }
    // The animation track 0 starts with, and whether it loops.
    const std::string& AnimationName() const { return player_.startingAnimation; }
    void SetStartingAnimation(std::string name, bool loop) {
        player_.startingAnimation = std::move(name);
        player_.startingLoop = loop;
    }
    float timeScale() const { return player_.timeScale; }
    void SetTimeScale(float s) { player_.timeScale = s; }
    bool unscaledTime() const { return player_.unscaledTime; }
    void SetUnscaledTime(bool u) { player_.unscaledTime = u; }

    void Initialize(bool overwrite) { player_.Initialize(overwrite); }
    // Built from its data (building it now if the data was set after Awake).
    bool valid() {
        player_.Initialize(false);
        return player_.valid();
    }

    engine::Skeleton& Skeleton();
    engine::AnimationState& AnimationState();
    // The whole skeleton's tint (its own, not a slot's), set without posing it.
    void SetColor(Color c) {
        player_.Initialize(false);
        player_.SetColor(c);
    }

    void Awake() override { player_.Initialize(false); }
    void Update() override { player_.Step(); }
    void Draw(Renderer& renderer, const Camera& camera) const override;

  private:
    SkeletonPlayer player_;
};

}  // namespace engine
