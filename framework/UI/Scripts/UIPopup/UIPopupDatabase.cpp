// UIPopupDatabase: lookup by name, the template registry and the JSON form.
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/platform/Log.h"

namespace Orvik {

namespace {
// A static inside a function is built on first use, so templates can be registered from static
// initialisers in any order. The std::less<> comparator lets find take a string_view without
// building a string.
std::map<std::string, UIPopupTemplate, std::less<>>& Templates() {
    static std::map<std::string, UIPopupTemplate, std::less<>> t;
    return t;
}
}  // namespace

// With duplicate names the earlier row wins. The pointer refers into the vector and becomes
// invalid when rows are added or cleared.
const UIPopupLink* UIPopupDatabase::Find(std::string_view name) const {
    for (const auto& link : database)
        if (link.name == name) return &link;
    return nullptr;
}

void UIPopupDatabase::RegisterTemplate(std::string key, UIPopupTemplate builder) {
    Templates()[std::move(key)] = std::move(builder);
}

// Returns a copy of the builder; an unknown key gives an empty function, which tests as false.
UIPopupTemplate UIPopupDatabase::FindTemplate(std::string_view key) {
    auto& t = Templates();
    auto it = t.find(key);
    return it == t.end() ? UIPopupTemplate{} : it->second;
}

UIPopupDatabase UIPopupDatabase::FromJson(const nlohmann::json& json) {
    UIPopupDatabase db;
    if (!json.is_object() || !json.contains("database") || !json["database"].is_array()) {
        engine::Debug::LogError("Popup database: expected an object with a \"database\" array");
        return db;
    }
    for (const auto& row : json["database"]) {
        if (!row.is_object() || !row.contains("name") || !row["name"].is_string()) {
            engine::Debug::LogError("Popup database: a row without a name is skipped");
            continue;
        }
        UIPopupLink link;
        link.name = row["name"].get<std::string>();
        std::string key = link.name;
        // A "template" that is not a string is ignored and the name serves as the key.
        if (row.contains("template") && row["template"].is_string()) key = row["template"].get<std::string>();
        // The builder is copied into the row now, so templates must be registered before the JSON
        // is read; a later registration does not reach existing rows.
        link.popup = FindTemplate(key);
        if (!link.popup) engine::Debug::LogError("Popup database: no popup template registered as " + key);
        db.database.push_back(std::move(link));
    }
    return db;
}

UIPopupDatabase UIPopupDatabase::Load(std::string_view assetName) {
    auto json = engine::Assets::LoadJson(assetName);
    if (!json) return {};
    return FromJson(*json);
}

}  // namespace Orvik
