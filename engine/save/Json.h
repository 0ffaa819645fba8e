// JSON for saved models: strict typed reads into defaults, insertion-ordered objects, a field macro.
//
// Rules of a read (FromJson):
// - A field the JSON lacks, or holds as null, keeps the value the model already has (its default).
// - Lists and maps read in replace the model's own (never appended to).
// - A value of the wrong type, a number that does not fit, an unknown enum name: ReadError. The caller
//   throws the whole model away; nothing here is undefined behaviour on any input.
// - Maps keyed by enum are written with the member names; by integers, with their decimal text.
// - Objects are nlohmann::ordered_json, so tsl::ordered_map keeps its order through a save and a load.
// - Non-finite floating values are written as "NaN", "Infinity", "-Infinity" and read back.
//
//   struct Hero { int Level = 1; std::vector<std::string> Items; VANTOR_JSON_FIELDS(Level, Items) };
#pragma once

#include <tsl/ordered_map.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/platform/Enum.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

// A stored text that does not read as the model; what() names the field path.
class ReadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept Model = requires(T& t, const T& ct, Json& j, const Json& cj) {
    ct.WriteJson(j);
    t.ReadJson(cj);
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
template <class K, class V, class H, class E, class A, class C, class I>
struct IsMap<tsl::ordered_map<K, V, H, E, A, C, I>> : std::true_type {};

template <class T>
constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

// A whole number into T, or a ReadError.
template <class T>
T CheckedInteger(const Json& j) {
    using L = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v <= static_cast<uint64_t>(L::max())) return static_cast<T>(v);
    } else if (j.is_number_integer()) {
        auto v = j.get<int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v >= static_cast<int64_t>(L::min()) && v <= static_cast<int64_t>(L::max()))
                return static_cast<T>(v);
        } else {
            if (v >= 0 && static_cast<uint64_t>(v) <= static_cast<uint64_t>(L::max()))
                return static_cast<T>(v);
        }
    } else if (j.is_number_float()) {
        double d = j.get<double>();
        // 2^digits is exact in a double; the range test keeps the cast defined.
        double upper = std::ldexp(1.0, L::digits);
        double lower = std::is_signed_v<T> ? -upper : 0.0;
        if (std::isfinite(d) && std::trunc(d) == d && d >= lower && d < upper) return static_cast<T>(d);
    } else {
        throw ReadError("expected a whole number");
    }
    throw ReadError("number out of range: " + j.dump());
}

template <class T>
T CheckedFloat(const Json& j) {
    double d;
    if (j.is_number()) {
        d = j.get<double>();
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN")
            d = std::numeric_limits<double>::quiet_NaN();
        else if (s == "Infinity")
            d = std::numeric_limits<double>::infinity();
        else if (s == "-Infinity")
            d = -std::numeric_limits<double>::infinity();
        else
            throw ReadError("expected a number");
    } else {
        throw ReadError("expected a number");
    }
    if constexpr (std::is_same_v<T, float>) {
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            throw ReadError("number out of range: " + j.dump());
    }
    return static_cast<T>(d);
}

template <class T>
Json FloatToJson(T v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(v);
}

template <class K>
std::string KeyToText(const K& k) {
    if constexpr (std::is_same_v<K, std::string>) {
        return k;
    } else if constexpr (NamedEnum<K>) {
        return EnumName(k);
    } else if constexpr (kIsInteger<K>) {
        return std::to_string(k);
    } else {
        static_assert(sizeof(K) == 0, "map keys are text, enums or integers");
    }
}

