// UIContainer: enabling, disabling and resetting a popup or view part.
#include "framework/UI/Scripts/UIPopup/UIContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/Utils/RectTransformExtension.h"

namespace Orvik {

// Switches one part of a popup or view on and off and restores its recorded pose. Init looks up
// the components and stores the current position, rotation, scale and alpha; ResetToStartValues
// later puts them back, for instance after an animation has moved the part. Init must therefore
// run while the part is in its resting pose. Until then the start values are the header's
// defaults: zero position and rotation, scale and alpha one.
void UIContainer::Enable() {
    auto* rt = RectTransform.Get();
    if (!Enabled || !rt) return;
    rt->gameObject()->SetActive(true);
    if (auto* c = Canvas.Get()) c->SetEnabled(true);
    if (auto* r = GraphicRaycaster.Get()) r->SetEnabled(true);
}

// Works whatever Enabled says, unlike Enable, so a switched-off part can still be put away.
void UIContainer::Disable() {
    auto* rt = RectTransform.Get();
    if (!rt) return;
    if (DisableGameObject) rt->gameObject()->SetActive(false);
    if (DisableCanvas) {
        if (auto* c = Canvas.Get()) c->SetEnabled(false);
        // Counts only together with DisableCanvas: with that flag false, the raycaster keeps its
        // state even when this one is true.
        if (DisableGraphicRaycaster) {
            if (auto* r = GraphicRaycaster.Get()) r->SetEnabled(false);
        }
    }
}

void UIContainer::Init() {
    auto* rt = RectTransform.Get();
    if (!rt) return;
    Canvas = rt->GetComponent<engine::Canvas>();
    GraphicRaycaster = rt->GetComponent<engine::GraphicRaycaster>();
    CanvasGroup = rt->GetComponent<engine::CanvasGroup>();
    if (Enabled) {
        // Hides an enabled part through its canvas and raycaster alone; the object stays active,
        // whatever the Disable flags say.
        UpdateStartValues();
        if (auto* c = Canvas.Get(); c && c->enabled()) c->SetEnabled(false);
        if (auto* r = GraphicRaycaster.Get(); r && r->enabled()) r->SetEnabled(false);
    } else {
        Disable();
    }
}

void UIContainer::ResetToStartValues() {
    if (!RectTransform) return;
    // Looks the group up afresh instead of using the stored reference, so this works before Init
    // too. Input is switched back on along with the pose.
    if (auto* g = RectTransform->GetComponent<engine::CanvasGroup>()) {
        g->SetInteractable(true);
        g->SetBlocksRaycasts(true);
    }
    ResetPosition();
    ResetRotation();
    ResetScale();
    ResetAlpha();
}

void UIContainer::ResetPosition() {
    if (auto* rt = RectTransform.Get()) rt->SetAnchoredPosition3D(StartPosition);
}
void UIContainer::ResetRotation() {
    if (auto* rt = RectTransform.Get()) rt->SetLocalEulerAngles(StartRotation);
}
void UIContainer::ResetScale() {
    if (auto* rt = RectTransform.Get()) rt->SetLocalScale(StartScale);
}
void UIContainer::ResetAlpha() {
    auto* rt = RectTransform.Get();
    if (!rt) return;
    if (auto* g = rt->GetComponent<engine::CanvasGroup>()) g->SetAlpha(StartAlpha);
}

void UIContainer::UpdateStartValues() {
    UpdateStartPosition();
    UpdateStartRotation();
    UpdateStartScale();
    UpdateStartAlpha();
}
void UIContainer::UpdateStartPosition() {
    if (auto* rt = RectTransform.Get()) StartPosition = rt->anchoredPosition3D();
}
void UIContainer::UpdateStartRotation() {
    if (auto* rt = RectTransform.Get()) StartRotation = rt->localEulerAngles();
}
void UIContainer::UpdateStartScale() {
    if (auto* rt = RectTransform.Get()) StartScale = rt->localScale();
}
void UIContainer::UpdateStartAlpha() {
    auto* rt = RectTransform.Get();
    if (!rt) return;
    auto* g = rt->GetComponent<engine::CanvasGroup>();
    // A part without a group counts as fully opaque.
    StartAlpha = g ? g->alpha() : 1.f;
}

void UIContainer::Reset() {
    DisableCanvas = DEFAULT_DISABLE_CANVAS;
    DisableGameObject = DEFAULT_DISABLE_GAME_OBJECT;
    DisableGraphicRaycaster = DEFAULT_DISABLE_GRAPHIC_RAYCASTER;
    Enabled = DEFAULT_ENABLED;
}

void UIContainer::FullScreen(bool resetScaleToOne) {
    if (auto* rt = RectTransform.Get()) RectTransformExtensions::FullScreen(rt, resetScaleToOne);
}

}  // namespace Orvik
