// UIStat: writes its number.
#include "game/UI/DaySystemUI/UIStat.h"

#include "engine/ui/Text.h"

namespace Vantor {

void UIStat::Setup(EventStatsReward, const std::string& num) {
    if (auto* t = _tmpNum.Get()) t->SetText(num);
}

}  // namespace Vantor
