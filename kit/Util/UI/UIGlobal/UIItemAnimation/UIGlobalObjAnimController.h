// UIGlobalObjAnimController<T>: plays reward animations on items drawn from its pool.
#pragma once

#include <stdexcept>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "kit/Util/UI/UIGlobal/UIItemAnimation/UIGlobalObjectAnim.h"
#include "kit/Util/Utils/ObjectPool/TarnelObjectPool.h"

namespace Tarnel {

template <class T>
class UIGlobalObjAnimController : public engine::Behaviour {
  public:
    UIGlobalObjAnimController() = default;
    UIGlobalObjAnimController(const UIGlobalObjAnimController&) = default;

    engine::Ref<TarnelObjectPool> _pool;  // its template carries a T

    // One pooled item plays `p` unchanged; fails when the pool gives no item.
    engine::Task<void> Play(UIGlobalObjectAnim::Param p) {
        T* item = nullptr;
        try {
            item = Take();
        } catch (...) {
            return Fail(std::current_exception());
        }
        return item->Play(std::move(p));
    }

  protected:
    // An active pooled item's T; throws when there is none.
    T* Take() {
        auto* pool = _pool.Get();
        auto* obj = pool ? pool->Get() : nullptr;
        if (!obj) throw std::runtime_error("[UIGlobalObjAnimController]: the pool gave no item");
        T* item = obj->template GetComponent<T>();
        if (!item) {
            obj->gameObject()->SetActive(false);
            throw std::runtime_error("[UIGlobalObjAnimController]: the pooled item has no animation");
        }
        return item;
    }
    static engine::Task<void> Fail(std::exception_ptr error) {
        std::rethrow_exception(error);
        co_return;
    }
};

}  // namespace Tarnel
