// GraphicRaycaster: lets the graphics of its canvas be hit by pointer raycasts; can be switched off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;

// Sits on a Canvas object. A graphic can be hit only through the raycaster of its nearest canvas:
// a nested canvas needs its own raycaster, and disabling one blocks pointer input to that canvas
// (and only that one).
class GraphicRaycaster : public Behaviour {
  public:
    GraphicRaycaster() = default;
    GraphicRaycaster(const GraphicRaycaster&) = default;

    // Graphics facing away (mirrored by a negative scale) are not hit when set.
    bool ignoreReversedGraphics() const { return ignoreReversedGraphics_; }
    void SetIgnoreReversedGraphics(bool v) { ignoreReversedGraphics_ = v; }

    Canvas* canvas() const;
    // The camera of the canvas (null for overlay).
    Camera* eventCamera() const;

    // Appends this raycaster's hits under eventData.position, front to back.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool ignoreReversedGraphics_ = true;
};

namespace detail {
// Every hit under `point`, front to back (all raycasters, or only `only`). Runs UILayout::Update.
void RaycastUI(Vector2 point, std::vector<RaycastResult>& out, const GraphicRaycaster* only = nullptr);
}  // namespace detail

}  // namespace engine
