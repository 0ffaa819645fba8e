// One row of the talent popup: level, bonus, and the cost of the next level or the maximum marker.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Config/ConfigTalent.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace Orvik {
class ZunToggle;
}

namespace Vantor {

class UITalentPopup;

class UITalentItem : public engine::Behaviour {
  public:
    UITalentItem() = default;
    UITalentItem(const UITalentItem&) = default;

    engine::Ref<UITalentPopup> _uiPopup;
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _txtBonus;
    engine::Ref<engine::Text> _txtType;
    engine::Ref<Orvik::ZunToggle> _ztgCost;
    engine::Ref<Orvik::ZunToggle> _ztgMax;  // same group as _ztgCost
    engine::Ref<engine::Text> _txtCost;
    TalentType _type = TalentType::Hp;
    std::optional<ConfigTalentRecord> _record;  // the next level's row, when there is one

    void Setup(TalentType type);
    // Buys the next level for its gold cost; "Not enough gold!" when the balance is short.
    void OnBtnClick();
};

}  // namespace Vantor
