// BattleObject: anything the battle ticks. The battle manager, not the engine, drives it once a frame.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"

namespace Vantor {

class BattleObject : public engine::Behaviour {
  public:
    // One battle tick of dt seconds of scaled game time; never called while the battle is paused.
    virtual void UpdateDt(float dt) = 0;

    // Registration with the battle manager while enabled; a subclass that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class BattleManager;
    // The instance id of the battle manager whose list holds this object, or 0: the list's
    // membership test without a search.
    engine::NotCloned<uint64_t> _listedBy;
};

}  // namespace Vantor
