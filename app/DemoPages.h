// The gallery's further pages, each its own scene: "demo_widgets", "demo_panels", "demo_stores",
// "demo_gestures" and "demo_tutorial".
#pragma once

namespace app {

void RegisterDemoWidgets();
void RegisterDemoPanels();
void RegisterDemoStores();
void RegisterDemoGestures();
void RegisterDemoTutorial();

}  // namespace app
