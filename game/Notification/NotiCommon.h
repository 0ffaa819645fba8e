// Shared pieces of the badge components: the polling timer and the enhance check.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Vantor {

class PlayerDataManager;

namespace Noti {

// Adds this frame's scaled time; true (and the timer restarted) once `loop` seconds have passed.
bool Tick(float& time, float loop);
// The item `uid` exists, has a next level row and the EnhanceMat balance covers its cost.
bool CanEnhance(const PlayerDataManager& data, const std::string& uid);
// Shows or hides the mark; a missing object is ignored.
void SetIcon(const engine::Ref<engine::GameObject>& icon, bool show);

}  // namespace Noti
}  // namespace Vantor
