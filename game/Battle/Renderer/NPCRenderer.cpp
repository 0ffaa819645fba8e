// NPCRenderer: a visitor look's animations, skin and draw order.
#include "game/Battle/Renderer/NPCRenderer.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Transform.h"
#include "game/Battle/BattleSorting.h"

namespace Vantor {

// Animation and skin calls work on a skeleton that may be missing or not yet built: PlayAnim and
// SetSkin then do nothing, and the two queries answer empty or false. The draw order needs only
// the component, so it is kept up even before the skeleton is valid.
void NPCRenderer::Update() {
    if (engine::SkeletonAnimation* skeleton = _skeleton.Get())
        skeleton->SetSortingOrder(SortingOrderAtY(transform()->position().y));
}

void NPCRenderer::PlayAnim(const std::string& animName, bool loop) {
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    // An empty name leaves the current animation running.
    if (!skeleton || !skeleton->valid() || animName.empty()) return;
    skeleton->AnimationState().SetAnimation(0, animName, loop);
}

void NPCRenderer::SetSkin(const std::string& skinName) {
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->valid()) return;
    engine::Skeleton& pose = skeleton->Skeleton();
    pose.SetSkin(skinName);
    // The slots can still hold attachments of the old skin, so they are reset after the skin
    // changes. The reset also drops what the animation had set in them, which is why the animation
    // is applied last.
    pose.SetSlotsToSetupPose();
    skeleton->AnimationState().Apply(pose);
}

std::string NPCRenderer::CurrentAnim() const {
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->valid()) return {};
    const auto entry = skeleton->AnimationState().GetCurrent(0);
    return entry ? entry->Animation() : std::string();
}

bool NPCRenderer::CurrentLoops() const {
    engine::SkeletonAnimation* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->valid()) return false;
    const auto entry = skeleton->AnimationState().GetCurrent(0);
    return entry && entry->Loop;
}

}  // namespace Vantor
