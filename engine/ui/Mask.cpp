// Mask: registration with the UI pass.
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Enters the mask in the UI slots of its object while enabled and withdraws it when disabled; a
// change to the graphic's visibility marks the layout dirty.
void Mask::SetShowMaskGraphic(bool v) {
    showMaskGraphic_ = v;
    RectTransform::MarkLayoutDirty();
}

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

void Mask::OnEnable() {
    RectTransform::SetSlot<Mask>(this, &RectTransform::UISlots::mask, this, true);
}
void Mask::OnDisable() {
    RectTransform::SetSlot<Mask>(this, &RectTransform::UISlots::mask, this, false);
}

}  // namespace engine
