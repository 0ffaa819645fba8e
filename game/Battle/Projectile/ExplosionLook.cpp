// ExplosionLook: the burst animation from its start.
#include "game/Battle/Projectile/ExplosionLook.h"

#include "engine/anim/SkeletonData.h"

namespace Vantor {

// Starts the burst on track 0, unlooped, whenever the object is enabled, and returns quietly if
// the skeleton, its data or the animation is missing.
void ExplosionLook::OnEnable() {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (anim == nullptr || !anim->valid()) return;
    const auto& data = anim->skeletonDataAsset();
    if (data == nullptr || data->FindAnimation("explode") == nullptr) return;
    anim->AnimationState().SetAnimation(0, "explode", false);
}

}  // namespace Vantor
