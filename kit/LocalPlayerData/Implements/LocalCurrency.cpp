// A cached view of one currency.
#include "kit/LocalPlayerData/Implements/LocalCurrency.h"

#include <cmath>
#include <limits>

#include "engine/platform/Log.h"
#include "kit/LocalPlayerData/Implements/PlayerCurrencies.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace Tarnel {

// Keeps a local copy of one named amount and sends accepted changes down a single path: Add,
// Subtract and Set check their input, then Change updates the copy, tells the listener and writes
// the store. The earn and spend logs run last, so they report the balance after the change. They
// take 32-bit numbers from the function below, which tests the range first because casting an
// out-of-range double is undefined.
int32_t TruncateToInt32(double value) {
    if (std::isnan(value)) return 0;
    double t = std::trunc(value);
    if (t <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (t >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(t);
}

LocalCurrency::LocalCurrency(std::string name) : _name(std::move(name)) {
    if (LocalPlayerData::Currencies) _value = LocalPlayerData::Currencies->GetCurrency(_name);
}

void LocalCurrency::Add(double value, const std::string& reason) {
    // Written as a negated comparison so that NaN is turned away too; isfinite then stops
    // infinity.
    if (!(value > 0) || !std::isfinite(value)) return;
    Change(_value + value);
    if (!reason.empty() && LogEarn) LogEarn(_name, TruncateToInt32(value), TruncateToInt32(_value), reason);
}

bool LocalCurrency::Subtract(double value, const std::string& reason) {
    if (!IsEnough(value)) return false;
    Change(_value - value);
    if (!reason.empty() && LogSpend) LogSpend(_name, TruncateToInt32(value), TruncateToInt32(_value), reason);
    return true;
}

bool LocalCurrency::IsEnough(double value) const {
    return value > 0 && value <= _value;
}

void LocalCurrency::Set(double value) {
    if (!std::isfinite(value)) {
        engine::Debug::LogError("LocalCurrency \"" + _name + "\": an amount that is not finite is refused");
        return;
    }
    Change(value);
}

void LocalCurrency::Change(double value) {
    double old = _value;
    _value = value;
    if (OnValueChange) OnValueChange(old, _value);
    if (!LocalPlayerData::Currencies) {
        engine::Debug::LogError("LocalCurrency \"" + _name + "\": no currency store to write to");
        return;
    }
    // Passes _value, not the argument, so a change made inside OnValueChange is not overwritten by
    // the older amount.
    LocalPlayerData::Currencies->UpdateCurrency(CurrencyUpdateData{_name, _value});
}

}  // namespace Tarnel
