// ZombieEnvironmentSound: a growl each time the timer passes the drawn interval.
#include "game/Battle/Sound/ZombieEnvironmentSound.h"

#include <algorithm>

#include "framework/Utils/ZunUtils.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Sound/SoundLoop.h"

namespace Vantor {

void ZombieEnvironmentSound::UpdateDt(float dt) {
    if (!_playFullTime) {
        BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
        if (!battle || !battle->InCombat()) return;
    }
    _timer += dt;
    if (!(_timer > _timeGrowl)) return;
    _timer = 0;
    // Both ends included; a range given upside down draws its lower end.
    const int32_t high = std::max(_timeGrowlMin, _timeGrowMax);
    _timeGrowl = static_cast<float>(Orvik::ZunUtils::RandomInt(_timeGrowlMin, high + 1));
    PlaySFX(_growlName);
}

}  // namespace Vantor
