// Canvas: the root (or a nested layer) of a UI tree: render mode, sort order, scale factor, camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode {
    ScreenSpaceOverlay = 0,  // drawn over everything in screen pixels; world units = screen pixels
    ScreenSpaceCamera = 1,   // fills the view of worldCamera (overlay behaviour without a camera)
    WorldSpace = 2,          // placed by its own rect transform in the world, seen by worldCamera
};

// A root canvas (no canvas among its ancestors) drives its own rect transform in the screen modes:
// size = screen pixels / scaleFactor, pivot and anchors at the centre, scaled by scaleFactor, so for
// an overlay canvas world coordinates are screen pixels (origin bottom-left, y up).
//
// Draw and hit order: root canvases, and nested canvases with overrideSorting, are layers ordered by
// sortingOrder (ties: root canvases in the order they were first enabled, nested layers in hierarchy
// order after their root). Inside a layer, later siblings are drawn on top.
// A nested canvas without overrideSorting is part of its parent's layer at its place in the
// hierarchy. A disabled canvas hides its whole subtree, nested canvases included.
class Canvas : public Behaviour {
  public:
    Canvas() = default;
    Canvas(const Canvas&) = default;
    ~Canvas() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    // For camera and world modes; may be null. Held weakly.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    // Distance of a camera-mode canvas in front of its camera (world units).
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    // Nested canvases only: true makes this canvas a layer of its own ordered by sortingOrder.
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v);

    // Canvas units to screen pixels, for root canvases (set by a CanvasScaler when there is one).
    float scaleFactor() const;
    void SetScaleFactor(float s);
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float v);

    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    // The canvas on an ancestor; null for a root canvas.
    Canvas* parentCanvas() const;
    RectTransform* rectTransform() const;

    // The camera through which screen points map to this canvas: null for overlay canvases (and
    // camera-mode canvases without a camera, which behave as overlay).
    Camera* eventCamera() const;
    // Screen pixels covered by the root canvas (the whole screen in the screen modes).
    Rect pixelRect() const;
    // True when this canvas and every canvas above it are enabled and active.
    bool IsDrawn() const;

    // Runs the UI layout pass now on every canvas (scalers, layout groups, fitters, rects).
    static void ForceUpdateCanvases();
    // The enabled canvases on active objects, in order of enabling.
    static const std::vector<Canvas*>& AllCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class UILayout;
    void Register();
    void Unregister();

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1;
    float referencePixelsPerUnit_ = 100;
    uint64_t creationSerial_ = 0;
};

}  // namespace engine
