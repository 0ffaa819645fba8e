// UISkillBarItem: one cell of the battle screen's skill bar: the skill's icon with either its
// cooldown (bar and seconds left) or the bullets left in its current burst.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
namespace Orvik {
class ZunToggle;
}

namespace Vantor {

class HeroSkill;

class UISkillBarItem : public engine::Behaviour {
  public:
    UISkillBarItem() = default;
    UISkillBarItem(const UISkillBarItem&) = default;

    // Set in the template row.
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<Orvik::ZunToggle> _stgBulletCount;  // one toggle group with _stgCoolDown
    engine::Ref<Orvik::ZunToggle> _stgCoolDown;
    engine::Ref<engine::Text> _txtBulletCount;
    engine::Ref<engine::Text> _txtCoolDown;
    engine::Ref<engine::Slider> _sliderCoolDown;
    // The skill of the last Setup. The hero owns it: it is valid only during that frame's Setup.
    const HeroSkill* _skill = nullptr;

    // Fills the cell from the skill (null empties the icon). Seconds show one decimal ("0.0" too),
    // never below 0; the bar is the elapsed part of the cooldown, 0 to 1.
    void Setup(const HeroSkill* skill);

  private:
    HeroSkillId _iconId = HeroSkillId::None;  // the id whose picture the icon shows
    bool _hasIcon = false;
    // The cooldown shown, in tenths of a second (-1: none, or it sat at a rounding edge).
    int64_t _shownTenths = -1;
};

}  // namespace Vantor
