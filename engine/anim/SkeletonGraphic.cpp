// SkeletonGraphic: the UI placement of the skeleton's sprites.
#include "engine/anim/SkeletonGraphic.h"

#include "engine/ui/UIDrawContext.h"

namespace engine {

// Gives access to the player's skeleton and animation state, building them first if needed, and
// draws them through the UI transform. Draw is const and does not build, so an invalid player
// draws nothing.
engine::Skeleton& SkeletonGraphic::Skeleton() {
    player_.Initialize(false);
    return player_.skeleton();
}

engine::AnimationState& SkeletonGraphic::AnimationState() {
    player_.Initialize(false);
    return player_.state();
}

void SkeletonGraphic::Draw(UIDrawContext& ctx) const {
    if (!player_.valid()) return;
    const UIAffine& toScreen = ctx.placement().toScreen;
    auto at = [&](Vector2 skel) { return ctx.ToPixel(toScreen.Apply(skel * pixelsPerUnit_)); };
    // Three mapped points fix an affine transform, so scale, placement and pixel conversion
    // collapse into one.
    UIAffine toPixels = UIAffine::FromPoints(at({0, 0}), at({1, 0}), at({0, 1}));
    player_.Draw(ctx.renderer(), toPixels, ctx.Final(color_ * tint_), ctx.blend());
}

}  // namespace engine
