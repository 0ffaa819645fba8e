// The game's handle on one balance of the currency store.
#include "game/PlayerData/Player/VantorCurrency.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "kit/LocalPlayerData/Implements/PlayerCurrencies.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"

namespace Vantor {

// Gives access to one named balance that lives in the shared currency store; the handle keeps the
// name, not the amount. Add and Subtract check the amount, read the balance, compute the new one,
// write it through Store and only then raise OnChangeValue with the old and new values, so
// listeners hear only of changes that were stored.
VantorCurrency::VantorCurrency(std::string currencyName) : _currencyName(std::move(currencyName)) {}

double VantorCurrency::Value() const {
    const auto& store = Tarnel::LocalPlayerData::Currencies;
    return store ? store->GetCurrency(_currencyName) : 0.0;
}

bool VantorCurrency::Store(double value) const {
    const auto& store = Tarnel::LocalPlayerData::Currencies;
    // Value reads 0 while there is no store, so writing a balance computed from it could replace
    // the real one.
    if (!store || !store->GetLocalModel()) {
        engine::Debug::LogError("Currency \"" + _currencyName +
                                "\" changed before the currency store loaded");
        return false;
    }
    store->UpdateCurrency(Tarnel::CurrencyUpdateData{_currencyName, value});
    return true;
}

void VantorCurrency::Add(double amount, const std::string& reason) {
    (void)reason;
    if (!std::isfinite(amount)) {
        engine::Debug::LogError("Currency \"" + _currencyName + "\": refused an amount that is not finite");
        return;
    }
    if (amount <= 0) return;
    const double old = Value();
    const double now = old + amount;
    // Two finite numbers can still overflow: 1e308 + 1e308 is infinite.
    if (!std::isfinite(now)) {
        engine::Debug::LogError("Currency \"" + _currencyName + "\": refused a balance that is not finite");
        return;
    }
    if (!Store(now)) return;
    OnChangeValue.Invoke(old, now);
}

bool VantorCurrency::Subtract(double amount, const std::string& reason) {
    (void)reason;
    if (!std::isfinite(amount)) {
        engine::Debug::LogError("Currency \"" + _currencyName + "\": refused an amount that is not finite");
        return false;
    }
    // A zero amount also returns false, so false does not by itself mean the balance is too low.
    if (amount <= 0) return false;
    const double old = Value();
    const double now = old - amount;
    // Spending the exact balance is allowed: 50 - 50 leaves 0, while 50 - 51 is refused and
    // changes nothing.
    if (now < 0 || !std::isfinite(now)) return false;
    if (!Store(now)) return false;
    OnChangeValue.Invoke(old, now);
    return true;
}

bool VantorCurrency::IsEnough(double amount) const {
    return Value() >= amount;
}

}  // namespace Vantor
