// UINailDayInfo: the icon and the day number of one box.
#include "game/UI/DaySystemUI/UINailDayInfo.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataAssets/IconEventTypeDatabase.h"

namespace Vantor {

// Fills a day box with an icon and a number, and marks the current day by scale. Setup leaves the
// scale alone, so a box reused for another day keeps its mark until MarkCurrentDay is called
// again.
void UINailDayInfo::Setup(EventType type, int32_t day) {
    const EventTypeIcon* entry = _iconDB ? _iconDB->GetIcon(type) : nullptr;
    if (auto* icon = _iconEvent.Get(); icon && entry) icon->SetSprite(entry->Icon);
    if (auto* label = _tmpDay.Get()) label->SetText(std::to_string(day));
}

void UINailDayInfo::MarkCurrentDay(bool isCurrent) {
    const float s = isCurrent ? 1.3f : 1.f;
    if (auto* icon = _iconEvent.Get()) icon->transform()->SetLocalScale({s, s, s});
}

}  // namespace Vantor
