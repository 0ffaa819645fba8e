// The gallery page of scene changer, tooltips, slide panels, text markup and selection widgets.
#include "app/DemoPages.h"

namespace app {

void RegisterDemoPanels() {}

}  // namespace app
