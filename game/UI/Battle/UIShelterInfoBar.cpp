// UIShelterInfoBar: the HUD bar's texts and bars.
#include "game/UI/Battle/UIShelterInfoBar.h"

#include <cmath>

#include "engine/platform/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/Config/ConfigManager.h"

namespace Vantor {

namespace {

// Truncated toward zero; a value that is not finite shows as 0.
int64_t Whole(double v) {
    // Converting NaN or an infinity to an integer is undefined behaviour, so such values are
    // caught before the cast.
    if (!std::isfinite(v)) return 0;
    return static_cast<int64_t>(std::trunc(v));
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (auto* label = t.Get()) label->SetText(text);
}

void SetBar(const engine::Ref<engine::Slider>& s, float v) {
    // A ratio that is not finite empties the bar, so NaN never becomes the slider's value.
    if (auto* slider = s.Get()) slider->SetValue(std::isfinite(v) ? v : 0);
}

}  // namespace

void UIShelterInfoBar::UpdateShelterHp(float hp, float maxHp) {
    SetText(_txtHp, engine::Format("{0}/{1}", Whole(hp), Whole(maxHp)));
    // Testing maxHp first keeps a division by zero out: 50 of 200 gives 0.25, while 50 of 0 gives
    // a full bar.
    SetBar(_sliderHp, maxHp > 0 ? hp / maxHp : (hp > 0 ? 1.f : 0.f));
}

void UIShelterInfoBar::UpdateExp(int32_t exp) {
    const auto* table = ConfigManager::HeroLevel();
    const auto* row = table ? table->GetByExp(exp) : nullptr;
    if (!row) return;  // an empty table is reported by the lookup
    SetText(_txtLevel, engine::Format("Lv.{0}", row->Level));
    const auto* next = table->GetByLevel(row->Level + 1);
    // In double the subtraction cannot overflow int32. With rows at 100 and 300, exp 150 gives 50
    // / 200 = 0.25; without a next row the span stays 0 and the bar is full.
    const double span = next ? static_cast<double>(next->cumEXP) - row->cumEXP : 0;
    SetBar(_sliderLevel,
           span > 0 ? static_cast<float>((exp - static_cast<double>(row->cumEXP)) / span) : 1.f);
}

void UIShelterInfoBar::UpdateFood(double food) {
    SetText(_txtFood, engine::Format("{0}", Whole(food)));
}

void UIShelterInfoBar::UpdateShelterDmg(float dmg) {
    SetText(_txtAttackPower, engine::Format("{0}", Whole(dmg)));
}

}  // namespace Vantor
