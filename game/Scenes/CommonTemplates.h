// Templates of the game's common popups: the message box and the toast alert.
#pragma once

#include "engine/core/GameObject.h"

namespace Orvik {
class UIAlertItemWithEffect;
}

namespace Vantor {

// Registers the "MessageBox" template with the popup database.
void RegisterCommonTemplates();

// The toast the alert manager copies for each alert: built inactive under `layer`.
Orvik::UIAlertItemWithEffect* BuildAlertTemplate(engine::GameObject* layer);

}  // namespace Vantor
