// The "HeroStat" popup: the hero's attack, critical rate, critical damage and attack speed.
#pragma once

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class Text;
}

namespace Vantor {

class UIHeroStatPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::HeroStat;

    UIHeroStatPopup() = default;
    UIHeroStatPopup(const UIHeroStatPopup&) = default;

    engine::Ref<engine::Text> _txtBaseAtk;
    engine::Ref<engine::Text> _txtCritRate;
    engine::Ref<engine::Text> _txtCritDamage;
    engine::Ref<engine::Text> _txtAtkSpeedBonus;

    void OnShowing() override;
    void RefreshUI();
};

}  // namespace Vantor
