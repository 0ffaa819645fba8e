// Image: draws a sprite (or a solid rect): simple, sliced or filled, with preserve aspect and native size.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Sprite;

// Simple stretches the sprite over the rect; Sliced keeps the sprite's border (texels, at native
// scale) and stretches the middle; Tiled repeats the sprite at its native size; Filled draws the
// fillAmount part of the rect from fillOrigin (radial methods are drawn as a vertical fill from the
// bottom: the renderer draws quads only).
class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top.

    Image() = default;
    Image(const Image&) = default;

    // Null draws a solid rect of the colour.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s);
    // Shown instead of sprite while set (the sprite-swap transition uses it).
    const std::shared_ptr<Sprite>& overrideSprite() const {
        return overrideSprite_ ? overrideSprite_ : sprite_;
    }
    void SetOverrideSprite(std::shared_ptr<Sprite> s);

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // 0..1 (clamped; not a number counts as 0).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    float pixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v);

    // Sprite texels per canvas unit (the sprite's pixels per unit over the canvas's reference).
    float pixelsPerUnit() const;
    // The rect takes the sprite's size in canvas units (nothing without a sprite).
    void SetNativeSize() override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    // The rect actually drawn for a simple or filled image (preserve aspect fits inside the rect).
    Rect DrawnRect() const;
    void Draw(UIDrawContext& ctx) const override;

  private:
    Vector2 SpriteSize() const;  // texels
    Rect FitRect(Rect r) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float ppuMultiplier_ = 1;
};

}  // namespace engine
