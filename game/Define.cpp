// The constants of Define that need a definition.
#include "game/Define.h"

namespace Vantor {

// Constant-initialised: usable from any static initialiser.
const HeroBaseData Define::DefaultHeroData{10.0, 1.6f, 0.f, 0.f};

}  // namespace Vantor
