// Returns itself to its pool (or destroys its object) a set time after each enabling.
#pragma once

#include <memory>

#include "framework/Utils/ObjectPool/ZunObjectPool.h"

namespace Orvik {

class AutoDeleteObject : public engine::Behaviour {
public:
    // Set by whoever pools the object; the pool's owner keeps it alive.
    std::weak_ptr<ZunObjectPool<AutoDeleteObject>> ObjectPool;
    // Seconds of scaled time after each enabling; 0 or less: no timer.
    float _timeLife = 0;

    void OnEnable() override;
    virtual void Delete();
    // Cancels every pending timed call, then deletes at once.
    virtual void ForceDelete();
};

}  // namespace Orvik
