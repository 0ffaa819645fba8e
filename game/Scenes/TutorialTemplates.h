// The equipment tutorial's step objects.
#pragma once

namespace engine {
class GameObject;
}

namespace Vantor {

// Builds under `canvas` (the menu's 1080 x 1920 canvas; call it last so the steps draw above the
// popups) the tutorial's screen elements (BuildTutorialElements), the TutorialManager and the steps
// Equip_TapMenu -> Equip_TapItem -> Equip_TapEquip. Each step's view holds a transparent tap button
// over its target, bound to its script; the step's settings shield stray taps, close the focus mask
// around the target, tap the hand on it and put a tip beside it. The manager is then
// TutorialManager::Instance().
void BuildEquipmentTutorial(engine::GameObject* canvas);

}  // namespace Vantor
