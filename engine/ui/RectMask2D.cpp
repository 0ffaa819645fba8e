// RectMask2D: registration with the UI pass.
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::OnEnable() {
    RectTransform::SetSlot<RectMask2D>(this, &RectTransform::UISlots::rectMask, this, true);
}
void RectMask2D::OnDisable() {
    RectTransform::SetSlot<RectMask2D>(this, &RectTransform::UISlots::rectMask, this, false);
}

}  // namespace engine
