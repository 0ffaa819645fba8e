// UIEventStat: icon, description and style of one stat change.
#include "game/UI/DaySystemUI/UIEventStat.h"

#include "engine/platform/Number.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DataAssets/IconStatRewardDatabase.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Turns one stat change into what the player sees: the stat type picks the icon and the sign of
// the parsed number picks the gain or loss style. The sign is stored before the label is checked,
// so IsPositive holds the new result even when there is no label.
void UIEventStat::Setup(const EventStatRewardModel& stat) {
    if (auto* icon = _iconStat.Get()) {
        auto sprite = _iconDatabase ? _iconDatabase->GetIcon(stat.StatType) : nullptr;
        icon->SetSprite(sprite);
        icon->SetEnabled(sprite != nullptr);
    }
    const float value = engine::ParseFloat(stat.NumStr).value_or(0.f);
    // Written as a negated less-than, so "0" gives true and "-3" gives false.
    _isPositive = !(value < 0);
    auto* label = _tmpNum.Get();
    if (!label) return;
    label->SetText(VantorUtils::GetDesciptionStatReward(stat.StatType, stat.NumStr));
    const TextOutlineStyle& outline = *_isPositive ? _outlinePositive : _outlineNegative;
    label->SetOutline(outline.Enabled);
    label->SetOutlineColor(outline.Colour);
    label->SetOutlineWidth(outline.Width);
    label->SetColor(*_isPositive ? _colorPositive : _colorNegative);
}

}  // namespace Vantor
