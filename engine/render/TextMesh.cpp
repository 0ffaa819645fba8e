// TextMesh: lays its text out in pixels of its box and draws it scaled through the camera.
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

void TextMesh::Draw(Renderer& renderer, const Camera& camera) const {
    if (settings_.text.empty()) return;
    float upp = camera.unitsPerPixel();
    if (upp <= 0) return;
    Vector3 s = transform()->lossyScale();
    Vector2 boxPx{size_.x * pixelsPerUnit_, size_.y * pixelsPerUnit_};
    TextLayout layout = TextLayout::Build(settings_, boxPx);
    // Layout pixels to output pixels.
    float scale = std::fabs(s.y) / (pixelsPerUnit_ * upp);
    if (scale <= 0) return;
    Vector2 centre = camera.WorldToPixel(transform()->position());
    Vector2 origin{centre.x - boxPx.x * scale / 2, centre.y - boxPx.y * scale / 2};
    layout.Draw(renderer, origin, 1.f, scale);
}

}  // namespace engine
