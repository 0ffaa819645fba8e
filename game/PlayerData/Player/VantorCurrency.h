// The game's handle on one balance of the currency store ("Gold", "Gem" or "EnhanceMat").
#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Vantor {

// Holds no balance: every read goes to Tarnel::LocalPlayerData::Currencies (0 for a name never
// stored, or before the store is loaded). Main thread only.
class VantorCurrency {
  public:
    explicit VantorCurrency(std::string currencyName);

    double Value() const;
    const std::string& CurrencyName() const { return _currencyName; }

    // Amounts <= 0 change nothing. Amounts, or resulting balances, that are not finite are refused
    // with an error line. The reason is not recorded.
    void Add(double amount, const std::string& reason);
    // False, nothing changed, when amount <= 0, not finite, or more than the balance.
    bool Subtract(double amount, const std::string& reason);
    bool IsEnough(double amount) const;

    // (old balance, new balance), raised after the new balance is stored.
    engine::Event<double, double> OnChangeValue;

  private:
    // Stores the new absolute amount; the currency store saves it at once.
    bool Store(double value) const;

    std::string _currencyName;
};

}  // namespace Vantor
