// ScrollRect: dragging, wheel, inertia, elasticity and normalized positions.
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Moves a content rect behind a viewport in answer to drags, the wheel, scrollbars and leftover
// velocity. Bounds are compared in the viewport's local space, and CalculateOffset gives the
// correction that makes the content cover the view again. Input handlers move the content at once;
// LateUpdate then applies spring or inertia, or measures velocity during a drag, and finally
// reports changes to scrollbars and listeners. That report also stores the position from which the
// next frame's drag velocity is measured, so it has to come last.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result grows ever more slowly and stays below the view size: in a view of 100, a pull of
    // 100 gives about 35.5 and one of 200 about 52.4.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.f : 1.f);
}

// A critically damped spring step; e approximates exp(-x), which keeps it stable for long frames.
// From 0 to 10 at rest, with smoothTime 0.1 and dt 0.016, x is 0.32, e about 0.726, and the result
// about 0.41 with a velocity of about 46.5.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target from the side it started on; it then lands
    // exactly there with no velocity, so it cannot oscillate.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}

float& Comp(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

RectTransform* ScrollRect::content() const {
    return content_.Get();
}
void ScrollRect::SetContent(RectTransform* rt) {
    content_ = rt;
}
// Without a viewport of its own, the scroll rect's object serves as the view.
RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return gameObject() ? RectTransform::Of(transform()) : nullptr;
}
void ScrollRect::SetViewport(RectTransform* rt) {
    viewport_ = rt;
}

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

// The box around the content's four corners in viewport space, so rotation and scale count. It is
// never smaller than the view, which the callers rely on.
Rect ScrollRect::contentBounds() const {
    RectTransform* c = content_.Get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    std::array<Vector3, 4> wc;
    if (c->parent() == v) {
        // The usual case, content right under the viewport: its own map is all there is.
        c->RefreshFromParentRect(v->rect(), false);
        wc = c->GetLocalCorners();
        c->TransformPointsToParent(wc);
    } else {
        wc = c->GetWorldCorners();
        // The viewport's placement is derived from its ancestors, so it is refreshed before world
        // points are mapped into it.
        v->RefreshChain();
        v->InverseTransformPoints(wc);
    }
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (auto& l : wc) {
        x0 = std::min(x0, l.x);
        x1 = std::max(x1, l.x);
        y0 = std::min(y0, l.y);
        y1 = std::max(y1, l.y);
    }
    Rect b{x0, y0, x1 - x0, y1 - y0};
    Rect view = v->rect();
    Vector2 pivot = c->pivot();
    // Content smaller than the view is padded to the view's size, shared out by the pivot. With
    // height 60, view 100 and pivot y 1, all 40 go below, so the content rests against the top.
    if (b.width < view.width) {
        b.x -= (view.width - b.width) * pivot.x;
        b.width = view.width;
    }
    if (b.height < view.height) {
        b.y -= (view.height - b.height) * pivot.y;
        b.height = view.height;
    }
    return b;
}

// Returns what to add, after moving by delta, to close a gap between content and view edge; 0 on
// an axis that is covered or disabled. With a view from 0 to 100 and content from 10 to 210, x is
// -10.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Rect c = contentBounds(), v = viewBounds();
    Vector2 mn{c.xMin() + delta.x, c.yMin() + delta.y}, mx{c.xMax() + delta.x, c.yMax() + delta.y};
    if (horizontal_) {
        if (mn.x > v.xMin())
            offset.x = v.xMin() - mn.x;
        else if (mx.x < v.xMax())
            offset.x = v.xMax() - mx.x;
    }
    if (vertical_) {
        if (mx.y < v.yMax())
            offset.y = v.yMax() - mx.y;
        else if (mn.y > v.yMin())
            offset.y = v.yMin() - mn.y;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content_.Get();
    if (!c) return;
    Vector2 cur = c->anchoredPosition();
    // A disabled axis keeps its current value, whatever the caller worked out for it.
    if (!horizontal_) p.x = cur.x;
    if (!vertical_) p.y = cur.y;
    if (p != cur) c->SetAnchoredPosition(p);
}

// Measured in the viewport's space rather than the content's, because the content moves under the
// pointer during a drag.
bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& out) const {
    RectTransform* v = viewport();
    if (!v) return false;
    Canvas* canvas = v->GetCanvas();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        v, e.position(), canvas ? canvas->eventCamera() : nullptr, out);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button() != PointerButton::Left) return;
    // Pressing stops a coasting list even if no drag follows.
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button() != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    if (!LocalCursor(e, pointerStartLocal_)) return;
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button() != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!LocalCursor(e, local)) return;
    // Worked out from the drag's start, not from the last event, so distance lost to clamping
    // comes back when the pointer returns.
    Vector2 position = contentStart_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        Rect v = viewBounds();
        // The offset has already put the content back at its edge; this gives part of the pull
        // back. Dragged 100 too far in a view of 100, offset is -100 and the content ends about
        // 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button() != PointerButton::Left) return;
    // The velocity is kept, so LateUpdate can let the content coast on.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    Vector2 delta = e.scrollDelta();
    // Wheel up (positive) moves the content down, showing what is above.
    delta.y = -delta.y;
    // With a single axis enabled, the larger of the two wheel deltas drives it, so a vertical
    // wheel also scrolls a horizontal list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may pass its edge here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    scrolling_ = true;
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    // Unscaled time keeps scrolling alive while game time is paused or slowed.
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& vel = Comp(velocity_, axis);
            if (movementType_ == MovementType::Elastic && Comp(offset, axis) != 0) {
                // A frame with wheel input uses three times the smoothing time, so the spring
                // resists the wheel less.
                float smooth = elasticity_ * (scrolling_ ? 3 : 1);
                float cur = Comp(position, axis);
                Comp(position, axis) = SmoothDamp(cur, cur + Comp(offset, axis), vel, smooth, dt);
                if (std::fabs(vel) < 1) vel = 0;
            } else if (inertia_) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: 0.25 leaves half after 0.5 seconds.
                vel *= std::pow(decelerationRate_, dt);
                if (std::fabs(vel) < 1) vel = 0;
                Comp(position, axis) += vel * dt;
            } else {
                vel = 0;
            }
        }
        if (movementType_ == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        Vector2 v = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends towards the measured speed to even out jitter: a frame of 0.02 seconds takes 20%
        // of it, one of 0.1 or longer takes it whole.
        velocity_ = Vector2::LerpUnclamped(velocity_, v, std::min(1.f, dt * 10));
    }
    scrolling_ = false;
    NotifyIfChanged();
}

