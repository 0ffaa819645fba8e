// RectTransformExtensions: size, anchor, pivot and position operations on UI rectangle transforms.
#include "framework/UI/Scripts/Utils/RectTransformExtension.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Orvik {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// Works directly on the transform passed in and keeps no state of its own. Size reads go through
// GetSize, and the corner setters combine that size with the pivot to turn a wanted corner into a
// pivot position. FullScreen and Center are built from the small anchor, pivot and size setters
// further up, so a change to one of those changes the composed layouts too.
Vector2 RectTransformExtensions::GetSize(const RectTransform* t) {
    return t ? t->rect().size() : Vector2{};
}
float RectTransformExtensions::GetWidth(const RectTransform* t) {
    return GetSize(t).x;
}
float RectTransformExtensions::GetHeight(const RectTransform* t) {
    return GetSize(t).y;
}

RectTransform* RectTransformExtensions::AsRectTransform(engine::Transform* t) {
    return RectTransform::Of(t);
}
RectTransform* RectTransformExtensions::AsRectTransform(const engine::GameObject* go) {
    return go ? RectTransform::Of(go->transform()) : nullptr;
}

// Splits the size change between the two offsets in proportion to the pivot. Growing a width from
// 100 to 140 with pivot x 0.25 moves the left edge by -10 and the right edge by +30, so the pivot
// still lies a quarter of the way across.
void RectTransformExtensions::SetSize(RectTransform* t, Vector2 newSize) {
    if (!t) return;
    Vector2 old = t->rect().size(), pivot = t->pivot();
    Vector2 d = newSize - old;
    t->SetOffsetMin(t->offsetMin() - Vector2{d.x * pivot.x, d.y * pivot.y});
    t->SetOffsetMax(t->offsetMax() + Vector2{d.x * (1 - pivot.x), d.y * (1 - pivot.y)});
}
// Passes the current height back in, which makes the vertical change zero and leaves those edges
// alone.
void RectTransformExtensions::SetWidth(RectTransform* t, float w) {
    SetSize(t, {w, GetHeight(t)});
}
void RectTransformExtensions::SetHeight(RectTransform* t, float h) {
    SetSize(t, {GetWidth(t), h});
}

void RectTransformExtensions::SetDefaultScale(engine::Transform* t) {
    if (t) t->SetLocalScale({0, 0, 0});
}
void RectTransformExtensions::ResetLocalScaleToOne(engine::Transform* t) {
    if (t) t->SetLocalScale({1, 1, 1});
}
// Both anchors land on one point, so the element no longer stretches with its parent.
void RectTransformExtensions::SetPivotAndAnchors(RectTransform* t, Vector2 v) {
    if (!t) return;
    t->SetPivot(v);
    t->SetAnchorMin(v);
    t->SetAnchorMax(v);
}
// The local position is where the pivot sits, so no size term is needed; z is carried over, as in
// the corner setters.
void RectTransformExtensions::SetPositionOfPivot(RectTransform* t, Vector2 p) {
    if (t) t->SetLocalPosition({p.x, p.y, t->localPosition().z});
}
// The pivot lies pivot * size to the right of and above this corner. For corner (10, 20), size 200
// x 100 and pivot (0.5, 0.5), the local position becomes (110, 70). The size comes from the
// rectangle alone, with no local scale applied.
void RectTransformExtensions::SetLeftBottomPosition(RectTransform* t, Vector2 p) {
    if (!t) return;
    Vector2 s = GetSize(t), pv = t->pivot();
    t->SetLocalPosition({p.x + pv.x * s.x, p.y + pv.y * s.y, t->localPosition().z});
}
// The pivot is below the top edge by the remaining share, 1 - pivot y, hence the subtraction:
// corner y 20, height 100 and pivot y 0.25 give 20 - 75 = -55.
void RectTransformExtensions::SetLeftTopPosition(RectTransform* t, Vector2 p) {
    if (!t) return;
    Vector2 s = GetSize(t), pv = t->pivot();
    t->SetLocalPosition({p.x + pv.x * s.x, p.y - (1 - pv.y) * s.y, t->localPosition().z});
}
// Mirrors the left-hand case on x: corner x 10, width 200 and pivot x 0.25 give 10 - 150 = -140.
void RectTransformExtensions::SetRightBottomPosition(RectTransform* t, Vector2 p) {
    if (!t) return;
    Vector2 s = GetSize(t), pv = t->pivot();
    t->SetLocalPosition({p.x - (1 - pv.x) * s.x, p.y + pv.y * s.y, t->localPosition().z});
}
void RectTransformExtensions::SetRightTopPosition(RectTransform* t, Vector2 p) {
    if (!t) return;
    Vector2 s = GetSize(t), pv = t->pivot();
    t->SetLocalPosition({p.x - (1 - pv.x) * s.x, p.y - (1 - pv.y) * s.y, t->localPosition().z});
}
// Anchors and pivot go first because size delta and anchored position are measured against them.
// Rotation and parent are left as they are on the target.
void RectTransformExtensions::Copy(RectTransform* target, const RectTransform* from) {
    if (!target || !from) return;
    target->SetLocalScale(from->localScale());
    target->SetAnchorMin(from->anchorMin());
    target->SetAnchorMax(from->anchorMax());
    target->SetPivot(from->pivot());
    target->SetSizeDelta(from->sizeDelta());
    target->SetAnchoredPosition3D(from->anchoredPosition3D());
}
void RectTransformExtensions::AnchorMinToZero(RectTransform* t) {
    if (t) t->SetAnchorMin({0, 0});
}
void RectTransformExtensions::AnchorMaxToOne(RectTransform* t) {
    if (t) t->SetAnchorMax({1, 1});
}
void RectTransformExtensions::AnchorMinToCenter(RectTransform* t) {
    if (t) t->SetAnchorMin({0.5f, 0.5f});
}
void RectTransformExtensions::AnchorMaxToCenter(RectTransform* t) {
    if (t) t->SetAnchorMax({0.5f, 0.5f});
}
void RectTransformExtensions::CenterPivot(RectTransform* t) {
    if (t) t->SetPivot({0.5f, 0.5f});
}
void RectTransformExtensions::SizeDeltaToZero(RectTransform* t) {
    if (t) t->SetSizeDelta({0, 0});
}
void RectTransformExtensions::ResetAnchoredPosition3D(RectTransform* t) {
    if (t) t->SetAnchoredPosition3D({0, 0, 0});
}
void RectTransformExtensions::ResetLocalPosition(RectTransform* t) {
    if (t) t->SetLocalPosition({0, 0, 0});
}
// With the anchors on opposite corners of the parent, the size delta is the difference from the
// parent's size, so zero means equally large: 800 x 600 inside an 800 x 600 parent.
void RectTransformExtensions::FullScreen(RectTransform* t, bool resetScaleToOne) {
    if (!t) return;
    if (resetScaleToOne) ResetLocalScaleToOne(t);
    AnchorMinToZero(t);
    AnchorMaxToOne(t);
    CenterPivot(t);
    SizeDeltaToZero(t);
    ResetAnchoredPosition3D(t);
    ResetLocalPosition(t);
}
// With both anchors on one point, the size delta is the size itself, so zero collapses the box
// instead of filling the parent.
void RectTransformExtensions::Center(RectTransform* t, bool resetScaleToOne) {
    if (!t) return;
    if (resetScaleToOne) ResetLocalScaleToOne(t);
    AnchorMinToCenter(t);
    AnchorMaxToCenter(t);
    CenterPivot(t);
    SizeDeltaToZero(t);
}

}  // namespace Orvik
