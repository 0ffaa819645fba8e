// The "Talent" tab popup: one row per talent and the bar toward the next apprentice rank.
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine
namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

class UITalentPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::Talent;

    UITalentPopup() = default;
    UITalentPopup(const UITalentPopup&) = default;

    engine::Ref<engine::Image> _imgChapter;
    engine::Ref<Tarnel::ListItemGenerator> _uiLst;
    engine::Ref<engine::Slider> _slider;  // 0 to 1
    int32_t _curApprentice = 1;

    void OnShowing() override;

    // The rank from the total talent levels, the three rows (Hp, Atk, Food) and the rank bar; the bar
    // is hidden past the last rank. Before the player data is ready nothing is rebuilt.
    void Refresh();
    int32_t CurApprentice() const { return _curApprentice; }
};

}  // namespace Vantor
