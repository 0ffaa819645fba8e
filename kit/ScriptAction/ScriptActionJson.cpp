// ScriptActionJson: the registry of action classes and the readers of stored actions.
#include "kit/ScriptAction/ScriptActionJson.h"

#include <exception>
#include <map>

#include "engine/platform/Log.h"

namespace Tarnel {

namespace {

// Keeps factories by type key and turns actions into stored text and back. Of writes an action's
// fields beside its key; Deserialize finds the factory for that key, makes a fresh action and lets
// it read those fields. A key must therefore be registered before its text is read. Bad text ends
// in an error line and a null or empty result, not an exception.
std::map<std::string, ScriptActionJson::Factory, std::less<>>& Registry() {
    static std::map<std::string, ScriptActionJson::Factory, std::less<>> types;
    return types;
}

}  // namespace

void ScriptActionJson::Register(std::string type, Factory make) {
    Registry().insert_or_assign(std::move(type), std::move(make));
}

std::shared_ptr<ScriptAction> ScriptActionJson::Deserialize(std::string_view type, std::string_view json) {
    auto& types = Registry();
    auto it = types.find(type);
    // An empty factory counts as unregistered: calling it below would throw
    // std::bad_function_call.
    if (it == types.end() || !it->second) {
        engine::Debug::LogError("No action  type " + std::string(type));
        return nullptr;
    }
    try {
        engine::json::Json j = engine::json::Parse(json);
        // Tested before the object check, so a stored null gives no action without an error line.
        if (j.is_null()) return nullptr;
        if (!j.is_object()) throw engine::json::ReadError("expected an object");
        std::shared_ptr<ScriptAction> action = it->second();
        if (!action) return nullptr;
        action->ReadJson(j);
        return action;
    } catch (const std::exception& e) {
        // ReadError from the readers; anything else from an action's own reader.
        engine::Debug::LogError(e.what());
    }
    return nullptr;
}

ScriptActionJson ScriptActionJson::Of(std::string type, const ScriptAction& action) {
    ScriptActionJson json;
    json.Type = std::move(type);
    json.JsonData = engine::json::Dump(engine::json::ToJson(action));
    return json;
}

std::vector<ScriptActionJson> ScriptActionJson::ReadList(std::string_view text) {
    std::vector<ScriptActionJson> list;
    try {
        engine::json::FromJson(engine::json::Parse(text), list);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("Stored actions do not read: ") + e.what());
        // Drops entries a failed read may have left, so callers get the whole list or nothing.
        list.clear();
    }
    return list;
}

std::string ScriptActionJson::WriteList(const std::vector<ScriptActionJson>& list) {
    return engine::json::Dump(engine::json::ToJson(list));
}

}  // namespace Tarnel
