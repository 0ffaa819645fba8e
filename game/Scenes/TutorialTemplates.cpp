// The equipment tutorial's step objects.
#include "game/Scenes/TutorialTemplates.h"

namespace Vantor {

void BuildEquipmentTutorial(engine::GameObject*) {}

}  // namespace Vantor
