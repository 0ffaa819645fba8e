// Selectable: pointer state, interactability and the colour / sprite transitions.
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
// Tracks pointer, selection and interactability flags, reduces them to one state and shows that
// state on a target graphic. Event handlers only set a flag and then re-evaluate; ComputeState
// picks the state, and DoStateTransition applies its tint or sprite. Setters that alter the look
// force a transition even when the state stays the same. Enabled objects are also kept in one
// shared list of raw pointers, joined in OnEnable and left in OnDisable or the destructor.
std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> list;
    return list;
}
}  // namespace

// The list doesn't own its entries, so none may outlive its object. Removing one that OnDisable
// already took out changes nothing.
Selectable::~Selectable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// This is the live list, not a copy: enabling or disabling a selectable during a loop over it can
// invalidate the iterators.
const std::vector<Selectable*>& Selectable::allSelectablesArray() {
    return Registry();
}

void Selectable::SetInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) {
        // Gives up the selection after the flag is cleared, so an evaluation caused by the
        // deselection already yields Disabled.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::Evaluate(gameObject() ? transform() : nullptr).interactable;
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    // Forced because the state is the same but its look isn't; without it the evaluation would
    // return early and keep the old look.
    EvaluateAndTransitionToSelectionState(true, true);
}
void Selectable::SetColors(const ColorBlock& c) {
    colors_ = c;
    EvaluateAndTransitionToSelectionState(true, true);
}
void Selectable::SetSpriteState(const SpriteState& s) {
    spriteState_ = s;
    EvaluateAndTransitionToSelectionState(true, true);
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    // A nonzero id means a graphic was assigned but no longer resolves. That gives null; only a
    // reference that was never set falls back to the object's own Graphic.
    return targetGraphic_.InstanceId() ? nullptr : GetComponent<Graphic>();
}
void Selectable::SetTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    EvaluateAndTransitionToSelectionState(true, true);
}
Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic());
}

bool Selectable::IsPressed() const {
    return isActiveAndEnabled() && IsInteractable() && isPointerDown_;
}
bool Selectable::IsHighlighted() const {
    return isActiveAndEnabled() && IsInteractable() && isPointerInside_ && !isPointerDown_ && !hasSelection_;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::current();
    if (!es || !gameObject()) return;
    es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button() != PointerButton::Left) return;
    // Recorded even when not interactable, since ComputeState ranks Disabled above Pressed.
    // Setting it before Select means an evaluation during selection already finds Pressed.
    isPointerDown_ = true;
    if (IsInteractable()) Select();
    EvaluateAndTransitionToSelectionState();
}
void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button() != PointerButton::Left) return;
    isPointerDown_ = false;
    EvaluateAndTransitionToSelectionState();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
    EvaluateAndTransitionToSelectionState();
}
void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
    EvaluateAndTransitionToSelectionState();
}
void Selectable::OnSelect(PointerEventData*) {
    hasSelection_ = true;
    EvaluateAndTransitionToSelectionState();
}
void Selectable::OnDeselect(PointerEventData*) {
    hasSelection_ = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {}

void Selectable::OnEnable() {
    auto& r = Registry();
    // The search keeps an object from being listed twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    // OnDisable cleared the flag, so it is restored if the event system still has this object
    // selected.
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        hasSelection_ = true;
    // Forced because state_ may already equal the computed state, for example Normal, while the
    // graphic doesn't show it yet.
    EvaluateAndTransitionToSelectionState(true, true);
}

void Selectable::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    InstantClearState();
}

void Selectable::OnCanvasGroupChanged() {
    EvaluateAndTransitionToSelectionState();
}

// The order of the tests is the priority. A left press on an interactable control that selects it
// shows Pressed; after release it shows Selected, not Highlighted, even with the pointer still
// inside.
Selectable::SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant, bool force) {
    // While inactive only the flags change; OnEnable brings the look up to date.
    if (!isActiveAndEnabled()) return;
    SelectionState s = ComputeState();
    if (s == state_ && !force) return;
    state_ = s;
    DoStateTransition(s, instant);
}

// Calls DoStateTransition directly because the evaluation refuses to run on a disabled component.
// The normal look is thus restored when only the component is disabled and its object stays
// active.
void Selectable::InstantClearState() {
    isPointerInside_ = false;
    isPointerDown_ = false;
    hasSelection_ = false;
    state_ = SelectionState::Normal;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    Color tint;
    std::shared_ptr<Sprite> sprite;
    switch (state) {
        case SelectionState::Normal:
            // The sprite stays null here, which clears the override left by another state.
            tint = colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            sprite = spriteState_.highlightedSprite;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            sprite = spriteState_.pressedSprite;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            sprite = spriteState_.selectedSprite;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            sprite = spriteState_.disabledSprite;
            break;
    }
    Graphic* g = targetGraphic();
    if (!g) return;
    switch (transition_) {
        case Transition::ColorTint: {
            float m = colors_.colorMultiplier;
            // The multiplier scales alpha too: at 0.5, a pressed colour of 0.78 with alpha 1
            // becomes 0.39 with alpha 0.5.
            Color c{tint.r * m, tint.g * m, tint.b * m, tint.a * m};
            g->CrossFadeColor(c, instant ? 0.f : colors_.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap:
            if (Image* img = image()) img->SetOverrideSprite(sprite);
            break;
        case Transition::None:
        case Transition::Animation:
            break;
    }
}

}  // namespace engine
