// UIDrawContext: what a Graphic draws through: the renderer and its placement on screen.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

class UIDrawContext {
  public:
    UIDrawContext(Renderer& renderer, float screenHeight)
        : renderer_(renderer), screenHeight_(screenHeight) {}

    Renderer& renderer() const { return renderer_; }
    // Screen point (bottom-left origin) to draw-call pixels (top-left origin).
    Vector2 ToPixel(Vector2 screen) const { return {screen.x, screenHeight_ - screen.y}; }

    // The graphic being drawn: its placement and blend (Erase while drawing cut-out shapes).
    const Graphic::Placement& placement() const { return *placement_; }
    BlendMode blend() const { return blend_; }
    // Final colour of a draw: colour × the canvas-group alpha.
    Color Final(Color c) const { return {c.r, c.g, c.b, c.a * placement_->groupAlpha}; }

    // Draws the part `local` of the graphic's local space (origin at the pivot, y up), filled with
    // `src` texels of `texture` (top-left origin; empty: whole texture), or solid when texture is null.
    // Rotation and mirroring come from the placement. `color` is final (see Final).
    void DrawLocalRect(Rect local, const Texture* texture, Rect src, Color color,
                       Flip flip = Flip::None) const;

    // For the UI pass.
    void Bind(const Graphic::Placement* p, BlendMode blend) {
        placement_ = p;
        blend_ = blend;
    }

  private:
    Renderer& renderer_;
    float screenHeight_;
    const Graphic::Placement* placement_ = nullptr;
    BlendMode blend_ = BlendMode::Blend;
};

}  // namespace engine
