// Shared form of the icon databases: a list of (key, picture) entries read from a JSON data asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"

namespace Vantor {

// Entry provides: `using Key`, `static constexpr const char* KeyField, PictureField`, members reached by
// `Key GetKey() const`, `Key& KeyOf()` and `std::shared_ptr<engine::Sprite>& PictureOf()`.
template <class Entry>
class IconDatabase {
  public:
    using Key = typename Entry::Key;
    std::vector<Entry> database;

    // The first entry of `key` in list order, or null.
    const Entry* FindEntry(Key key) const {
        for (const auto& e : database)
            if (e.GetKey() == key) return &e;
        return nullptr;
    }

    // Reads {"database": [{KeyField: member name, PictureField: sprite name}, ...]} from the data asset
    // `assetName`. An entry with an unknown member or a bad field is logged and skipped; a picture that
    // does not load stays empty (the asset loader names it). A missing or malformed asset gives none.
    void LoadFrom(std::string_view assetName) {
        database.clear();
        auto json = engine::Assets::LoadJson(assetName);
        if (!json) return;
        const std::string where = "[" + std::string(assetName) + "]: ";
        if (!json->is_object() || !json->contains("database") || !(*json)["database"].is_array()) {
            engine::Debug::LogError(where + "no database list");
            return;
        }
        for (const auto& row : (*json)["database"]) {
            const nlohmann::json key =
                row.is_object() ? row.value(Entry::KeyField, nlohmann::json()) : nlohmann::json();
            const nlohmann::json pic =
                row.is_object() ? row.value(Entry::PictureField, nlohmann::json()) : nlohmann::json();
            std::optional<Key> parsed;
            if (key.is_string()) parsed = engine::EnumParse<Key>(key.get<std::string>());
            if (!parsed || !pic.is_string()) {
                engine::Debug::LogError(where + "bad entry " + row.dump());
                continue;
            }
            Entry e;
            e.KeyOf() = *parsed;
            e.PictureOf() = engine::Assets::LoadSprite(pic.get<std::string>());
            database.push_back(std::move(e));
        }
    }
};

}  // namespace Vantor
