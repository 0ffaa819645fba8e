// ButtonSparkRenderer: the minor-text bone's place and the one-shot spark animation.
#include "game/Battle/VisualEffect/ButtonSparkRenderer.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"

namespace Vantor {

// Moves an optional bone into place on waking and plays the spark animation on request. Without a
// valid skeleton both do nothing, and the bone pointer stays null when no name is set or no bone
// matches.
void ButtonSparkRenderer::Awake() {
    _minorText = nullptr;
    auto* skeleton = _skeleton.Get();
    if (_nameMinorBone.empty() || !skeleton || !skeleton->valid()) return;
    if (engine::Bone* bone = skeleton->Skeleton().FindBone(_nameMinorBone)) {
        bone->SetLocalPosition(_finishPosition);
        _minorText = bone;
    }
}

void ButtonSparkRenderer::Play() {
    auto* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->AnimationState().SetAnimation(0, _animName, false);
}

}  // namespace Vantor
