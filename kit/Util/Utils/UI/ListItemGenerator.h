// Shows exactly N rows of a list by cloning its first authored row; rows are hidden, never destroyed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Tarnel {

class ListItemGenerator : public engine::Behaviour {
  public:
    engine::Ref<engine::Transform> _container;                  // parent of the clones
    std::vector<engine::Ref<engine::GameObject>> _lstAllItems;  // [0] is the authored template row

    // Shows rows 0..totalItem-1 (cloning row 0 as needed) and hides the rest. Returns the shown rows;
    // the same list object on every call, refilled by the next one (an empty one when there is no row 0).
    const std::vector<engine::Ref<engine::GameObject>>& Setup(int totalItem);

    // As Setup, but returns a new list of each shown row's T (null for a row without one). Does not
    // touch the tab of row 0.
    template <class T>
    std::vector<T*> Setup(int totalItem);

    const std::vector<engine::Ref<engine::GameObject>>& LstActiveItems() const { return _lstActiveItems; }

  private:
    bool Prepare(int totalItem, bool setTabInteractive);
    std::vector<engine::Ref<engine::GameObject>> _lstActiveItems;
};

template <class T>
std::vector<T*> ListItemGenerator::Setup(int totalItem) {
    std::vector<T*> result;
    if (!Prepare(totalItem, false)) return result;
    for (auto& row : _lstActiveItems) result.push_back(row ? row->GetComponent<T>() : nullptr);
    return result;
}

}  // namespace Tarnel
