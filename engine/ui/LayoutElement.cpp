// LayoutElement and LayoutUtility: size overrides and the priority rule.
#include "engine/ui/LayoutElement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutElement::Set(float& field, float v) {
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
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!e || !c->isActiveAndEnabled()) continue;
        float v = get(*e);
        if (!(v >= 0)) continue;
        int p = e->layoutPriority();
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
    return std::max(pref, GetMinSize(rt, axis));
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
    return Property(rt, 0.f, [axis](const ILayoutElement& e) {
        return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    });
}
bool LayoutUtility::IgnoresLayout(const RectTransform* rt) {
    if (!rt || !rt->gameObject()) return true;
    for (auto& c : rt->gameObject()->components())
        if (auto* i = dynamic_cast<const ILayoutIgnorer*>(c.get());
            i && c->isActiveAndEnabled() && i->ignoreLayout())
            return true;
    return false;
}

}  // namespace engine
