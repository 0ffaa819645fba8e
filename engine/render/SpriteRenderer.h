// SpriteRenderer: draws a sprite at its transform with colour, flips and an optional grayscale look.
#pragma once

#include <memory>

#include "engine/render/RendererComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public RendererComponent {
  public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool f) { flipX_ = f; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool f) { flipY_ = f; }
    bool grayscale() const { return grayscale_; }
    void SetGrayscale(bool g) { grayscale_ = g; }
    // World-space bounds of the drawn sprite (axis-aligned, rotation ignored); zero size without a sprite.
    Rect bounds() const;

    void Draw(Renderer& renderer, const Camera& camera) const override;

  private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    bool grayscale_ = false;
};

}  // namespace engine
