// UIHumanRenderer: the portrait's skin switch.
#include "game/UI/DaySystemUI/UIHumanRenderer.h"

#include "engine/anim/AnimationState.h"

namespace Vantor {

// Switches the portrait's skin in a fixed order: the slot reset must come before the animation is
// applied, or it would wipe the animated slots.
void UIHumanRenderer::SetSkin(const std::string& skinName) {
    engine::SkeletonGraphic* graphic = _skeleton.Get();
    if (!graphic || !graphic->valid()) return;
    engine::Skeleton& pose = graphic->Skeleton();
    pose.SetSkin(skinName);
    pose.SetSlotsToSetupPose();
    graphic->AnimationState().Apply(pose);
}

}  // namespace Vantor
