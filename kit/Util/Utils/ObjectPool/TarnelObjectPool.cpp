// TarnelObjectPool and TarnelObjectPoolItem.
#include "kit/Util/Utils/ObjectPool/TarnelObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/Utils/ZunUtils.h"

namespace Tarnel {

// Reuses clones in last-returned, first-out order. Get pops a waiting object or clones the
// template, then activates it. Users give an object back by deactivating it: its OnDisable calls
// Disable on the pool, which parks it under the container.
TarnelObjectPoolItem* TarnelObjectPool::Get() {
    if (!_templateItem) return nullptr;
    TarnelObjectPoolItem* item = nullptr;
    while (!item && !_inActiveObjs.empty()) {
        item = _inActiveObjs.back().Get();
        _inActiveObjs.pop_back();
    }
    if (!item) {
        item = Orvik::ZunUtils::InstantiateObject(_templateItem.Get(), _transContainer.Get());
        if (!item) return nullptr;
        // Links the clone to this pool, which its OnDisable needs to return it.
        item->Init(this);
        _allObjs.emplace_back(item);
    }
    item->gameObject()->SetActive(true);
    return item;
}

void TarnelObjectPool::Disable(TarnelObjectPoolItem* item) {
    if (!item) return;
    // A second entry for one object would let Get hand it to two users.
    for (auto& w : _inActiveObjs)
        if (w.Get() == item) return;
    item->transform()->SetParent(_transContainer.Get(), false);
    _inActiveObjs.emplace_back(item);
}

void TarnelObjectPool::RemoveAll() {
    auto all = _allObjs;  // deactivation re-enters Disable
    for (auto& r : all)
        if (auto* item = r.Get(); item && item->gameObject()->activeSelf())
            item->gameObject()->SetActive(false);
}

void TarnelObjectPoolItem::OnDisable() {
    // Only its own deactivation returns it: a hidden parent leaves it out.
    if (gameObject()->activeSelf()) return;
    // The pool may have been destroyed before its clone.
    if (auto* pool = _poolManager.Get()) pool->Disable(this);
}

}  // namespace Tarnel
