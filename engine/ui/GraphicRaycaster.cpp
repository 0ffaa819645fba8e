// GraphicRaycaster: hit tests of the UI pass's lists under a screen point.
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace engine {
namespace detail {

// Finds the graphics under a screen point and appends them to a result list, front to back.
// RaycastUI refreshes the UI pass's layers, then walks them from the last drawn to the first.
// HitsPlacement applies the clip and bounds tests before mapping the point into local space, and
// skips the bounds test when the bounds have no width or height. A raycaster passes itself as the
// filter, so Raycast keeps to its own items.
bool HitsPlacement(const Graphic::Placement& p, Vector2 point, Vector2& local) {
    if (p.clipped && !p.clip.Contains(point)) return false;
    if (!p.bounds.Contains(point) && !(p.bounds.width == 0 || p.bounds.height == 0)) return false;
    if (!p.toScreen.Inverse(point, local)) return false;
    return p.localRect.Contains(local);
}

// Hits under `point` front to back; only through `only` when set.
void RaycastUI(Vector2 point, std::vector<RaycastResult>& out, const GraphicRaycaster* only) {
    // Must come first, because the layers and the placements read below are what the UI pass last
    // wrote.
    UILayout::Update();
    const auto& layers = UILayout::Layers();
    for (auto l = layers.rbegin(); l != layers.rend(); ++l) {
        // Cut-outs whose hole (a shape) is under the point let the point through their overlay.
        std::vector<const CutoutMask*> open, holed;
        // This needs its own forward pass: the hit loop runs backwards and would meet a cut-out's
        // content before knowing whether its hole is hit. The open list works as a stack, so a
        // shape belongs to the innermost cut-out.
        for (const auto& it : l->items) {
            if (it.kind == UILayout::Item::Kind::BeginCutout) open.push_back(it.cutout);
            if (it.kind == UILayout::Item::Kind::EndCutout && !open.empty()) open.pop_back();
            if (it.kind == UILayout::Item::Kind::Graphic && it.cutoutShape && !open.empty() &&
                it.graphic->isActiveAndEnabled()) {
                Vector2 local;
                if (HitsPlacement(it.graphic->placement(), point, local)) holed.push_back(open.back());
            }
        }
        // Later items are drawn on top, so they are tested first. The index is signed because the
        // loop ends at -1.
        for (int i = static_cast<int>(l->items.size()) - 1; i >= 0; --i) {
            const auto& it = l->items[i];
            if (it.kind != UILayout::Item::Kind::Graphic || !it.raycastable) continue;
            if (only && it.raycaster != only) continue;
            const Graphic* g = it.graphic;
            if (!g->isActiveAndEnabled() || !it.raycaster->isActiveAndEnabled()) continue;
            const Graphic::Placement& p = g->placement();
            Vector2 local;
            if (!HitsPlacement(p, point, local)) continue;
            // A mirror on one axis makes the determinant negative. Mirroring both axes makes it
            // positive again, so such a graphic is still hit.
            if (it.raycaster->ignoreReversedGraphics() && p.toScreen.Determinant() < 0) continue;
            if (RectTransform* rt = g->rectTransform();
                rt && rt->uiSlots().cutout &&
                std::find(holed.begin(), holed.end(), rt->uiSlots().cutout) != holed.end())
                continue;
            if (!g->IsRaycastLocationValid(local)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.screenPosition = point;
            r.sortingOrder = l->sortingOrder;
            r.depth = i;
            // Counts on from hits already in the list: with three entries present, the next gets
            // index 3.
            r.index = static_cast<int>(out.size());
            out.push_back(r);
        }
    }
}

}  // namespace detail

Canvas* GraphicRaycaster::canvas() const {
    return GetComponent<Canvas>();
}

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    detail::RaycastUI(eventData.position(), results, this);
}

void GraphicRaycaster::OnEnable() {
    RectTransform::SetSlot<GraphicRaycaster>(this, &RectTransform::UISlots::raycaster, this, true);
}
void GraphicRaycaster::OnDisable() {
    RectTransform::SetSlot<GraphicRaycaster>(this, &RectTransform::UISlots::raycaster, this, false);
}

}  // namespace engine
