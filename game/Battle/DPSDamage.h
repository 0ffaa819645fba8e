// DPSDamage: a damage package that repeats DPS times a second.
#pragma once

#include "game/Battle/Damage.h"

namespace Vantor {

class DPSDamage : public Damage {
  public:
    float DPS = 1;  // ticks per second; 0 or less never ticks

    // Advances by dt; true when a tick is due (the count then restarts at 0, time past it dropped).
    bool Update(float dt);

  private:
    float _timeRun = 0;  // seconds since the last tick
};

}  // namespace Vantor
