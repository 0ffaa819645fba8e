// ScriptActionJson: the stored form of one action, {Type, JsonData}, and the registry of type keys.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/save/Json.h"
#include "kit/ScriptAction/ScriptAction.h"

namespace Tarnel {

class ScriptActionJson {
  public:
    // Makes a fresh action of one registered class.
    using Factory = std::function<std::shared_ptr<ScriptAction>()>;

    // The registry key of the action's class.
    std::string Type;
    // The action's fields as JSON text.
    std::string JsonData;

    bool operator==(const ScriptActionJson&) const = default;

    // Adds `type`, or replaces the class of an existing key. The registry lives for the whole
    // program and starts empty; only registered keys are ever read back.
    static void Register(std::string type, Factory make);
    template <std::derived_from<ScriptAction> T>
    static void Register(std::string type) {
        Register(std::move(type),
                 [] { return std::static_pointer_cast<ScriptAction>(std::make_shared<T>()); });
    }

    // Reads `json` as an action of the class registered under `type`. None, with an error line,
    // for a key that is not registered ("No action  type <key>") or text that does not read as
    // that class (the reader's message); none, quietly, for the text "null".
    static std::shared_ptr<ScriptAction> Deserialize(std::string_view type, std::string_view json);
    std::shared_ptr<ScriptAction> Deserialize() const { return Deserialize(Type, JsonData); }
    // None without reading when Type is not T's qualified name ("Tarnel.ScriptMultiAction");
    // std::bad_cast when the action read back is not a T.
    template <class T>
    std::shared_ptr<T> Deserialize() const {
        if (Type != engine::QualifiedTypeName<T>()) return nullptr;
        std::shared_ptr<ScriptAction> action = Deserialize(Type, JsonData);
        if (!action) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(action);
        if (!typed) throw std::bad_cast();
        return typed;
    }

    // The stored form of `action` under `type`: its fields as the JSON reader reads them back.
    static ScriptActionJson Of(std::string type, const ScriptAction& action);

    // Reads a stored list: a JSON array of {"Type", "JsonData"} objects (the form a sequence or a
    // dialogue frame is stored in). Bad text gives an empty list and an error line naming the fault.
    static std::vector<ScriptActionJson> ReadList(std::string_view text);
    // The text ReadList reads.
    static std::string WriteList(const std::vector<ScriptActionJson>& list);

    VANTOR_JSON_FIELDS(Type, JsonData)
};

}  // namespace Tarnel
