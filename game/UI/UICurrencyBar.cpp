// One currency's icon and balance.
#include "game/UI/UICurrencyBar.h"

#include <cmath>
#include <cstdint>

#include "engine/platform/Number.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"

namespace Vantor {

namespace {
// Truncated toward zero, within the range a count can hold.
int64_t Whole(double v) {
    // NaN and the infinities have no integer value and casting them is undefined, so they count as
    // 0.
    if (!std::isfinite(v)) return 0;
    // Just below the int64_t maximum of about 9.22e18, so the cast cannot overflow: 1e19 becomes
    // 9e18, while -2.7 simply becomes -2.
    constexpr double kMax = 9.0e18;
    return static_cast<int64_t>(std::trunc(std::fmax(-kMax, std::fmin(kMax, v))));
}
}  // namespace

// Runs its body once, and the flag is set even if no icon could be placed. OnEnable therefore
// calls it only after checking that the resource manager is valid.
void UICurrencyBar::Init() {
    if (_isInit) return;
    if (auto* rm = ResourceManager::Instance())
        if (auto* img = _imgIcon.Get()) img->SetSprite(rm->GetCurrencyIcon(_currencyName));
    _isInit = true;
}

void UICurrencyBar::SetValue(double value, bool tween) {
    if (!tween) {
        // Kept here too, so that a later count starts from the value shown.
        _curValue = value;
        if (auto* t = _txtValue.Get()) t->SetText(engine::FormatNumber(value, "N0"));
        return;
    }
    // Counted as 64-bit integers so large balances count exactly; an earlier count keeps running.
    const int64_t from = Whole(_curValue);
    const int64_t to = Whole(value);
    // Moves to the target at once, not along with the count. If 100 is counting to 200 and 250
    // arrives, the new count runs from 200 to 250.
    _curValue = value;
    engine::Ref<engine::Text> label = _txtValue;
    // Shared by the getter and the setter, which the tween goes on calling after this method has
    // returned.
    auto progress = std::make_shared<float>(0.f);
    engine::Tweens::To([progress] { return *progress; },
                       [progress, label, from, to](float p) {
                           *progress = p;
                           const double step = static_cast<double>(from) +
                                               (static_cast<double>(to) - static_cast<double>(from)) * p;
                           // Halfway from 100 to 200 this shows 150. The last step shows the
                           // target itself, because a double cannot hold every integer above 2^53
                           // and the computed step could miss it.
                           const int64_t shown = p >= 1.f ? to : Whole(engine::RoundHalfEven(step));
                           if (auto* t = label.Get()) t->SetText(engine::FormatNumber(shown, "N0"));
                       },
                       1.f, kCountDuration, this);
}

// The old value is ignored: the count starts from _curValue, the last value this bar was given.
void UICurrencyBar::OnChangeValue(double /*oldValue*/, double newValue) {
    SetValue(newValue, true);
}

void UICurrencyBar::OnBtnPlusClick() {
    if (auto* pdm = PlayerDataManager::GetReady())
        if (auto* c = pdm->GetCurrency(_currencyName)) c->Add(1000, "Test");
}

void UICurrencyBar::OnEnable() {
    // Nothing is subscribed or shown until both managers exist; the next enable tries again.
    if (!ResourceManager::IsInstanceValid() || !PlayerDataManager::IsInstanceValid()) return;
    Init();
    auto* pdm = PlayerDataManager::GetReady();
    auto* currency = pdm ? pdm->GetCurrency(_currencyName) : nullptr;
    if (!currency) return;
    engine::Ref<UICurrencyBar> self(this);
    _subscription = currency->OnChangeValue.Subscribe([self](double oldValue, double newValue) {
        if (auto* bar = self.Get()) bar->OnChangeValue(oldValue, newValue);
    });
    // Changes made while the bar was disabled were not heard, so the stored balance is put up at
    // once, without a count.
    SetValue(currency->Value(), false);
}

void UICurrencyBar::OnDisable() {
    // The manager can be gone before the bar is disabled, and then there is no store left to
    // unsubscribe from.
    if (!PlayerDataManager::IsInstanceValid()) return;
    // A Setup since the enable replaced the store: the old one took the subscription with it.
    if (auto* currency = PlayerDataManager::Instance()->GetCurrency(_currencyName))
        currency->OnChangeValue.Unsubscribe(_subscription);
    // Cleared so that a later disable, after an enable that returned early, does not pass on the
    // old subscription.
    _subscription = {};
}

}  // namespace Vantor
