// SkeletonAnimation: the world placement of the skeleton's sprites.
#include "engine/anim/SkeletonAnimation.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

// Gives access to the skeleton and its state, and draws it through the object's transform and the
// camera. The accessors initialize first, so they work before Awake; Draw is const and draws
// nothing while the player is not valid.
engine::Skeleton& SkeletonAnimation::Skeleton() {
    player_.Initialize(false);
    return player_.skeleton();
}

engine::AnimationState& SkeletonAnimation::AnimationState() {
    player_.Initialize(false);
    return player_.state();
}

void SkeletonAnimation::Draw(Renderer& renderer, const Camera& camera) const {
    if (!player_.valid()) return;
    const Transform* t = transform();
    // The pixel positions of the origin and both unit points fix the affine map from skeleton
    // space to pixels.
    Vector2 o = camera.WorldToPixel(t->TransformPoint({0, 0, 0}));
    Vector2 px = camera.WorldToPixel(t->TransformPoint({1, 0, 0}));
    Vector2 py = camera.WorldToPixel(t->TransformPoint({0, 1, 0}));
    player_.Draw(renderer, UIAffine::FromPoints(o, px, py), Color::white(), BlendMode::Blend);
}

}  // namespace engine
