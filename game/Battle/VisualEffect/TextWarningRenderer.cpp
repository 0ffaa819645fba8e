// TextWarningRenderer: plays one warning animation on the banner skeleton.
#include "game/Battle/VisualEffect/TextWarningRenderer.h"

#include "engine/anim/SkeletonGraphic.h"

namespace Vantor {

void TextWarningRenderer::Play(const std::string& animName) {
    auto* skeleton = _skeleton.Get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->AnimationState().SetAnimation(0, animName, false);
}

}  // namespace Vantor
