// The save store's facade: keyed models loaded with their defaults, saved with a raised Version.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/save/SaveStore.h"
#include "engine/task/Task.h"
#include "kit/LocalPlayerData/Define.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"
#include "kit/LocalPlayerData/Models/PlayFabAccountModel.h"

namespace Tarnel {

class PlayerCurrencies;
class PlayerStatistics;

// Static members only; main thread only.
class LocalPlayerData {
  public:
    static constexpr std::string_view _accountKey = "Account";

    static std::unique_ptr<PlayerCurrencies> Currencies;
    static std::unique_ptr<PlayerStatistics> Statistics;
    // While true, UpdatePlayerData saves nothing. Nothing sets it.
    static bool Pause;

    // Makes and loads the currency and statistic stores (together), then loads the account record.
    static engine::Task<void> Init(std::vector<CurrencyUpdateData> lstInitCurrencies);

    // The model stored under `key`, or a new default one when nothing readable is stored (an unreadable
    // record, or one the store fails to read, logs "Load Data Error " + key and its bytes are kept
    // aside). Null for an empty key.
    template <class T>
    static engine::Task<std::unique_ptr<T>> GetPlayerData(std::string key) {
        if (key.empty()) co_return nullptr;
        std::optional<std::string> text = co_await ReadRecord(key);
        auto model = std::make_unique<T>();
        if (text && !ReadModel(key, *text, *model))
            model = std::make_unique<T>();
        else if (text)
            CheckAmounts(key, *text, *model);
        co_return model;
    }

    // Raises data.Version by one and starts the save of a snapshot of `data`; returns at once. The third
    // argument has no effect.
    template <class T>
    static void UpdatePlayerData(const std::string& key, T& data, const LocalBaseModel* playFabModel) {
        SaveModel(key, data);
    }

    // New stores for Currencies and Statistics, not loaded.
    static void Reset();

    static std::string GetPlayFabId();
    static std::string GetCustomId();
    static LoginType GetLoginType();
    // Sets the account record's fields and saves it under "Account".
    static void SetAccountInfo(const std::string& playfabId, LoginType loginType,
                               const std::string& customId);

    // The text a model is stored as.
    static std::string Serialize(const LocalBaseModel& model);
    // Reads stored `text` into `model` (a stored null leaves it as it is). On failure gives false and
    // the reason in `why`; `model` may then be half-read and must be thrown away.
    static bool TryReadModel(std::string_view text, LocalBaseModel& model, std::string& why);

    // Tests: drops the stores and the account record.
    static void ResetForTests();

  private:
    static engine::Task<std::optional<std::string>> ReadRecord(std::string key);
    // A model with amounts (currencies, statistics) sets those that are not finite or below zero to 0;
    // the stored bytes are then kept aside, with an error line naming the amounts.
    template <class T>
    static void CheckAmounts(const std::string& key, const std::string& text, T& model) {
        if constexpr (requires(T & m, std::vector<std::string> & names) { m.ClearInvalidAmounts(names); }) {
            std::vector<std::string> cleared;
            model.ClearInvalidAmounts(cleared);
            if (!cleared.empty()) ReportClearedAmounts(key, text, cleared);
        }
    }
    static void ReportClearedAmounts(const std::string& key, const std::string& text,
                                     const std::vector<std::string>& names);
    // TryReadModel; a failure logs "Load Data Error " + key and keeps the bytes aside.
    static bool ReadModel(const std::string& key, const std::string& text, LocalBaseModel& model);
    static void SaveModel(const std::string& key, LocalBaseModel& data);

    static std::unique_ptr<PlayFabAccountModel> _account;
};

}  // namespace Tarnel
