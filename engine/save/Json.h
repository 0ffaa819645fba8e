// JSON for saved models: strict typed reads into defaults, insertion-ordered objects, a field macro.
//
// Writing: ToText (direct text, the save path) and ToJson (a tree) give the same JSON.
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

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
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
        // Up to half a unit past the largest float rounds to it; beyond is out of range.
        constexpr double kMax = std::numeric_limits<float>::max();
        if (std::isfinite(d) && std::fabs(d) > kMax) {
            if (std::fabs(d) >= kMax + std::ldexp(1.0, 103))
                throw ReadError("number out of range: " + j.dump());
            d = std::copysign(kMax, d);
        }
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

// Appends compact JSON text: the fast path of a save, no tree is built. In strings that are not valid
// UTF-8 each bad byte becomes U+FFFD.
class Writer {
  public:
    std::string& Text() { return out_; }

    void BeginObject() {
        Sep();
        out_ += '{';
    }
    void EndObject() { out_ += '}'; }
    void BeginArray() {
        Sep();
        out_ += '[';
    }
    void EndArray() { out_ += ']'; }
    void Key(std::string_view name) {
        String(name);
        out_ += ':';
    }
    void Null() {
        Sep();
        out_ += "null";
    }
    void Bool(bool v) {
        Sep();
        out_ += v ? "true" : "false";
    }
    template <class I>
    void Integer(I v) {
        Sep();
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    // Shortest text that reads back to the same double; non-finite values as ToJson writes them.
    template <class F>
    void Float(F v) {
        Sep();
        if (std::isnan(v)) {
            out_ += "\"NaN\"";
        } else if (std::isinf(v)) {
            out_ += v > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        } else if (v == 0 && std::signbit(v)) {
            out_ += "-0.0";
        } else {
            // As a double, like the tree: both paths give the same value.
            char buf[40];
            auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v));
            out_.append(buf, r.ptr);
        }
    }
    void String(std::string_view s) {
        Sep();
        // Room for the worst case (six bytes per input byte), written through a pointer, then cut.
        size_t start = out_.size();
        out_.resize(start + s.size() * 6 + 2);
        char* p = out_.data() + start;
        *p++ = '"';
        size_t i = 0;
        while (i < s.size()) {
            auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
                *p++ = static_cast<char>(c);
                ++i;
            } else if (c < 0x80) {
                p = Escape(p, static_cast<char>(c));
                ++i;
            } else if (size_t len = Utf8Length(s, i)) {
                for (size_t k = 0; k < len; ++k) *p++ = s[i + k];
                i += len;
            } else {
                for (char r : {'\xEF', '\xBF', '\xBD'}) *p++ = r;
                ++i;
            }
        }
        *p++ = '"';
        out_.resize(static_cast<size_t>(p - out_.data()));
    }
    // A value already built as a tree.
    void Tree(const Json& j);

  private:
    // A comma unless this value opens a container or follows a key.
    void Sep() {
        if (out_.empty()) return;
        char last = out_.back();
        if (last != '{' && last != '[' && last != ':') out_ += ',';
    }
    // Writes the escape of an ASCII character that needs one; gives the new end.
    static char* Escape(char* p, char c) {
        const char* two = nullptr;
        switch (c) {
            case '"':
                two = "\\\"";
                break;
            case '\\':
                two = "\\\\";
                break;
            case '\b':
                two = "\\b";
                break;
            case '\f':
                two = "\\f";
                break;
            case '\n':
                two = "\\n";
                break;
            case '\r':
                two = "\\r";
                break;
            case '\t':
                two = "\\t";
                break;
            default:
                break;
        }
        if (two) {
            *p++ = two[0];
            *p++ = two[1];
            return p;
        }
        static constexpr char kHex[] = "0123456789abcdef";
        for (char h : {'\\', 'u', '0', '0'}) *p++ = h;
        *p++ = kHex[(c >> 4) & 0xF];
        *p++ = kHex[c & 0xF];
        return p;
    }
    // Length of the well-formed UTF-8 sequence at s[i] (a byte >= 0x80), or 0.
    static size_t Utf8Length(std::string_view s, size_t i) {
        auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
        unsigned char c = at(i);
        size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return 0;
        unsigned char lo = 0x80, hi = 0xBF;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
        if (at(i + 1) < lo || at(i + 1) > hi) return 0;
        for (size_t k = 2; k < len; ++k)
            if (at(i + k) < 0x80 || at(i + k) > 0xBF) return 0;
        return len;
    }

    std::string out_;
};

