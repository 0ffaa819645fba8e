// The equipment tutorial's step objects.
#pragma once

namespace engine {
class GameObject;
}

namespace Vantor {

// Builds under `canvas` (the menu's 1080 x 1920 canvas; call it last so the steps draw above the
// popups) the TutorialManager and the steps Equip_TapMenu -> Equip_TapItem -> Equip_TapEquip, each a
// dim overlay cut out around its target, a bobbing hand, a tip and a transparent tap button bound to
// its script. The manager is then TutorialManager::Instance().
void BuildEquipmentTutorial(engine::GameObject* canvas);

}  // namespace Vantor
