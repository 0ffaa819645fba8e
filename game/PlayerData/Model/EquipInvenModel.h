// The saved equipment inventory: owned items in the order they were added.
#pragma once

#include <vector>

#include "engine/save/Json.h"
#include "game/EquipItemInfo.h"
#include "kit/LocalPlayerData/Models/LocalBaseModel.h"

namespace Vantor {

// Converts the owned items to and from a JSON list under "Items", with the base model's fields
// handled first in both directions. Writing keeps the vector's order and reading restores it.
// Reading is strict about shape: a wrong type throws ReadError, while an absent or null list is
// accepted.
class EquipInvenModel : public Tarnel::LocalBaseModel {
  public:
    std::vector<EquipItemInfo> Items;

    // Each item as {"Uid", "Id", "Level", "Rarity"}; a missing field keeps the item's default.
    void WriteJson(engine::json::Json& j) const override {
        LocalBaseModel::WriteJson(j);
        engine::json::Json list = engine::json::Json::array();
        for (const EquipItemInfo& item : Items) {
            engine::json::Json o = engine::json::Json::object();
            engine::json::WriteField(o, "Uid", item.Uid);
            engine::json::WriteField(o, "Id", item.Id);
            engine::json::WriteField(o, "Level", item.Level);
            engine::json::WriteField(o, "Rarity", item.Rarity);
            list.push_back(std::move(o));
        }
        j["Items"] = std::move(list);
    }
    void ReadJson(const engine::json::Json& j) override {
        LocalBaseModel::ReadJson(j);
        auto it = j.find("Items");
        // Items is left as it was here, not cleared.
        if (it == j.end() || it->is_null()) return;
        if (!it->is_array()) throw engine::json::ReadError("Items: expected a list");
        // Items are gathered in a local list and moved over at the end, so a bad entry that throws
        // halfway leaves the previous Items whole.
        std::vector<EquipItemInfo> items;
        items.reserve(it->size());
        size_t i = 0;
        for (const auto& e : *it) {
            if (!e.is_object())
                throw engine::json::ReadError("Items[" + std::to_string(i) + "]: expected an object");
            EquipItemInfo item;
            try {
                engine::json::ReadField(e, "Uid", item.Uid);
                engine::json::ReadField(e, "Id", item.Id);
                engine::json::ReadField(e, "Level", item.Level);
                engine::json::ReadField(e, "Rarity", item.Rarity);
            } catch (const engine::json::ReadError& err) {
                // The index is put in front of the field error, so a failure in the third item
                // starts with "Items[2].".
                throw engine::json::ReadError("Items[" + std::to_string(i) + "]." + err.what());
            }
            items.push_back(std::move(item));
            ++i;
        }
        Items = std::move(items);
    }
};

}  // namespace Vantor
