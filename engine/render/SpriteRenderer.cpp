// SpriteRenderer: world placement of a sprite mapped to output pixels through the camera.
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

// Turns a sprite's texel size, the transform and the camera's pixel map into one DrawQuad. Draw
// leaves early without a sprite, a texture, a usable map scale or a visible size. Both methods
// take the scale's absolute value, so a negative scale never gives a negative size; Draw turns its
// sign into a flip instead.
Rect SpriteRenderer::bounds() const {
    if (!sprite_) return {};
    Vector3 p = transform()->position();
    Vector3 s = transform()->lossyScale();
    Vector2 b = sprite_->bounds();
    float w = b.x * std::fabs(s.x), h = b.y * std::fabs(s.y);
    Vector2 pv = sprite_->pivot();
    return {p.x - pv.x * w, p.y - pv.y * h, w, h};
}

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
    if (!sprite_ || !sprite_->texture()) return;
    Camera::PixelMap map = camera.pixelMap();
    if (map.scale <= 0) return;
    Vector3 s = transform()->lossyScale();
    Vector2 b = sprite_->bounds();
    float w = b.x * std::fabs(s.x) * map.scale, h = b.y * std::fabs(s.y) * map.scale;
    if (w <= 0 || h <= 0) return;
    Vector2 at = map.Apply(transform()->position());
    Vector2 pv = sprite_->pivot();
    DrawQuad q;
    q.texture = sprite_->texture().get();
    q.src = sprite_->rect();
    // Output y runs down while the pivot counts from the bottom: with pv.y 0.25 and h 100 the top
    // edge lies 75 pixels above at.y.
    q.dst = {at.x - pv.x * w, at.y - (1 - pv.y) * h, w, h};
    // Cull what cannot touch the output, whatever the rotation.
    float reach = w + h;
    if (at.x + reach < 0 || at.y + reach < 0 || at.x - reach > renderer.TargetWidth() ||
        at.y - reach > renderer.TargetHeight())
        return;
    q.pivot = {pv.x, 1 - pv.y};
    q.angle = -transform()->eulerAngles().z;
    // A negative scale mirrors too, so together with the flag it cancels out.
    bool fx = flipX_ != (s.x < 0), fy = flipY_ != (s.y < 0);
    q.flip = static_cast<Flip>((fx ? 1 : 0) | (fy ? 2 : 0));
    q.color = color_;
    q.grayscale = grayscale_;
    renderer.Draw(q);
}

}  // namespace engine
