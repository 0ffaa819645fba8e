// Template of the lucky wheel popup.
#include "game/Scenes/LuckyWheelTemplates.h"

namespace Vantor {

void RegisterLuckyWheelTemplates() {}

}  // namespace Vantor