template <class I>
std::optional<I> ParseInteger(std::string_view s) {
    I v{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

template <class K>
K KeyFromText(const std::string& s) {
    if constexpr (std::is_same_v<K, std::string>) {
        return s;
    } else if constexpr (NamedEnum<K>) {
        if (auto e = EnumParse<K>(s)) return *e;
        if (auto e = EnumParse<K>(s, true)) return *e;
        if (auto n = ParseInteger<std::underlying_type_t<K>>(s)) return static_cast<K>(*n);
        throw ReadError("unknown name \"" + s + "\"");
    } else {
        if (auto n = ParseInteger<K>(s)) return *n;
        throw ReadError("key is not a whole number: \"" + s + "\"");
    }
}

}  // namespace detail

template <class T>
Json ToJson(const T& v);
template <class T>
void FromJson(const Json& j, T& out);

template <class T>
Json ToJson(const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v;
    } else if constexpr (detail::kIsInteger<T>) {
        return v;
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::FloatToJson(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (NamedEnum<T>) {
        if (EnumIsDefined(v)) return EnumName(v);
        return static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (detail::IsOptional<T>::value) {
        return v ? ToJson(*v) : Json();
    } else if constexpr (detail::IsVector<T>::value) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(ToJson(e));
        return a;
    } else if constexpr (detail::IsMap<T>::value) {
        Json o = Json::object();
        for (const auto& [k, e] : v) o[detail::KeyToText(k)] = ToJson(e);
        return o;
    } else if constexpr (Model<T>) {
        Json o = Json::object();
        v.WriteJson(o);
        return o;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template <class T>
void FromJson(const Json& j, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) throw ReadError("expected true or false");
        out = j.get<bool>();
    } else if constexpr (detail::kIsInteger<T>) {
        out = detail::CheckedInteger<T>(j);
    } else if constexpr (std::is_floating_point_v<T>) {
        out = detail::CheckedFloat<T>(j);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) return;
        if (!j.is_string()) throw ReadError("expected a text");
        out = j.get_ref<const std::string&>();
    } else if constexpr (NamedEnum<T>) {
        if (j.is_string()) {
            out = detail::KeyFromText<T>(j.get_ref<const std::string&>());
        } else if (j.is_number()) {
            out = static_cast<T>(detail::CheckedInteger<std::underlying_type_t<T>>(j));
        } else {
            throw ReadError("expected a name");
        }
    } else if constexpr (detail::IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type v{};
        FromJson(j, v);
        out = std::move(v);
    } else if constexpr (detail::IsVector<T>::value) {
        if (j.is_null()) return;
        if (!j.is_array()) throw ReadError("expected a list");
        T list;
        list.reserve(j.size());
        size_t i = 0;
        for (const auto& e : j) {
            typename T::value_type v{};
            try {
                FromJson(e, v);
            } catch (const ReadError& err) {
                throw ReadError("[" + std::to_string(i) + "]: " + err.what());
            }
            list.push_back(std::move(v));
            ++i;
        }
        out = std::move(list);
    } else if constexpr (detail::IsMap<T>::value) {
        if (j.is_null()) return;
        if (!j.is_object()) throw ReadError("expected an object");
        T map;
        for (auto it = j.begin(); it != j.end(); ++it) {
            try {
                auto key = detail::KeyFromText<typename T::key_type>(it.key());
                typename T::mapped_type v{};
                FromJson(it.value(), v);
                map.insert_or_assign(std::move(key), std::move(v));
            } catch (const ReadError& err) {
                throw ReadError("[\"" + it.key() + "\"]: " + err.what());
            }
        }
        out = std::move(map);
    } else if constexpr (Model<T>) {
        if (j.is_null()) return;
        if (!j.is_object()) throw ReadError("expected an object");
        out.ReadJson(j);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// Writes `field` under `name` (used by the field macros).
template <class T>
void WriteField(Json& j, const char* name, const T& field) {
    j[name] = ToJson(field);
}

// Reads `name` into `field` when present; a missing field keeps its value.
template <class T>
void ReadField(const Json& j, const char* name, T& field) {
    auto it = j.find(name);
    if (it == j.end()) return;
    try {
        FromJson(*it, field);
    } catch (const ReadError& err) {
        std::string_view what = err.what();
        throw ReadError(std::string(name) + (what.starts_with("[") ? "" : ": ") + std::string(what));
    }
}

// Parses stored text; ReadError on malformed or truncated JSON.
inline Json Parse(std::string_view text) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw ReadError(e.what());
    }
}

// Compact text; never throws (invalid UTF-8 in a string is replaced by U+FFFD).
inline std::string Dump(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads stored text into `model` (a stored null leaves it as it is). On failure gives false and the reason
// in `why`; `model` may then be half-read and must be thrown away.
template <class M>
bool ReadModelText(std::string_view text, M& model, std::string& why) {
    try {
        Json j = Parse(text);
        if (j.is_null()) return true;
        if (!j.is_object()) throw ReadError("expected an object");
        model.ReadJson(j);
        return true;
    } catch (const std::exception& e) {
        // ReadError from these readers; anything else from a model's own reader.
        why = e.what();
    }
    return false;
}

}  // namespace engine::json

// Field lists: each field is written under its own name, in the order given (up to 80 fields).
#define VANTOR_JSON_PARENS ()
#define VANTOR_JSON_EXPAND(...) VANTOR_JSON_EXPAND4(VANTOR_JSON_EXPAND4(VANTOR_JSON_EXPAND4(__VA_ARGS__)))
#define VANTOR_JSON_EXPAND4(...) VANTOR_JSON_EXPAND3(VANTOR_JSON_EXPAND3(VANTOR_JSON_EXPAND3(__VA_ARGS__)))
#define VANTOR_JSON_EXPAND3(...) VANTOR_JSON_EXPAND2(VANTOR_JSON_EXPAND2(VANTOR_JSON_EXPAND2(__VA_ARGS__)))
#define VANTOR_JSON_EXPAND2(...) VANTOR_JSON_EXPAND1(VANTOR_JSON_EXPAND1(VANTOR_JSON_EXPAND1(__VA_ARGS__)))
#define VANTOR_JSON_EXPAND1(...) __VA_ARGS__
#define VANTOR_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(VANTOR_JSON_EXPAND(VANTOR_JSON_FOR_EACH_HELPER(macro, __VA_ARGS__)))
#define VANTOR_JSON_FOR_EACH_HELPER(macro, a1, ...) \
    macro(a1) __VA_OPT__(VANTOR_JSON_FOR_EACH_AGAIN VANTOR_JSON_PARENS(macro, __VA_ARGS__))
#define VANTOR_JSON_FOR_EACH_AGAIN() VANTOR_JSON_FOR_EACH_HELPER
#define VANTOR_JSON_WRITE_ONE(f) ::engine::json::WriteField(j, #f, f);
#define VANTOR_JSON_READ_ONE(f) ::engine::json::ReadField(j, #f, f);

// Declares WriteJson and ReadJson of a type from its field names (inside the class).
#define VANTOR_JSON_FIELDS(...)                                  \
    void WriteJson(::engine::json::Json& j) const {              \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_WRITE_ONE, __VA_ARGS__) \
    }                                                            \
    void ReadJson(const ::engine::json::Json& j) {               \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_READ_ONE, __VA_ARGS__)  \
    }

// The same for a type whose base has its own fields (written first). Overrides virtual ones of the base.
#define VANTOR_JSON_FIELDS_WITH_BASE(Base, ...)                  \
    void WriteJson(::engine::json::Json& j) const {              \
        Base::WriteJson(j);                                      \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_WRITE_ONE, __VA_ARGS__) \
    }                                                            \
    void ReadJson(const ::engine::json::Json& j) {               \
        Base::ReadJson(j);                                       \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_READ_ONE, __VA_ARGS__)  \
    }
