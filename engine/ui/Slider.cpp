// Slider: value rules, visuals and pointer dragging.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

// Keeps a number within two limits and mirrors it in the anchors of a fill and a handle. Value
// changes end in Set, which applies the limits and rounding, refreshes the visuals and then
// notifies if asked. Pointer input is turned into a fraction of the drag area by UpdateDrag and
// enters through SetNormalizedValue, so it obeys the same rules as a value set by code.
void Slider::SetMinValue(float v) {
    if (!std::isfinite(v)) return;
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v)) return;
    maxValue_ = v;
    Set(value_, true);
    // Needed even if Set returned early: a value of 5 sits at 0.5 in 0..10 but at 0.25 once the
    // maximum is 20.
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    // Equal limits would otherwise lead to a division by zero.
    if (std::fabs(maxValue_ - minValue_) < 1e-12f) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}
// In 10..20, 0.25 gives 12.5, which whole numbers round to 13.
void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(v)));
}

void Slider::Set(float v, bool notify) {
    // The limits may be given in descending order, so they are sorted for the clamp; minValue_
    // still marks the normalized 0.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    if (!std::isfinite(v)) v = minValue_;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    // Tested after rounding, so going from 2.2 to 2.4 with whole numbers raises no event.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
RectTransform* Slider::fillRect() const {
    return fillRect_.Get();
}
void Slider::SetFillRect(RectTransform* rt) {
    fillRect_ = rt;
    UpdateVisuals();
}
RectTransform* Slider::handleRect() const {
    return handleRect_.Get();
}
void Slider::SetHandleRect(RectTransform* rt) {
    handleRect_ = rt;
    UpdateVisuals();
}

// For a normalized value of 0.25 the fill spans 0..0.25 and the handle sits at 0.25; reversed,
// they are 0.75..1 and 0.75. Anchors on the other axis keep their values.
void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = Axis();
    auto set = [a](Vector2 v, float x) {
        (a == 0 ? v.x : v.y) = x;
        return v;
    };
    if (RectTransform* f = fillRect_.Get()) {
        Vector2 mn = f->anchorMin(), mx = f->anchorMax();
        if (Reversed()) {
            mn = set(mn, 1 - n);
            mx = set(mx, 1);
        } else {
            mn = set(mn, 0);
            mx = set(mx, n);
        }
        f->SetAnchorMin(mn);
        f->SetAnchorMax(mx);
    }
    if (RectTransform* h = handleRect_.Get()) {
        float p = Reversed() ? 1 - n : n;
        h->SetAnchorMin(set(h->anchorMin(), p));
        h->SetAnchorMax(set(h->anchorMax(), p));
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = nullptr;
    // The handle's anchors are fractions of its parent, so measuring the pointer there puts the
    // handle under it.
    if (RectTransform* h = handleRect_.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect_.Get()) area = f->parentRect();
    if (!area) area = RectTransform::Of(transform());
    if (!area) return;
    Canvas* c = area->GetCanvas();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position(),
                                                                  c ? c->eventCamera() : nullptr, local))
        return;
    Rect r = area->rect();
    float size = Axis() == 0 ? r.width : r.height;
    if (size <= 0) return;
    float t = Axis() == 0 ? (local.x - r.xMin()) / size : (local.y - r.yMin()) / size;
    t = Mathf::Clamp01(t);
    // Mirrors UpdateVisuals: 50 units into a 200 unit area is 0.25, or 0.75 when reversed.
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // Checked before the base call, so a slider that can't be used records no press.
    if (e.button() != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    Selectable::OnPointerDown(e);
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    // Checked again on each move, so a slider disabled in mid-drag stops following.
    if (e.button() != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.SetUseDragThreshold(false);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace engine
