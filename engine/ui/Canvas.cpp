// Canvas: registry of enabled canvases, modes and the camera link.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace {
// A function-local static is built on first use, so registration does not depend on static
// initialisation order. The list holds raw, non-owning pointers, so a canvas must leave it before
// its memory goes.
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}
uint64_t& Serial() {
    static uint64_t s = 0;
    return s;
}
}  // namespace

// Last guard against a dangling registry entry, for a canvas destroyed without OnDisable or
// OnDestroy having run.
Canvas::~Canvas() {
    Unregister();
}

void Canvas::Register() {
    auto& r = Registry();
    // Keeps one entry per canvas even if Register runs twice.
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
    // Serials start at 1, so 0 means never registered. A canvas that is disabled and enabled again
    // moves to the end of the registry but keeps its first serial.
    if (!creationSerial_) creationSerial_ = ++Serial();
    RectTransform::SetSlot<Canvas>(this, &RectTransform::UISlots::canvas, this, true);
    UILayout::EnsureHooks();
}

// Does nothing to the list when the canvas is absent, so OnDisable, OnDestroy and the destructor
// can all call it in turn.
void Canvas::Unregister() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    RectTransform::MarkLayoutDirty();
}

void Canvas::Awake() {
    // A canvas that starts disabled gets no OnEnable or OnDisable call, so its disabled slot has
    // to be recorded here.
    if (!enabled()) RectTransform::SetSlot<Canvas>(this, &RectTransform::UISlots::disabledCanvas, this, true);
}

void Canvas::OnEnable() {
    Register();
    UILayout::DriveRootCanvas(this);
    RectTransform::SetSlot<Canvas>(this, &RectTransform::UISlots::disabledCanvas, this, false);
}
// Swaps the canvas slot for the disabled one; OnEnable does the reverse.
void Canvas::OnDisable() {
    Unregister();
    RectTransform::SetSlot<Canvas>(this, &RectTransform::UISlots::canvas, this, false);
    RectTransform::SetSlot<Canvas>(this, &RectTransform::UISlots::disabledCanvas, this, true);
}
// Clears both slots, including the disabled one OnDisable may just have set, so neither still
// points at this canvas.
void Canvas::OnDestroy() {
    Unregister();
    RectTransform::SetSlot<Canvas>(this, &RectTransform::UISlots::canvas, this, false);
    RectTransform::SetSlot<Canvas>(this, &RectTransform::UISlots::disabledCanvas, this, false);
}

const std::vector<Canvas*>& Canvas::AllCanvases() {
    return Registry();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    RectTransform::MarkLayoutDirty();
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.Get();
}
void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    RectTransform::MarkLayoutDirty();
}

void Canvas::SetSortingOrder(int order) {
    sortingOrder_ = order;
    RectTransform::MarkLayoutDirty();
}
void Canvas::SetOverrideSorting(bool v) {
    overrideSorting_ = v;
    RectTransform::MarkLayoutDirty();
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    // A nested canvas ignores its own stored factor and reports the root's. The recursion is one
    // call deep, since the root is its own root.
    return root == this ? scaleFactor_ : root->scaleFactor();
}
void Canvas::SetScaleFactor(float s) {
    // The negated test also catches NaN, which fails every comparison. Zero, negatives and NaN
    // become 1e-4, so dividing by the factor stays finite.
    if (!(s > 1e-4f)) s = 1e-4f;
    // A scaler can write the same factor repeatedly without marking the layout dirty again.
    if (s == scaleFactor_) return;
    scaleFactor_ = s;
    RectTransform::MarkLayoutDirty();
}

// Starts at the parent, so it finds the nearest canvas strictly above. No enabled test is made
// here; IsDrawn relies on disabled ancestors being returned so that it can check them.
Canvas* Canvas::parentCanvas() const {
    GameObject* go = gameObject();
    if (!go) return nullptr;
    for (GameObject* p = go->parent(); p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) return c;
    return nullptr;
}

void Canvas::SetReferencePixelsPerUnit(float v) {
    if (v == referencePixelsPerUnit_) return;
    referencePixelsPerUnit_ = v;
    RectTransform::MarkLayoutDirty();  // images' preferred sizes
}

bool Canvas::isRootCanvas() const {
    return parentCanvas() == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return const_cast<Canvas*>(c);
}

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? RectTransform::Of(transform()) : nullptr;
}

// The root's mode and camera decide, even for a nested canvas. Only world space falls back to the
// main camera; a camera-mode root without one returns null.
Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
    Camera* cam = root->worldCamera_.Get();
    if (root->renderMode_ == RenderMode::WorldSpace && !cam) cam = Camera::main();
    return cam;
}

Rect Canvas::pixelRect() const {
    Vector2 s = UILayout::ScreenSize();
    return {0, 0, s.x, s.y};
}

bool Canvas::IsDrawn() const {
    for (const Canvas* c = this; c; c = c->parentCanvas())
        if (!c->isActiveAndEnabled()) return false;
    return true;
}

void Canvas::ForceUpdateCanvases() {
    UILayout::Run();
}

}  // namespace engine
