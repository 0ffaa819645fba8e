// The gallery page of reward animations, item widgets, badges, tab controller and small effects.
#include "app/DemoPages.h"

namespace app {

void RegisterDemoWidgets() {}

}  // namespace app
