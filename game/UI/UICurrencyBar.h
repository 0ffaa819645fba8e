// One currency's icon and balance, counting up or down to each new balance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Vantor {

// Listens to its currency only while enabled (and the player data is ready), and shows the stored
// balance again at every enable. Counts run in scaled time.
class UICurrencyBar : public engine::Behaviour {
  public:
    UICurrencyBar() = default;
    UICurrencyBar(const UICurrencyBar&) = default;

    VantorCurrencyName _currencyName = VantorCurrencyName::Gold;
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _txtValue;
    bool _isInit = false;
    double _curValue = 0;  // the balance last counted to or shown

    // Seconds of one count.
    static constexpr float kCountDuration = 0.5f;

    // Once per bar: the currency's icon.
    void Init();
    // tween false: shows `value` at once; true: counts from the last value to `value`.
    void SetValue(double value, bool tween);
    // Listener of the currency's OnChangeValue.
    void OnChangeValue(double oldValue, double newValue);
    // Debug: adds 1000 with the reason "Test".
    void OnBtnPlusClick();

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::NotCloned<engine::Subscription> _subscription;  // the original's own, not a copy's
};

}  // namespace Vantor
