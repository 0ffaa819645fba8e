// UIDayProgress: placeholder bodies, replaced by the day strip.
#include "game/UI/DaySystemUI/UIDayProgress.h"

namespace Vantor {

void UIDayProgress::Setup() {}
void UIDayProgress::OnNextDay() {}

}  // namespace Vantor
