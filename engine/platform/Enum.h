// Enumeration name/value tables: each enum lists its members once, gaps included.
//
//   enum class LuckType : int { Normal = 0, MinorFortune = 1 };
//   VANTOR_ENUM_NAMES(LuckType, {LuckType::Normal, "Normal"}, {LuckType::MinorFortune, "MinorFortune"});
//
// The macro must be used at global namespace scope or in the enum's own namespace.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Found by argument-dependent lookup: VantorEnumEntries(E{}) returns a span of the table.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { VantorEnumEntries(e); };

template <NamedEnum E>
std::span<const EnumEntry<E>> EnumEntries() {
    return VantorEnumEntries(E{});
}

// The member's name, or its number as text when the value has no member.
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return std::string(e.name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <NamedEnum E>
bool EnumIsDefined(E value) {
    for (const auto& e : EnumEntries<E>())
        if (e.value == value) return true;
    return false;
}

inline bool EnumNameEquals(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    if (!ignoreCase) return a == b;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A member by exact (or case-insensitive) name; no numbers, no trimming.
template <NamedEnum E>
std::optional<E> EnumParse(std::string_view text, bool ignoreCase = false) {
    for (const auto& e : EnumEntries<E>())
        if (EnumNameEquals(e.name, text, ignoreCase)) return e.value;
    return std::nullopt;
}

}  // namespace engine

#define VANTOR_ENUM_NAMES(E, ...)                                                   \
    inline std::span<const ::engine::EnumEntry<E>> VantorEnumEntries(E) {           \
        static constexpr ::engine::EnumEntry<E> kEntries[] = {__VA_ARGS__};         \
        return std::span<const ::engine::EnumEntry<E>>(kEntries);                   \
    }
