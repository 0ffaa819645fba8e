// The gallery page of touch gestures and camera pan and zoom.
#include "app/DemoPages.h"

namespace app {

void RegisterDemoGestures() {}

}  // namespace app
