// The gallery's popup bar: a sample popup with views inside, the message box and toast alerts.
#pragma once

#include <vector>

#include "app/DemoScene.h"

namespace engine {
class GameObject;
}

namespace app {

// Adds four buttons beside the title, the UI manager with its popup manager, the popup layer and the
// toast layer to the gallery canvas (call it after everything else is built, so the layers are on top).
void BuildPopupGallery(engine::GameObject* canvas);
// The next BuildPopupGallery opens the sample popup, a question above it and an alert at once.
void OpenPopupGalleryOnStart();
// Pixels of the opened gallery ("demo-popups" after 1.5 s) whose colours the probe checks.
std::vector<DemoProbe> PopupGalleryProbes();

}  // namespace app
