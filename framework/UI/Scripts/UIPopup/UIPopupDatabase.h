// UIPopupDatabase: the popup templates by popup name (rows of UIPopupLink), from code or a JSON data asset.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Orvik {

// Builds one popup's objects under `parent` (the popup container, or null for the scene root) and
// returns the popup's root (null on failure). Building in place matters for templates that hold
// nested canvases: a canvas enabled outside any canvas takes the whole screen as its rectangle.
using UIPopupTemplate = std::function<engine::GameObject*(engine::Transform* parent)>;

struct UIPopupLink {
    std::string name;       // the popup name, compared exactly
    UIPopupTemplate popup;  // empty: the row cannot make a popup
};

class UIPopupDatabase {
  public:
    std::vector<UIPopupLink> database;

    // Editor reset: no rows.
    void Reset() { database.clear(); }
    // The first row of that name, or null.
    const UIPopupLink* Find(std::string_view name) const;

    // Builders registered by template key, for databases read from JSON. A key registered again
    // replaces the builder.
    static void RegisterTemplate(std::string key, UIPopupTemplate builder);
    static UIPopupTemplate FindTemplate(std::string_view key);

    // {"database": [{"name": "MessageBox", "template": "MessageBox"}, ...]}; "template" defaults to
    // the name. A row whose template key is not registered is kept without a template, with an
    // error line; a malformed document gives an empty database and an error line.
    static UIPopupDatabase FromJson(const nlohmann::json& json);
    // The JSON data asset of that name (engine/assets); empty with an error line when missing.
    static UIPopupDatabase Load(std::string_view assetName);
};

}  // namespace Orvik
