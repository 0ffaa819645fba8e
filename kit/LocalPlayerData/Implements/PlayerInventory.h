// PlayerInventory<T>: a saved store of counted items by id, with a running total and an optional limit.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "engine/platform/Log.h"
#include "engine/task/Task.h"
#include "framework/Utils/DateUtils.h"
#include "kit/LocalPlayerData/Models/InventoryModel.h"
#include "kit/LocalPlayerData/PlayerBase.h"

namespace Tarnel {

// Ids compare exactly. Every successful change saves the whole model (fire-and-forget); refusals give
// false and save nothing. Counts and totals never pass the largest 32-bit value: a change that would is
// refused with an error line. Main thread only.
template <class T>
class PlayerInventory : public PlayerBase<InventoryModel<T>> {
    using Base = PlayerBase<InventoryModel<T>>;

  public:
    // (id, old count, new count, reason) after every successful Add or Subtract.
    std::function<void(const std::string&, int32_t, int32_t, const std::string&)> OnCountChange;
    // (new parameter) after every successful SetParam.
    std::function<void(const T&)> OnParamChange;
    // (id, amount, new total, reason) after a Subtract or an Add that has a reason; nothing sets them.
    static inline std::function<void(const std::string&, int32_t, int32_t, const std::string&)> LogSpend;
    static inline std::function<void(const std::string&, int32_t, int32_t, const std::string&)> LogEarn;

    explicit PlayerInventory(std::string key) : Base(std::move(key)) {}

    using Base::Load;
    // Loads the model, then puts a copy of each deposit entry whose id is not stored yet. Stored
    // entries are never touched, TotalCount is not changed and nothing is saved.
    engine::Task<void> Load(std::map<std::string, InventoryItem<T>> dcInitDeposit) {
        auto alive = this->AliveToken();
        co_await Base::Load();
        if (!*alive || !this->_model) co_return;
        for (auto& [id, item] : dcInitDeposit) this->_model->AllItems.try_emplace(id, item);
    }

    // 0 when there is no entry.
    int32_t GetCount(const std::string& id) const {
        const InventoryItem<T>* item = Find(id);
        return item ? item->Count : 0;
    }
    // The entry itself (changes to it are not counted in the total), or null.
    InventoryItem<T>* GetItem(const std::string& id) { return const_cast<InventoryItem<T>*>(Find(id)); }
    // T's default when there is no entry.
    T GetParam(const std::string& id) const {
        const InventoryItem<T>* item = Find(id);
        return item ? item->Param : T{};
    }

    bool New() const { return this->_model && this->_model->IsNew; }
    // Stores the flag and saves.
    void SetNew(bool value) {
        if (!Loaded("New")) return;
        this->_model->IsNew = value;
        this->Save();
    }

    int32_t GetLimit() const { return this->_model ? this->_model->LimitCount : 0; }
    // 0 or less: no limit. Saves.
    void SetLimit(int32_t value) {
        if (!Loaded("SetLimit")) return;
        this->_model->LimitCount = value;
        this->Save();
    }
    int32_t GetTotal() const { return this->_model ? this->_model->TotalCount : 0; }

    // Adds `count` (> 0) of `id`, making the entry when there is none. A refusal by the limit keeps
    // that new entry at count 0 (unsaved until the next save). `param`, when it holds a value, must hold
    // a T: it replaces the entry's parameter; another type is refused with an error line.
    bool Add(const std::string& id, int32_t count, const std::string& reason, const std::any& param = {}) {
        if (count <= 0 || !Loaded("Add")) return false;
        const T* newParam = nullptr;
        if (param.has_value()) {
            newParam = std::any_cast<T>(&param);
            if (!newParam) {
                engine::Debug::LogError("Add of \"" + id + "\" to \"" + this->_key +
                                        "\" refused: the parameter is not of the store's type");
                return false;
            }
        }
        auto& model = *this->_model;
        const int64_t now = Orvik::DateUtils::UtcSecondNow();
        auto [it, made] = model.AllItems.try_emplace(id, InventoryItem<T>(now));
        InventoryItem<T>& item = it->second;
        const int64_t newTotal = int64_t{model.TotalCount} + count;
        if (model.LimitCount > 0 && newTotal > model.LimitCount) return false;
        if (newTotal > kMax || int64_t{item.Count} + count > kMax) {
            engine::Debug::LogError("Add of " + std::to_string(count) + " \"" + id + "\" to \"" + this->_key +
                                    "\" refused: the count would pass " + std::to_string(kMax));
            return false;
        }
        if (newParam) item.Param = *newParam;
        const int32_t old = item.Count;
        item.Count = old + count;
        item.LastUpdate = now;
        model.TotalCount = static_cast<int32_t>(newTotal);
        const int32_t total = model.TotalCount;
        const int32_t current = item.Count;
        if (OnCountChange) OnCountChange(id, old, current, reason);
        if (!reason.empty() && LogEarn) LogEarn(id, count, total, reason);
        this->Save();
        return true;
    }

    // Takes `count` (> 0) of `id`; refused when there is no entry or it holds fewer. An entry that
    // reaches 0 stays.
    bool Subtract(const std::string& id, int32_t count, const std::string& reason) {
        if (count <= 0 || !Loaded("Subtract")) return false;
        InventoryItem<T>* item = GetItem(id);
        if (!item || item->Count < count) return false;
        auto& model = *this->_model;
        const int32_t old = item->Count;
        item->Count = old - count;
        item->LastUpdate = Orvik::DateUtils::UtcSecondNow();
        // Entries from a deposit are outside the total: it never goes below the int range.
        model.TotalCount = static_cast<int32_t>(std::max<int64_t>(int64_t{model.TotalCount} - count, kMin));
        const int32_t total = model.TotalCount;
        const int32_t current = item->Count;
        if (OnCountChange) OnCountChange(id, old, current, reason);
        if (!reason.empty() && LogSpend) LogSpend(id, count, total, reason);
        this->Save();
        return true;
    }

    // Sets the parameter of an existing entry (the stamps stay) and saves.
    bool SetParam(const std::string& id, const T& param) {
        if (!Loaded("SetParam")) return false;
        InventoryItem<T>* item = GetItem(id);
        if (!item) return false;
        item->Param = param;
        if (OnParamChange) OnParamChange(item->Param);
        this->Save();
        return true;
    }

  private:
    static constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    static constexpr int64_t kMin = std::numeric_limits<int32_t>::min();

    const InventoryItem<T>* Find(const std::string& id) const {
        if (!this->_model) return nullptr;
        auto it = this->_model->AllItems.find(id);
        return it == this->_model->AllItems.end() ? nullptr : &it->second;
    }
    bool Loaded(const char* what) const {
        if (this->_model) return true;
        engine::Debug::LogError(std::string(what) + " before the inventory \"" + this->_key +
                                "\" was loaded");
        return false;
    }
};

}  // namespace Tarnel
