// UIBaseComponent: start values of an animated UI element and its sibling order.
#include "framework/UI/Scripts/Base/UIBaseComponent.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Orvik {

// Keeps a remembered pose (position, rotation, scale, alpha) for a UI element and puts the element
// back to it on request. The UpdateStart methods read the live values into the Start fields, and
// the Reset methods write those fields back, so a reset returns to whatever was recorded last. The
// pose spans three objects: position goes through the cached rect transform, rotation and scale
// through the transform, alpha through the canvas group. A step whose object is absent is skipped.
engine::RectTransform* UIBaseComponent::RectTransform() {
    if (!_rectTransform) _rectTransform = engine::RectTransform::Of(transform());
    return _rectTransform.Get();
}

engine::CanvasGroup* UIBaseComponent::OwnCanvasGroup() const {
    return GetComponent<engine::CanvasGroup>();
}

// Static and null-tolerant, so it can serve a component of another class; without a group on that
// object nothing changes.
void UIBaseComponent::ResetCanvasGroup(engine::Component* self, bool interactable, bool blocksRaycasts) {
    auto* g = self ? self->GetComponent<engine::CanvasGroup>() : nullptr;
    if (!g) return;
    g->SetInteractable(interactable);
    g->SetBlocksRaycasts(blocksRaycasts);
}

void UIBaseComponent::ResetToStartValues() {
    // The two input flags have no Start field: a full reset turns both on, whatever they were when
    // the pose was recorded.
    ResetCanvasGroup(this, true, true);
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
}

void UIBaseComponent::ResetPosition() {
    if (auto* rt = RectTransform()) rt->SetAnchoredPosition3D(StartPosition);
}
void UIBaseComponent::ResetRotation() {
    if (transform()) transform()->SetLocalEulerAngles(StartRotation);
}
void UIBaseComponent::ResetScale() {
    if (transform()) transform()->SetLocalScale(StartScale);
}
void UIBaseComponent::ResetAlpha() {
    if (auto* g = OwnCanvasGroup()) g->SetAlpha(StartAlpha);
}

// Awake calls this once; a later call makes the current pose the new reset target, so calling it
// in the middle of an animation would record a half-way pose.
void UIBaseComponent::UpdateStartValues() {
    UpdateStartPosition();
    UpdateStartRotation();
    UpdateStartScale();
    UpdateStartAlpha();
}
void UIBaseComponent::UpdateStartPosition() {
    if (auto* rt = RectTransform()) StartPosition = rt->anchoredPosition3D();
}
void UIBaseComponent::UpdateStartRotation() {
    if (transform()) StartRotation = transform()->localEulerAngles();
}
void UIBaseComponent::UpdateStartScale() {
    if (transform()) StartScale = transform()->localScale();
}
void UIBaseComponent::UpdateStartAlpha() {
    auto* g = OwnCanvasGroup();
    // Without a canvas group the recorded alpha is 1, fully opaque.
    StartAlpha = g ? g->alpha() : 1.f;
}

bool UIBaseComponent::OnBackClick() {
    engine::Debug::Log("OnBackClick " + (gameObject() ? gameObject()->name() : std::string()));
    return true;
}

int UIBaseComponent::OrderInParent() const {
    return transform() ? transform()->GetSiblingIndex() : 0;
}
void UIBaseComponent::SetOrderInParent(int index) {
    if (transform()) transform()->SetSiblingIndex(index);
}
// Moves one step among the siblings: index 2 becomes 3. BringBackward does the reverse.
void UIBaseComponent::BringForward() {
    SetOrderInParent(OrderInParent() + 1);
}
void UIBaseComponent::BringBackward() {
    SetOrderInParent(OrderInParent() - 1);
}
void UIBaseComponent::MoveToTop() {
    if (transform()) transform()->SetAsLastSibling();
}
void UIBaseComponent::MoveToBack() {
    if (transform()) transform()->SetAsFirstSibling();
}

// An empty onShown is covered too: calling it throws std::bad_function_call, which the first
// handler logs.
void UIBaseComponent::CallShownLoggingErrors(const std::function<void()>& onShown) const {
    try {
        onShown();
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    } catch (...) {
        engine::Debug::LogError("unknown exception in OnShown of " + gameObject()->name());
    }
}

}  // namespace Orvik
