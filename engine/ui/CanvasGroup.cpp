// CanvasGroup: combined group state and change notification.
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    // Clamping comes after the finite test, so NaN or infinity gives full opacity, while 1.5 gives
    // 1 and -1 gives 0.
    alpha_ = std::isfinite(a) ? Mathf::Clamp01(a) : 1.f;
    RectTransform::MarkChangedOn(this);
}
void CanvasGroup::SetInteractable(bool v) {
    // An unchanged value returns early, which saves walking the whole subtree for selectables.
    if (v == interactable_) return;
    interactable_ = v;
    NotifyChanged();
}
void CanvasGroup::SetBlocksRaycasts(bool v) {
    blocksRaycasts_ = v;
    RectTransform::MarkLayoutDirty();
}
void CanvasGroup::SetIgnoreParentGroups(bool v) {
    ignoreParentGroups_ = v;
    NotifyChanged();
}

// Walks from t to the top, folding in each active group: alpha 0.5 below another 0.5 gives 0.25. A
// null t, or no groups at all, gives the default state.
CanvasGroup::State CanvasGroup::Evaluate(const Transform* t) {
    State s;
    for (const GameObject* g = t ? t->gameObject() : nullptr; g; g = g->parent()) {
        bool stop = false;
        for (auto& c : g->components()) {
            auto* cg = detail::ComponentAs<CanvasGroup>(c.get());
            if (!cg || !cg->isActiveAndEnabled()) continue;
            s.alpha *= cg->alpha_;
            s.interactable = s.interactable && cg->interactable_;
            s.blocksRaycasts = s.blocksRaycasts && cg->blocksRaycasts_;
            // Only noted here, and acted on after the loop, so every group on this object still
            // counts before the walk ends.
            stop = stop || cg->ignoreParentGroups_;
        }
        if (stop) break;
    }
    return s;
}

void CanvasGroup::OnEnable() {
    RectTransform::SetSlot<CanvasGroup>(this, &RectTransform::UISlots::group, this, true);
    NotifyChanged();
}
void CanvasGroup::OnDisable() {
    RectTransform::SetSlot<CanvasGroup>(this, &RectTransform::UISlots::group, this, false);
    NotifyChanged();
}

void CanvasGroup::NotifyChanged() {
    RectTransform::MarkLayoutDirty();
    // The layout is marked dirty even for an inactive object, but its selectables are only told
    // when it is active in the hierarchy.
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    for (Selectable* s : gameObject()->GetComponentsInChildren<Selectable>()) s->OnCanvasGroupChanged();
}

}  // namespace engine
