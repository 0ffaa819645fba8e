// LayoutGroup: child collection, alignment and child placement helpers.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gathers the children a layout group arranges and supplies the arithmetic for placing them. While
// enabled, a group sits in LayoutRegistry. The horizontal input step rebuilds the child list, and
// the totals stored per axis are what the group reports as its own sizes. Placement then combines
// a start offset with an inset from the left or top edge.
void LayoutGroup::SetPadding(RectOffset p) {
    padding_ = p;
    MarkDirty();
}
void LayoutGroup::SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    MarkDirty();
}
void LayoutGroup::MarkDirty() const {
    RectTransform::MarkLayoutDirty();
}

RectTransform* LayoutGroup::rectTransform() const {
    return gameObject() ? RectTransform::Of(transform()) : nullptr;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds raw pointers, so it is rebuilt here and must not be relied on after children
    // change.
    rectChildren_.clear();
    if (!gameObject()) return;
    for (auto& ch : gameObject()->children()) {
        if (!ch->activeInHierarchy()) continue;
        auto* rt = RectTransform::Of(ch->transform());
        if (!rt || LayoutUtility::IgnoresLayout(rt)) continue;
        rectChildren_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(childAlignment_);
    // Relies on anchors being numbered in rows of three from the upper left: value 5 gives 1.0
    // across (right) and 0.5 down (middle).
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
    // Width 200, padding 10 on both sides and content 100 leave 80; centred, the start is 10 + 40
    // = 50. Content that is too large makes the surplus negative and moves the start back.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
    if (!child) return;
    float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
    if (!child) return;
    child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                         pos, size);
}

void LayoutGroup::OnEnable() {
    LayoutRegistry::Add(this);
}
void LayoutGroup::OnDisable() {
    LayoutRegistry::Remove(this);
}

}  // namespace engine
