// One row of the talent popup.
#include "game/UI/Talent/UITalentItem.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/UI/Talent/UITalentPopup.h"

namespace Vantor {

namespace {

// Fills one talent row and buys its next level. Setup reads the stored level, takes the bonus from
// that level's table row and the price from the row after it, and shows either the cost or the
// maximum marker. A click looks up level, next row and rank afresh instead of using what Setup
// kept, takes the gold, raises the level and then has the popup refresh, which sets up the rows
// again.
const ConfigTalentRecord* Row(TalentType type, int32_t level) {
    const ConfigTalent* table = ConfigManager::Talent();
    return table ? table->GetByTypeAndLevel(type, level) : nullptr;
}

const ConfigTalentRecord* NextRow(TalentType type, int32_t level) {
    // Adding 1 to the largest int32_t would be undefined behaviour, so that level counts as having
    // no next row.
    if (level == std::numeric_limits<int32_t>::max()) return nullptr;
    return Row(type, level + 1);
}

}  // namespace

void UITalentItem::Setup(TalentType type) {
    _type = type;
    if (_imgIcon && ResourceManager::IsInstanceValid())
        _imgIcon->SetSprite(ResourceManager::Instance()->GetTalentTypeIcon(type));
    if (_txtType) _txtType->SetText(std::string(engine::EnumName(type)));

    PlayerDataManager* data = PlayerDataManager::GetReady();
    // Without player data the row is drawn as level 1, the same fallback the rank has below.
    const int32_t level = data ? data->Talent->GetLevel(type) : 1;
    if (_txtLevel) _txtLevel->SetText(engine::Format("Level {0}", level));
    if (_txtBonus) {
        const ConfigTalentRecord* row = Row(type, level);
        if (!row)
            engine::Debug::LogError("UITalentItem: no talent row " + std::string(engine::EnumName(type)) +
                                    "_" + std::to_string(level));
        _txtBonus->SetText(engine::Format("+{0}", row ? row->Bonus : 0.0));
    }

    const ConfigTalentRecord* next = NextRow(type, level);
    // Empty at the last level, which also clears the row kept for an earlier type or level.
    _record = next ? std::optional<ConfigTalentRecord>(*next) : std::nullopt;
    // The popup works out its rank before it sets up its rows, so this value already matches the
    // current talent levels.
    const int32_t rank = _uiPopup ? _uiPopup->CurApprentice() : 1;
    // A next level can exist and still be out of reach: at rank 2, a row that asks for rank 3
    // shows the maximum marker although _record is set.
    if (_record && rank >= _record->Apprentice) {
        if (_ztgCost) _ztgCost->Show();
        if (_txtCost) _txtCost->SetText(std::to_string(_record->Cost));
    } else if (_ztgMax) {
        _ztgMax->Show();
    }
}

void UITalentItem::OnBtnClick() {
    // The marker also stands for a rank that is too low, so both cases end the click here.
    if (_ztgMax && _ztgMax->Visible()) return;
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (!data) return;
    // The level-up is checked against the store before any gold is taken, so a refused level-up
    // never costs gold.
    const ConfigTalentRecord* next = NextRow(_type, data->Talent->GetLevel(_type));
    const ConfigApprentice* ranks = ConfigManager::Apprentice();
    // Worked out from the stored levels, as the popup does, so the check does not depend on the
    // rank the popup last cached.
    const int32_t rank = ranks ? ranks->GetApprenticeByPoint(data->Talent->GetTotalLevelPoint()) : 1;
    if (!next || rank < next->Apprentice) return;
    // A free level takes no gold (the currency refuses to subtract nothing).
    if (next->Cost > 0 &&
        !data->Gold->Subtract(next->Cost, std::string(engine::EnumName(SinkReason::UpgradeTalent)))) {
        Orvik::UIManager::ShowAlertMessage("Not enough gold!", Orvik::AlertType::Normal);
        return;
    }
    // Reached only once the gold is taken or the level is free.
    data->Talent->LevelUp(_type);
    // The whole popup is refreshed, not just this row: one more level raises the total, which can
    // raise the rank and open levels in the other rows.
    if (_uiPopup) _uiPopup->Refresh();
}

}  // namespace Vantor
