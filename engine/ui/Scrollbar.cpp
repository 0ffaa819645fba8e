// Scrollbar: value, steps, handle anchors and dragging.
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Turns a position from 0 to 1 into handle anchors along a track, and a pointer drag back into
// that position. Each value change goes through Set, which cleans and snaps the number, moves the
// handle and then optionally notifies listeners. A drag runs the other way: OnBeginDrag records
// where the handle was grabbed, and OnDrag subtracts that offset and hands the result to SetValue.
void Scrollbar::SetValue(float v) {
    Set(v, true);
}
void Scrollbar::SetValueWithoutNotify(float v) {
    Set(v, false);
}

// NaN and infinities become 0 before clamping. With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
void Scrollbar::Set(float v, bool notify) {
    v = std::isfinite(v) ? Mathf::Clamp01(v) : 0.f;
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    // Compared after snapping, so dragging within one step raises no event, and a listener writing
    // back the same value doesn't recurse.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size_ = std::isfinite(s) ? Mathf::Clamp01(s) : 0.f;
    UpdateVisuals();
}
void Scrollbar::SetNumberOfSteps(int n) {
    steps_ = n < 0 ? 0 : n;
    Set(value_, true);
    UpdateVisuals();
}
void Scrollbar::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
RectTransform* Scrollbar::handleRect() const {
    return handleRect_.Get();
}
void Scrollbar::SetHandleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

// Only the anchors along the axis change. With value 0.25 and size 0.2 the handle starts at 0.25 *
// 0.8 = 0.2, or at 1 - 0.2 - 0.2 = 0.6 when reversed.
void Scrollbar::UpdateVisuals() {
    RectTransform* h = handleRect_.Get();
    if (!h) return;
    float v = value_;
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    float start = v * (1 - size_);
    if (Reversed()) start = 1 - start - size_;
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    (Axis() == 0 ? mn.x : mn.y) = start;
    (Axis() == 0 ? mx.x : mx.y) = start + size_;
    h->SetAnchorMin(mn);
    h->SetAnchorMax(mx);
}

bool Scrollbar::Local(const PointerEventData& e, RectTransform* rt, Vector2& out) const {
    if (!rt) return false;
    Canvas* c = rt->GetCanvas();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position(),
                                                                    c ? c->eventCamera() : nullptr, out);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) {
    e.SetUseDragThreshold(false);
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
    // Stays 0 when the press missed the handle, so the handle's centre then goes to the pointer.
    grabOffset_ = 0;
    RectTransform* h = handleRect_.Get();
    Vector2 local;
    if (h &&
        RectTransformUtility::RectangleContainsScreenPoint(
            h, e.pressPosition(), h->GetCanvas() ? h->GetCanvas()->eventCamera() : nullptr) &&
        Local(e, h, local)) {
        Rect r = h->rect();
        grabOffset_ = Axis() == 0 ? local.x - r.center().x : local.y - r.center().y;
    }
}

void Scrollbar::OnDrag(PointerEventData& e) {
    if (e.button() != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    RectTransform* h = handleRect_.Get();
    RectTransform* track = h ? h->parentRect() : nullptr;
    Vector2 local;
    if (!track || !Local(e, track, local)) return;
    Rect r = track->rect();
    float length = Axis() == 0 ? r.width : r.height;
    float handle = length * size_;
    float free = length - handle;
    // A handle as long as its track has nowhere to go, and the division below needs a positive
    // range.
    if (free <= 0) return;
    // On a 200 unit track with size 0.2, the handle is 40 and the free range 160; a pointer 100
    // from the start with no grab offset gives (100 - 20) / 160 = 0.5.
    float pos = (Axis() == 0 ? local.x - r.xMin() : local.y - r.yMin()) - grabOffset_ - handle / 2;
    float t = Mathf::Clamp01(pos / free);
    SetValue(Reversed() ? 1 - t : t);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
