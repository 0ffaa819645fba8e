// The gallery page of quality levels, atlas lookup, word filter, counted inventory, quests, catalogs and
// countdowns.
#include "app/DemoPages.h"

namespace app {

void RegisterDemoStores() {}

}  // namespace app