void ScrollRect::NotifyIfChanged() {
    RectTransform* c = content_.Get();
    if (!c) return;
    Rect cb = contentBounds(), vb = viewBounds();
    Vector2 p = c->anchoredPosition();
    bool changed = !havePrev_ || p != prevPosition_ || !(cb == prevContent_) || !(vb == prevView_);
    // Stored before listeners run, so a move made by a listener is noticed on the next call.
    prevPosition_ = p;
    prevContent_ = cb;
    prevView_ = vb;
    havePrev_ = true;
    if (changed) {
        UpdateScrollbars();
        onValueChanged_.Invoke(normalizedPosition());
    }
}

float ScrollRect::horizontalNormalizedPosition() const {
    Rect c = contentBounds(), v = viewBounds();
    // Avoids dividing by a hidden width of about zero. Otherwise 0 is the left end and 1 the
    // right: content from -50 to 250 in a view from 0 to 100 gives 50 / 200 = 0.25.
    if (c.width <= v.width + 1e-4f) return v.xMin() > c.xMin() ? 1.f : 0.f;
    return (v.xMin() - c.xMin()) / (c.width - v.width);
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect c = contentBounds(), v = viewBounds();
    if (c.height <= v.height + 1e-4f) return v.yMin() > c.yMin() ? 1.f : 0.f;
    return (v.yMin() - c.yMin()) / (c.height - v.height);
}

// The inverse of the normalized getters: for 0.25 with 200 hidden and the view starting at 0, the
// content's minimum must be at -50. Values outside 0 to 1 are not clamped, non-finite ones are
// ignored, and velocity is cleared on both axes.
void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content_.Get();
    if (!c || !std::isfinite(value)) return;
    Rect cb = contentBounds(), vb = viewBounds();
    float hidden = axis == 0 ? cb.width - vb.width : cb.height - vb.height;
    float contentMin = (axis == 0 ? vb.xMin() : vb.yMin()) - value * hidden;
    float shift = contentMin - (axis == 0 ? cb.xMin() : cb.yMin());
    Vector2 p = c->anchoredPosition();
    Comp(p, axis) += shift;
    if (std::fabs(shift) > 1e-4f) c->SetAnchoredPosition(p);
    velocity_ = {};
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalized(v, 0);
}
void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalized(v, 1);
}

Scrollbar* ScrollRect::horizontalScrollbar() const {
    return bars_[0].Get();
}
Scrollbar* ScrollRect::verticalScrollbar() const {
    return bars_[1].Get();
}
void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
    LinkBar(0, bar);
}
void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
    LinkBar(1, bar);
}

void ScrollRect::LinkBar(int axis, Scrollbar* bar) {
    // The old bar must be unsubscribed before it is replaced, or it would go on moving this
    // content. A null bar just unlinks.
    if (Scrollbar* old = bars_[axis].Get(); old && *barSubs_[axis])
        old->onValueChanged().Unsubscribe(*barSubs_[axis]);
    *barSubs_[axis] = {};
    bars_[axis] = bar;
    if (!bar) return;
    Ref<ScrollRect> self(this);
    *barSubs_[axis] = bar->onValueChanged().Subscribe([self, axis](float v) {
        if (self) self->SetNormalized(v, axis);
    });
    UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
    if (!content_) return;
    Rect c = contentBounds(), v = viewBounds();
    if (Scrollbar* h = bars_[0].Get()) {
        h->SetSize(c.width > 0 ? Mathf::Clamp01(v.width / c.width) : 1.f);
        // Set without notifying, because the bar's event leads to SetNormalized, which would clear
        // the velocity and end any coasting.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* b = bars_[1].Get()) {
        b->SetSize(c.height > 0 ? Mathf::Clamp01(v.height / c.height) : 1.f);
        b->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate report to scrollbars and listeners even if nothing moved.
    havePrev_ = false;
    // Links bars that are referenced but not subscribed; the check keeps a bar that is already
    // linked from being linked again.
    for (int axis = 0; axis < 2; ++axis)
        if (Scrollbar* b = bars_[axis].Get(); b && !*barSubs_[axis]) LinkBar(axis, b);
}
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
