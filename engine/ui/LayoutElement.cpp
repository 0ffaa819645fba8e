// LayoutElement and LayoutUtility: size overrides and the priority rule.
#include "engine/ui/LayoutElement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Turns layout overrides on components into the sizes a layout pass reads. Changing an override,
// or enabling or disabling the element, marks the layout dirty. The readers scan an object's
// components for one axis, skip inactive elements and unset values, and let the highest priority
// win. GetSizes applies the same rule to three values in one scan, so a change to the rule belongs
// in both places.
void LayoutElement::Set(float& field, float v) {
    // NaN and infinity are stored as -1, the unset mark, so such an input hands the value back to
    // the object's other elements.
    field = std::isfinite(v) ? v : -1.f;
    RectTransform::MarkLayoutDirty();
}
void LayoutElement::SetIgnoreLayout(bool v) {
    ignoreLayout_ = v;
    RectTransform::MarkLayoutDirty();
}
void LayoutElement::SetLayoutPriority(int p) {
    layoutPriority_ = p;
    RectTransform::MarkLayoutDirty();
}
void LayoutElement::OnEnable() {
    RectTransform::MarkLayoutDirty();
}
void LayoutElement::OnDisable() {
    RectTransform::MarkLayoutDirty();
}

namespace {
template <class F>
float Property(const RectTransform* rt, float fallback, F get) {
    if (!rt || !rt->gameObject()) return fallback;
    float value = fallback;
    int best = -1 << 30;
    for (auto& c : rt->gameObject()->components()) {
        const ILayoutElement* e = detail::ComponentAs<ILayoutElement>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        float v = get(*e);
        // The negated test also rejects NaN, which a plain v < 0 would let through. It comes
        // before the priority check, so a high-priority element that leaves this value unset does
        // not block a lower one.
        if (!(v >= 0)) continue;
        int p = e->layoutPriority();
        // Offers of 50 at priority 0, then 30 and 40 at priority 1, give 40: priority beats size,
        // and size only settles ties.
        if (p > best) {
            best = p;
            value = v;
        } else if (p == best && v > value) {
            value = v;
        }
    }
    return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
    return Property(rt, 0.f,
                    [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}
float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
    float pref = Property(rt, 0.f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.preferredWidth() : e.preferredHeight();
    });
    // The minimum may come from a different component than the preferred size. A minimum of 80
    // next to a preferred 50 gives 80.
    return std::max(pref, GetMinSize(rt, axis));
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return Property(rt, 0.f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    });
}
void LayoutUtility::GetSizes(const RectTransform* rt, int axis, float& min, float& preferred,
                             float& flexible) {
    min = preferred = flexible = 0;
    if (!rt || !rt->gameObject()) return;
    // Each value by the rule of Property: the highest priority that sets it, the largest on a tie.
    struct Pick {
        float value = 0;
        int best = -1 << 30;
        void Offer(float v, int p) {
            if (!(v >= 0)) return;
            if (p > best) {
                best = p;
                value = v;
            } else if (p == best && v > value) {
                value = v;
            }
        }
    } mins, prefs, flexes;
    for (auto& c : rt->gameObject()->components()) {
        const ILayoutElement* e = detail::ComponentAs<ILayoutElement>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        const int p = e->layoutPriority();
        mins.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
        prefs.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
        flexes.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
    }
    min = mins.value;
    preferred = std::max(prefs.value, mins.value);
    flexible = flexes.value;
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    // Without a rect or an object the answer is true, so callers that collect children leave it
    // out.
    if (!rt || !rt->gameObject()) return true;
    for (auto& c : rt->gameObject()->components())
        if (const ILayoutIgnorer* i = detail::ComponentAs<ILayoutIgnorer>(c.get());
            i && c->isActiveAndEnabled() && i->ignoreLayout())
            return true;
    return false;
}

}  // namespace engine