// Types whose fields were declared with the macros write text directly. JsonTextType names the class
// that declared them: a class that inherits them but writes its own WriteJson goes through the tree.
template <class T>
concept TextModel = requires(const T& t, Writer& w) {
    t.WriteJsonText(w);
    { t.JsonTextType() } -> std::same_as<const std::type_info&>;
};

template <class T>
void Write(Writer& w, const T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        w.Bool(v);
    } else if constexpr (detail::kIsInteger<T>) {
        w.Integer(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        w.Float(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.String(v);
    } else if constexpr (NamedEnum<T>) {
        if (EnumIsDefined(v))
            w.String(EnumName(v));
        else
            w.Integer(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (detail::IsOptional<T>::value) {
        if (v)
            Write(w, *v);
        else
            w.Null();
    } else if constexpr (detail::IsVector<T>::value) {
        w.BeginArray();
        for (const auto& e : v) Write(w, e);
        w.EndArray();
    } else if constexpr (detail::IsMap<T>::value) {
        w.BeginObject();
        for (const auto& [k, e] : v) {
            w.Key(detail::KeyToText(k));
            Write(w, e);
        }
        w.EndObject();
    } else if constexpr (TextModel<T>) {
        if (typeid(v) == v.JsonTextType()) {
            w.BeginObject();
            v.WriteJsonText(w);
            w.EndObject();
        } else {
            w.Tree(ToJson(v));
        }
    } else if constexpr (Model<T>) {
        w.Tree(ToJson(v));
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// The compact text of `v`: the same JSON as ToJson(v), without building it.
template <class T>
std::string ToText(const T& v) {
    // Sized by the largest text so far on this thread: no regrowth for a model saved again.
    static thread_local size_t hint = 256;
    Writer w;
    w.Text().reserve(hint);
    Write(w, v);
    hint = std::max(hint, w.Text().size() + 64);
    return std::move(w.Text());
}

// Writes `field` under `name` (used by the field macros).
template <class T>
void WriteField(Writer& w, const char* name, const T& field) {
    w.Key(name);
    Write(w, field);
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

inline void Writer::Tree(const Json& j) {
    Sep();
    out_ += Dump(j);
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
#define VANTOR_JSON_TEXT_ONE(f) ::engine::json::WriteField(w, #f, f);
#define VANTOR_JSON_READ_ONE(f) ::engine::json::ReadField(j, #f, f);

// Declares WriteJson, WriteJsonText and ReadJson of a type from its field names (inside the class).
#define VANTOR_JSON_FIELDS(...)                                  \
    void WriteJson(::engine::json::Json& j) const {              \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_WRITE_ONE, __VA_ARGS__) \
    }                                                            \
    void WriteJsonText(::engine::json::Writer& w) const {        \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_TEXT_ONE, __VA_ARGS__)  \
    }                                                            \
    const std::type_info& JsonTextType() const {                 \
        return typeid(std::remove_cvref_t<decltype(*this)>);     \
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
    void WriteJsonText(::engine::json::Writer& w) const {        \
        Base::WriteJsonText(w);                                  \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_TEXT_ONE, __VA_ARGS__)  \
    }                                                            \
    const std::type_info& JsonTextType() const {                 \
        return typeid(std::remove_cvref_t<decltype(*this)>);     \
    }                                                            \
    void ReadJson(const ::engine::json::Json& j) {               \
        Base::ReadJson(j);                                       \
        VANTOR_JSON_FOR_EACH(VANTOR_JSON_READ_ONE, __VA_ARGS__)  \
    }
