// VisualEffectLook: loop restart and draw order.
#include "game/Battle/VisualEffect/VisualEffectLook.h"

#include "engine/anim/SkeletonData.h"
#include "engine/core/Transform.h"
#include "game/Battle/BattleSorting.h"

namespace Vantor {

// Restarts the loop from its beginning on enable and re-derives the draw order from the current
// height in LateUpdate; both do nothing while the skeleton reference is null.
void VisualEffectLook::OnEnable() {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (anim == nullptr || !anim->valid()) return;
    const auto& data = anim->skeletonDataAsset();
    // The name is looked up first so that SetAnimation is never asked for an animation the data
    // lacks.
    if (data == nullptr || data->FindAnimation(kAnimName) == nullptr) return;
    anim->AnimationState().SetAnimation(0, kAnimName, true);
}

void VisualEffectLook::LateUpdate() {
    if (engine::SkeletonAnimation* anim = _skeletonAnim.Get())
        anim->SetSortingOrder(SortingOrderAtY(transform()->position().y) + kOrderOverUnit);
}

}  // namespace Vantor
