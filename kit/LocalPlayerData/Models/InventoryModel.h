// The counted inventory record: entries by item id, the running total and its limit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Tarnel {

// One item entry. T is saved with the entry, so it must have a JSON form (see engine/save/Json.h).
template <class T>
class InventoryItem {
  public:
    InventoryItem() = default;
    // A new entry made at `now` (UTC seconds): count 0, both stamps `now`.
    explicit InventoryItem(int64_t now) : CreateTime(now), LastUpdate(now) {}

    int32_t Count = 0;
    int64_t CreateTime = 0;
    int64_t LastUpdate = 0;
    T Param{};

    VANTOR_JSON_FIELDS(Count, CreateTime, LastUpdate, Param)
};

template <class T>
class InventoryModel : public LocalBaseModel {
  public:
    // Entries keep their address while the model lives (a std::map never moves its values).
    std::map<std::string, InventoryItem<T>> AllItems;
    bool IsNew = true;
    int32_t TotalCount = 0;
    // 0 or less: no limit.
    int32_t LimitCount = 0;

    // A stored count or total below zero reads as 0, named in `cleared` (the record is then kept aside).
    void ClearInvalidAmounts(std::vector<std::string>& cleared) {
        for (auto& [id, item] : AllItems) {
            if (item.Count >= 0) continue;
            item.Count = 0;
            cleared.push_back(id);
        }
        if (TotalCount < 0) {
            TotalCount = 0;
            cleared.push_back("TotalCount");
        }
    }

    VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, AllItems, IsNew, TotalCount, LimitCount)
};

}  // namespace Tarnel
