// CutoutMask: registration with the UI pass and its render target.
#include "engine/ui/CutoutMask.h"

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Fills the cutout slot of the UI slots while the mask is enabled, and hands out one render
// target, made on first request.
void CutoutMask::OnEnable() {
    RectTransform::SetSlot<CutoutMask>(this, &RectTransform::UISlots::cutout, this, true);
}
void CutoutMask::OnDisable() {
    RectTransform::SetSlot<CutoutMask>(this, &RectTransform::UISlots::cutout, this, false);
}

const std::shared_ptr<Texture>& CutoutMask::Target(int width, int height) {
    std::shared_ptr<Texture>& target = *target_;
    if (!target || target->width() != width || target->height() != height)
        target = Texture::CreateRenderTarget(width, height);
    // This refers to the member itself, so a later call with another size replaces the texture
    // behind it.
    return target;
}

}  // namespace engine
