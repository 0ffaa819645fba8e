// The currency store: amounts by name under the key "Currency".
#pragma once

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

#include "kit/LocalPlayerData/Define.h"
#include "kit/LocalPlayerData/Models/CurrenciesModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Tarnel {

// Names compare exactly. Amounts that are not finite are refused with an error line (they would
// poison every sum); anything else is stored as given.
class PlayerCurrencies : public PlayerBase<CurrenciesModel> {
  public:
    PlayerCurrencies() : PlayerBase("Currency") {}

    using PlayerBase::Load;
    // Loads, then puts the listed currencies the store lacks (stored amounts are never replaced).
    // Saves nothing.
    engine::Task<void> Load(std::vector<CurrencyUpdateData> lstInitCurrencies);
    // Puts the listed currencies the store lacks, then saves once.
    void InitCurrency(const std::vector<CurrencyUpdateData>& lstInitCurrencies);

    // 0 for a name never stored.
    double GetCurrency(const std::string& name) const;
    // Each listed name (once) with its amount or 0, in list order.
    tsl::ordered_map<std::string, double> GetCurrencies(const std::vector<std::string>& lstNames) const;

    // Sets one amount and saves.
    void UpdateCurrency(const CurrencyUpdateData& data);
    // Sets every amount in list order and saves once; an empty list does nothing.
    void UpdateCurrency(const std::vector<CurrencyUpdateData>& lst);

  private:
    bool Loaded(const char* what) const;
    bool Put(const CurrencyUpdateData& data);
};

}  // namespace Tarnel
