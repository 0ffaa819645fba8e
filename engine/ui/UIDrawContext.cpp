// UIDrawContext: local rect to a renderer quad.
#include "engine/ui/UIDrawContext.h"

#include <cmath>

#include "engine/render/Texture.h"

namespace engine {

// Turns a rect in a graphic's local space into one renderer quad, mapping its centre to pixels and
// scaling its size by the lengths of the mapped axes; Bind must have set the placement first.
void UIDrawContext::DrawLocalRect(Rect local, const Texture* texture, Rect src, Color color,
                                  Flip flip) const {
    if (local.width <= 0 || local.height <= 0 || color.a <= 0) return;
    const UIAffine& m = placement_->toScreen;
    Vector2 centre = ToPixel(m.Apply(local.center()));
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    float w = local.width * sx, h = local.height * sy;
    DrawQuad q;
    q.texture = texture;
    q.src = src;
    q.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
    q.color = color;
    q.blend = blend_;
    q.flip = flip;
    // Negated because angles are measured with y up, while draw pixels run down.
    if (!m.AxisAligned()) q.angle = -std::atan2(m.b, m.a) * Mathf::Rad2Deg;
    if (m.Determinant() < 0)
        q.flip = static_cast<Flip>(static_cast<int>(q.flip) ^ static_cast<int>(Flip::Horizontal));
    renderer_.Draw(q);
}

}  // namespace engine
