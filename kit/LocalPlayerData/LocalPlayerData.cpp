// The save store's facade: record reads, model text, the account record and the utility stores.
#include "kit/LocalPlayerData/LocalPlayerData.h"

#include <exception>

#include "kit/LocalPlayerData/Implements/PlayerCurrencies.h"
#include "kit/LocalPlayerData/Implements/PlayerStatistics.h"

namespace Tarnel {

// Sits between the models and the save store: reading turns a record into text and then into a
// model, and saving raises the model's version, serializes it and hands the text over. Text that
// cannot be read as a model is logged and kept aside. The account record arrives as the last step
// of Init; until then its getters give empty results and SetAccountInfo refuses to write.
std::unique_ptr<PlayerCurrencies> LocalPlayerData::Currencies;
std::unique_ptr<PlayerStatistics> LocalPlayerData::Statistics;
bool LocalPlayerData::Pause = false;
std::unique_ptr<PlayFabAccountModel> LocalPlayerData::_account;

engine::Task<void> LocalPlayerData::Init(std::vector<CurrencyUpdateData> lstInitCurrencies) {
    // The stores are in place before their records arrive, so early calls reach an object that can
    // refuse and log them instead of a null pointer.
    Currencies = std::make_unique<PlayerCurrencies>();
    Statistics = std::make_unique<PlayerStatistics>();
    engine::Task<void> currencies = Currencies->Load(std::move(lstInitCurrencies));
    engine::Task<void> statistics = Statistics->Load();
    co_await currencies;
    co_await statistics;
    std::unique_ptr<PlayFabAccountModel> account =
        co_await GetPlayerData<PlayFabAccountModel>(std::string(_accountKey));
    _account = std::move(account);
}

engine::Task<std::optional<std::string>> LocalPlayerData::ReadRecord(std::string key) {
    std::optional<std::string> text;
    std::string failure;
    try {
        text = co_await engine::SaveStore::Read(key);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty()) {
        // The store has logged the reason and kept aside what it could read; the record is not absent,
        // and the default model takes its place until the next save.
        engine::Debug::LogError("Load Data Error " + key);
        co_return std::nullopt;
    }
    co_return text;
}

std::string LocalPlayerData::Serialize(const LocalBaseModel& model) {
    return engine::json::ToText(model);
}

bool LocalPlayerData::TryReadModel(std::string_view text, LocalBaseModel& model, std::string& why) {
    return engine::json::ReadModelText(text, model, why);
}

bool LocalPlayerData::ReadModel(const std::string& key, const std::string& text, LocalBaseModel& model) {
    std::string why;
    if (TryReadModel(text, model, why)) return true;
    engine::Debug::LogError("Load Data Error " + key);
    engine::Debug::LogWarning("Unreadable \"" + key + "\" kept aside: " + why);
    // Keeps the raw text before failure is returned, since a later save under this key would
    // replace it.
    engine::SaveStore::KeepAside(key, text, why);
    return false;
}

void LocalPlayerData::ReportClearedAmounts(const std::string& key, const std::string& text,
                                           const std::vector<std::string>& names) {
    std::string list;
    // At most eight names are listed: ten names give the first eight in quotes, then " and 2
    // more".
    for (size_t i = 0; i < names.size() && i < 8; ++i) list += (i ? ", \"" : "\"") + names[i] + "\"";
    if (names.size() > 8) list += " and " + std::to_string(names.size() - 8) + " more";
    const std::string why = "amounts not finite or below zero: " + list;
    engine::Debug::LogError("Saved \"" + key + "\" holds " + why +
                            "; they read as 0 (the record is kept aside)");
    engine::SaveStore::KeepAside(key, text, why);
}

void LocalPlayerData::SaveModel(const std::string& key, LocalBaseModel& data) {
    // Tested before the version is raised, so a paused save leaves the model's number as it was;
    // the change stays in memory until a later save of that model.
    if (Pause) return;
    if (key.empty()) {
        engine::Debug::LogError("A model needs a key to be saved");
        return;
    }
    // Raised before serializing, so the model is written in its new state; it stops at the largest
    // int32_t, where one more would overflow.
    if (data.Version < std::numeric_limits<int32_t>::max()) ++data.Version;
    engine::SaveStore::Write(key, Serialize(data));
}

// The new stores have not been loaded, so they refuse updates until Load has run on them. The
// account stays, and a LocalCurrency made earlier keeps its old amount.
void LocalPlayerData::Reset() {
    Currencies = std::make_unique<PlayerCurrencies>();
    Statistics = std::make_unique<PlayerStatistics>();
}

std::string LocalPlayerData::GetPlayFabId() {
    return _account ? _account->PlayFabId : std::string();
}
std::string LocalPlayerData::GetCustomId() {
    return _account ? _account->CustomId : std::string();
}
LoginType LocalPlayerData::GetLoginType() {
    return _account ? _account->LoginType : LoginType::None;
}

void LocalPlayerData::SetAccountInfo(const std::string& playfabId, LoginType loginType,
                                     const std::string& customId) {
    if (!_account) {
        engine::Debug::LogError("SetAccountInfo before the account record was loaded");
        return;
    }
    _account->PlayFabId = playfabId;
    _account->CustomId = customId;
    _account->LoginType = loginType;
    UpdatePlayerData(std::string(_accountKey), *_account, nullptr);
}

// Unlike Reset this leaves null pointers, so a currency or statistic view made afterwards starts
// at 0.
void LocalPlayerData::ResetForTests() {
    Currencies.reset();
    Statistics.reset();
    _account.reset();
    Pause = false;
}

}  // namespace Tarnel
