// AutoDeleteObject: timed return to the pool.
#include "framework/Utils/ObjectPool/AutoDeleteObject.h"

namespace Orvik {

// Starts a timer on each enabling that returns the object to its pool, or destroys it when no pool
// is left.
void AutoDeleteObject::OnEnable() {
    if (_timeLife > 0) Invoke("Delete", _timeLife, [this] { Delete(); });
}

void AutoDeleteObject::Delete() {
    if (auto pool = ObjectPool.lock()) {
        pool->Remove(this);
        return;
    }
    engine::Object::Destroy(gameObject());
}

void AutoDeleteObject::ForceDelete() {
    // Drops the pending timer first, so it can't call Delete a second time.
    CancelInvoke();
    Delete();
}

}  // namespace Orvik
