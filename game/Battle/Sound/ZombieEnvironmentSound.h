// ZombieEnvironmentSound: the battle's ambience of zombie growls at random whole-second intervals.
#pragma once

#include <cstdint>

#include "game/Battle/BattleObject.h"
#include "game/Enums/TextKeyEnums.h"

namespace Vantor {

// A battle object: it counts the battle tick, so it is silent while the battle is paused, and (unless
// _playFullTime) while the battle manager is not in combat. Its timer keeps its value between battles.
class ZombieEnvironmentSound : public BattleObject {
  public:
    // Scene-set.
    int32_t _timeGrowlMin = 1;  // seconds
    int32_t _timeGrowMax = 3;   // seconds, included
    SFXName _growlName = SFXName::enemy_growl;
    bool _playFullTime = false;

    void UpdateDt(float dt) override;

    float Timer() const { return _timer; }
    float TimeGrowl() const { return _timeGrowl; }

  private:
    float _timer = 0;
    float _timeGrowl = 1;  // seconds until the next growl
};

}  // namespace Vantor
