// TextMesh: world text, laid out in pixels and placed by its transform through the camera.
#pragma once

#include "engine/render/RendererComponent.h"
#include "engine/text/TextLayout.h"

namespace engine {

// The text's box is `size` world units, centred on the transform (alignment places the text in it);
// glyphs are rasterised at fontSize pixels per `pixelsPerUnit` world units, scaled by the camera.
class TextMesh : public RendererComponent {
  public:
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    TextSettings& settings() { return settings_; }
    const TextSettings& settings() const { return settings_; }
    const std::string& text() const { return settings_.text; }
    void SetText(std::string t) { settings_.text = std::move(t); }
    Color color() const { return settings_.color; }
    void SetColor(Color c) { settings_.color = c; }
    Vector2 size() const { return size_; }
    void SetSize(Vector2 s) { size_ = s; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void SetPixelsPerUnit(float p) { pixelsPerUnit_ = p > 0 ? p : 100.f; }

    void Draw(Renderer& renderer, const Camera& camera) const override;

  private:
    TextSettings settings_{};
    Vector2 size_{4, 1};
    float pixelsPerUnit_ = 100.f;
};

}  // namespace engine
