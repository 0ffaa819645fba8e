// Demangled type names, cached per type.
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

struct Names {
    std::string qualified;
    std::string shortName;
};

// Both names are built on the first request and kept. The references stay valid after the lock is
// released, because the map's entries don't move on a rehash and none is erased.
const Names& Lookup(const std::type_info& type) {
    static std::mutex mutex;
    static std::unordered_map<std::type_index, Names> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(type);
    if (it != cache.end()) return it->second;
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A name that cannot be demangled is used as type.name() gives it.
    std::string name = status == 0 && raw ? raw : type.name();
    // The demangler allocates with malloc, so free releases it; null is allowed.
    std::free(raw);
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    // Short name: the part after the last "." that is outside template brackets.
    size_t cut = 0;
    // "engine.Pool<engine.Enemy>" is cut after the first dot only, giving "Pool<engine.Enemy>", as
    // the second dot lies at depth 1.
    int depth = 0;
    for (size_t i = 0; i < dotted.size(); ++i) {
        if (dotted[i] == '<') ++depth;
        else if (dotted[i] == '>') --depth;
        else if (dotted[i] == '.' && depth == 0) cut = i + 1;
    }
    Names names{dotted, dotted.substr(cut)};
    return cache.emplace(type, std::move(names)).first->second;
}

}  // namespace

const std::string& QualifiedTypeName(const std::type_info& type) { return Lookup(type).qualified; }
const std::string& ShortTypeName(const std::type_info& type) { return Lookup(type).shortName; }

}  // namespace engine
