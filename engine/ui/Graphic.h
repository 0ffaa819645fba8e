// Graphic: base of everything the UI draws (colour, raycast target, draw and hit shape).
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIAffine.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class UIDrawContext;

// A graphic lives on an object with a RectTransform under a Canvas. It is drawn by the UI pass in
// hierarchy order (later siblings on top) and is hit by raycasts where its rect covers the point,
// when raycastTarget is set. Colours multiply: color × the tint set by CrossFadeColor × the alpha
// of the canvas groups above.
class Graphic : public Behaviour {
  public:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    Color color() const { return color_; }
    virtual void SetColor(Color c);
    // The alpha of color.
    void SetAlpha(float a);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v);

    // The tint the selectables' colour transitions drive (white by default). duration 0 is instant;
    // otherwise it fades on scaled or unscaled time. useAlpha false keeps the tint's alpha.
    Color tintColor() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    RectTransform* rectTransform() const;
    // The nearest canvas above (null when none).
    Canvas* canvas() const;

    // Sizes the rect to the content's own size (Image: the sprite; Text: the preferred size).
    virtual void SetNativeSize() {}

    // Extra hit test after the rect test (e.g. an image's filled part); true by default.
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const { return true; }

    // Draws the graphic through the context (in the coordinates the context gives). The base draws
    // nothing.
    virtual void Draw(UIDrawContext& ctx) const {}

    // Marks the layout dirty (content whose preferred size changed).
    void SetLayoutDirty();

    // Set by the UI pass each frame: screen-space corners (lower-left, upper-left, upper-right,
    // lower-right) and the final colour.
    struct Placement {
        UIAffine toScreen;  // local rect space (origin at the pivot) to screen pixels
        Rect localRect;     // the rect transform's rect
        std::array<Vector2, 4> corners{};
        Rect bounds;  // axis-aligned screen bounds of the corners
        Rect clip;    // screen clip rect from rect masks (valid when clipped)
        bool clipped = false;
        bool culled = false;  // nothing of it is inside the clip rect
        float groupAlpha = 1;
        float canvasScale = 1;  // screen pixels per canvas unit (for text sizes)
    };
    const Placement& placement() const { return placement_; }
    // Written by the UI pass only.
    Placement& mutablePlacement() { return placement_; }

    // Register the graphic with the UI pass; subclasses that override them call these first.
    void OnEnable() override;
    void OnDisable() override;

  protected:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();

  private:
    friend class UILayout;
    Placement placement_;
};

}  // namespace engine
