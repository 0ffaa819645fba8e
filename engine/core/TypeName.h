// Type names for messages: short ("UIManager") and qualified with dots ("Orvik.UIManager").
#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// From a runtime type: the demangled name with "::" written as ".".
const std::string& QualifiedTypeName(const std::type_info& type);
// The last segment of the qualified name (template arguments kept, e.g. "Pool<Enemy>").
const std::string& ShortTypeName(const std::type_info& type);

template <class T>
const std::string& QualifiedTypeName() {
    return QualifiedTypeName(typeid(T));
}
template <class T>
const std::string& ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
