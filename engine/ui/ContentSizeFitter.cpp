// ContentSizeFitter: own size from the layout sizes of the object.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Resizes the object's own rect, axis by axis, to the minimum or preferred size that LayoutUtility
// reports for it. The component is in LayoutRegistry only between OnEnable and OnDisable; the two
// SetLayout methods pass their axis and its mode to Fit, and a mode change marks the layout dirty.
void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    horizontal_ = m;
    RectTransform::MarkLayoutDirty();
}
void ContentSizeFitter::SetVerticalFit(FitMode m) {
    vertical_ = m;
    RectTransform::MarkLayoutDirty();
}

void ContentSizeFitter::Fit(int axis, FitMode mode) {
    RectTransform* rt = gameObject() ? RectTransform::Of(transform()) : nullptr;
    // Unconstrained leaves the rect's size on this axis untouched.
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                          : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::SetLayoutHorizontal() {
    Fit(0, horizontal_);
}
void ContentSizeFitter::SetLayoutVertical() {
    Fit(1, vertical_);
}
void ContentSizeFitter::OnEnable() {
    LayoutRegistry::Add(this);
}
void ContentSizeFitter::OnDisable() {
    LayoutRegistry::Remove(this);
}

}  // namespace engine
