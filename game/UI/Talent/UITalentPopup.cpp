// The "Talent" tab popup.
#include "game/UI/Talent/UITalentPopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/UI/Talent/UITalentItem.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"

namespace Vantor {

namespace {

// Shows the chapter banner, one row per talent in the order of this array, and the progress toward
// the next rank. Refresh derives the rank from the total talent levels before it builds the rows,
// because each row reads it back through CurApprentice. It runs at each showing, and a row calls
// it again after a purchase.
constexpr TalentType kTalentTypes[] = {TalentType::Hp, TalentType::Atk, TalentType::Food};

}  // namespace

void UITalentPopup::OnShowing() {
    UIPopup::OnShowing();
    Refresh();
}

void UITalentPopup::Refresh() {
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (!data) return;
    if (_imgChapter && ResourceManager::IsInstanceValid())
        _imgChapter->SetSprite(
            ResourceManager::Instance()->GetChapterBanner(data->MilestoneReward->GetAdventureChapter()));

    const int32_t total = data->Talent->GetTotalLevelPoint();
    const ConfigApprentice* ranks = ConfigManager::Apprentice();
    // Without the rank table the rank is 1, the same fallback a row uses when it checks a
    // purchase.
    _curApprentice = ranks ? ranks->GetApprenticeByPoint(total) : 1;

    if (_uiLst) {
        const auto rows = _uiLst->Setup<UITalentItem>(static_cast<int>(std::size(kTalentTypes)));
        for (size_t i = 0; i < rows.size() && i < std::size(kTalentTypes); ++i)
            if (rows[i]) rows[i]->Setup(kTalentTypes[i]);
    }

    if (!_slider) return;
    // No next record means the last rank is reached or the table is absent; the bar has no target
    // then.
    const ConfigApprenticeRecord* next = ranks ? ranks->GetNextRecordByPoint(total) : nullptr;
    if (!next) {
        _slider->gameObject()->SetActive(false);
        return;
    }
    _slider->gameObject()->SetActive(true);
    // The table needs no null check here, since a next record can only have come from it.
    const ConfigApprenticeRecord* cur = ranks->GetCurRecordByPoint(total);
    // Progress counts from the current rank's own Point: with ranks at 10 and 30 and a total of
    // 15, the bar shows (15 - 10) / 20 = 0.25. Without a current record it counts from 0.
    const float from = cur ? static_cast<float>(cur->Point) : 0.f;
    const float range = static_cast<float>(next->Point) - from;
    // Rows out of order would make the range empty or negative: the bar shows full then.
    const float value = range > 0 ? (static_cast<float>(total) - from) / range : 1.f;
    _slider->SetValueWithoutNotify(std::clamp(value, 0.f, 1.f));
}

}  // namespace Vantor
