// The gallery page of the tutorial library's steps, hand, overlay, tips and dialogue box.
#include "app/DemoPages.h"

namespace app {

void RegisterDemoTutorial() {}

}  // namespace app
