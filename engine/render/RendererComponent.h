// RendererComponent: base of world drawables (sprites, world text, skeletons) with sorting layer and order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"

namespace engine {

class Camera;
class Renderer;

// Sorting layers by name, in draw order; "Default" is always there with value 0.
class SortingLayer {
  public:
    // Appends a layer after the existing ones (no-op when it exists); returns its value.
    static int Add(const std::string& name);
    // The layer's draw position, or 0 (Default) with an error line for an unknown name.
    static int GetLayerValueFromName(const std::string& name);
    static std::vector<std::string> layers();
    static void ResetForTests();
};

// Drawn by each camera whose culling mask holds the object's layer, sorted by sorting layer, then
// sorting order, then z (larger z, farther, first), then enable order.
class RendererComponent : public Behaviour {
  public:
    RendererComponent() = default;
    ~RendererComponent() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Hidden without being disabled (the engine's Renderer.enabled).
    bool visible() const { return visible_; }
    void SetVisible(bool v) { visible_ = v; }

    // Draws with `camera`'s mapping. Called only when active, enabled and visible.
    virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Active renderers in draw order for `camera` (what the render step draws).
    static std::vector<const RendererComponent*> SortedFor(const Camera& camera);

  private:
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool visible_ = true;
    NotCloned<uint64_t> enableSerial_;  // set when enabled
    NotCloned<int, -1> enabledIndex_;  // place in the enabled list, -1 when not in it
};

}  // namespace engine
