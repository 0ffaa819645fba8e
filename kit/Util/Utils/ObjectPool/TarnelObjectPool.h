// TarnelObjectPool: clones of one template kept for reuse; a clone returns itself when deactivated.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Tarnel {

class TarnelObjectPoolItem;

class TarnelObjectPool : public engine::Behaviour {
  public:
    TarnelObjectPool() = default;
    TarnelObjectPool(const TarnelObjectPool&) = default;

    engine::Ref<TarnelObjectPoolItem> _templateItem;
    engine::Ref<engine::Transform> _transContainer;                // parent of clones and of returned objects
    std::vector<engine::Ref<TarnelObjectPoolItem>> _allObjs;       // every clone, in order of creation
    std::vector<engine::Ref<TarnelObjectPoolItem>> _inActiveObjs;  // returned objects; back = top

    // An active object: the last returned one, else a new clone under the container. None without
    // a template. Objects destroyed while waiting are skipped.
    TarnelObjectPoolItem* Get();
    // Takes an object back under the container (its own deactivation calls this). A missing object,
    // or one already waiting, is ignored.
    void Disable(TarnelObjectPoolItem* item);
    // Deactivates every clone that is out, which returns it.
    void RemoveAll();
};

class TarnelObjectPoolItem : public engine::Behaviour {
  public:
    TarnelObjectPoolItem() = default;
    TarnelObjectPoolItem(const TarnelObjectPoolItem&) = default;

    engine::Ref<TarnelObjectPool> _poolManager;

    void Init(TarnelObjectPool* pool) { _poolManager = engine::Ref<TarnelObjectPool>(pool); }
    void OnDisable() override;
};

}  // namespace Tarnel
