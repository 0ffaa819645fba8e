// Base of every saved model: the save counter and the JSON hooks of the save store.
#pragma once

#include <cstdint>
#include <typeinfo>

#include "engine/save/Json.h"

namespace Tarnel {

class LocalBaseModel {
  public:
    LocalBaseModel() = default;
    LocalBaseModel(const LocalBaseModel&) = default;
    LocalBaseModel& operator=(const LocalBaseModel&) = default;
    virtual ~LocalBaseModel() = default;

    // 0 in a new model; raised by one at every save, before the save starts.
    int32_t Version = 0;

    // Derived models declare theirs with VANTOR_JSON_FIELDS_WITH_BASE(LocalBaseModel, ...).
    virtual void WriteJson(engine::json::Json& j) const { engine::json::WriteField(j, "Version", Version); }
    virtual void ReadJson(const engine::json::Json& j) { engine::json::ReadField(j, "Version", Version); }
    // The direct-text save path (see engine/save/Json.h): used only when the most derived type declared
    // its fields with the macro, else the text is made through WriteJson.
    virtual void WriteJsonText(engine::json::Writer& w) const {
        engine::json::WriteField(w, "Version", Version);
    }
    virtual const std::type_info& JsonTextType() const { return typeid(LocalBaseModel); }
};

}  // namespace Tarnel
