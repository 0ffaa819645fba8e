// UIShelterInfoBar: the run's HUD bar: level with its experience bar, shelter hit points with their bar,
// attack power and food.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Vantor {

// Numbers are shown truncated toward zero; the bars run from 0 to 1.
class UIShelterInfoBar : public engine::Behaviour {
  public:
    UIShelterInfoBar() = default;
    UIShelterInfoBar(const UIShelterInfoBar&) = default;

    // Scene-set.
    engine::Ref<engine::Text> _txtLevel;
    engine::Ref<engine::Slider> _sliderLevel;
    engine::Ref<engine::Text> _txtHp;
    engine::Ref<engine::Slider> _sliderHp;
    engine::Ref<engine::Text> _txtAttackPower;
    engine::Ref<engine::Text> _txtFood;

    // "{hp}/{maxHp}"; a maximum of 0 or less shows the bar full while hp is above 0, else empty.
    void UpdateShelterHp(float hp, float maxHp);
    // "Lv.{level}" of the level table's row for exp; the bar is the progress to the next row, full on
    // the top row (or when the next row needs no more experience).
    void UpdateExp(int32_t exp);
    void UpdateFood(double food);
    void UpdateShelterDmg(float dmg);
};

}  // namespace Vantor
