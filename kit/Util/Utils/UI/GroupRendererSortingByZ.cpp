// Sorting layer and order setters of a renderer group.
#include "kit/Util/Utils/UI/GroupRendererSortingByZ.h"

namespace Tarnel {

void GroupRendererSortingByZ::SetSortingOrder(int v) {
    _sortingOrder = v;
    for (auto& r : _lstRenderers) {
        if (auto* rend = r.Get()) rend->SetSortingOrder(_sortingOrder);
        ++_sortingOrder;  // a missing entry still takes its place in the run
    }
}

void GroupRendererSortingByZ::SetSortingLayerName(std::string name) {
    _sortingLayerName = std::move(name);
    for (auto& r : _lstRenderers)
        if (auto* rend = r.Get()) rend->SetSortingLayerName(_sortingLayerName);
}

}  // namespace Tarnel
