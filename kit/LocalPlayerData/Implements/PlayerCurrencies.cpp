// The currency store.
#include "kit/LocalPlayerData/Implements/PlayerCurrencies.h"

#include <cmath>

#include "engine/platform/Log.h"

namespace Tarnel {

// Holds amounts by name in a loaded model; while there is no model, reads give 0 and updates are
// refused. Starting amounts are merged in after the saved record has arrived, so a saved 40 wins
// over a listed 100. Updates pass through Put, which turns away amounts that are not finite, and
// then save the model.
engine::Task<void> PlayerCurrencies::Load(std::vector<CurrencyUpdateData> lstInitCurrencies) {
    // Taken before the wait, because the store may be destroyed while its record loads; the token
    // is tested before _model is touched.
    auto alive = AliveToken();
    co_await PlayerBase::Load();
    if (!*alive || !_model) co_return;
    for (const auto& c : lstInitCurrencies) _model->Currencies.try_emplace(c.Name, c.Value);
}

void PlayerCurrencies::InitCurrency(const std::vector<CurrencyUpdateData>& lstInitCurrencies) {
    if (!Loaded("InitCurrency")) return;
    for (const auto& c : lstInitCurrencies) _model->Currencies.try_emplace(c.Name, c.Value);
    Save();
}

double PlayerCurrencies::GetCurrency(const std::string& name) const {
    if (!_model) return 0;
    auto it = _model->Currencies.find(name);
    return it == _model->Currencies.end() ? 0 : it->second;
}

tsl::ordered_map<std::string, double> PlayerCurrencies::GetCurrencies(
    const std::vector<std::string>& lstNames) const {
    tsl::ordered_map<std::string, double> out;
    for (const auto& n : lstNames) out.try_emplace(n, GetCurrency(n));
    return out;
}

void PlayerCurrencies::UpdateCurrency(const CurrencyUpdateData& data) {
    if (!Loaded("UpdateCurrency")) return;
    if (Put(data)) Save();
}

void PlayerCurrencies::UpdateCurrency(const std::vector<CurrencyUpdateData>& lst) {
    if (lst.empty() || !Loaded("UpdateCurrency")) return;
    // A refused entry is skipped and the others still go in; the save follows either way.
    for (const auto& d : lst) Put(d);
    Save();
}

bool PlayerCurrencies::Loaded(const char* what) const {
    if (_model) return true;
    engine::Debug::LogError(std::string(what) + " before the currency store was loaded");
    return false;
}

bool PlayerCurrencies::Put(const CurrencyUpdateData& data) {
    if (!std::isfinite(data.Value)) {
        engine::Debug::LogError("UpdateCurrency refused: the amount of \"" + data.Name + "\" is not finite");
        return false;
    }
    _model->Currencies.insert_or_assign(data.Name, data.Value);
    return true;
}

}  // namespace Tarnel
