// Gives a group of renderers one sorting layer and consecutive sorting orders.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/RendererComponent.h"

namespace Tarnel {

class GroupRendererSortingByZ : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::RendererComponent>> _lstRenderers;
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;

    // Reading after a set gives the set value plus the number of renderers (the next free order).
    int SortingOrder() const { return _sortingOrder; }
    // The listed renderers get v, v + 1, ... in list order. Nothing is applied at creation.
    void SetSortingOrder(int v);
    const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
};

}  // namespace Tarnel
