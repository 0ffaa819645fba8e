// Enumerations declared from one member list that gives both the enum and its name table.
//
//   #define VANTOR_MEMBERS_LuckType(X) X(Normal, 0) X(MinorFortune, 1) X(BadLuck, 3)
//   VANTOR_ENUM(LuckType, int32_t, VANTOR_MEMBERS_LuckType)
//
// Every member carries its number, so gaps are written where they are. A list may expand another
// list, so enumerations that share members name them once:
//
//   #define VANTOR_MEMBERS_Unlocks(X, at) X(SkillA, at) X(SkillB, (at) + 1)
//   #define VANTOR_MEMBERS_SkillId(X) X(None, 0) VANTOR_MEMBERS_Unlocks(X, 1)
//
// An enumeration nested in a class declares its members in the class and its table after it:
//
//   class Box { enum class Kind : int { VANTOR_ENUM_MEMBERS(VANTOR_MEMBERS_BoxKind) }; };
//   VANTOR_ENUM_TABLE(Box::Kind, VANTOR_MEMBERS_BoxKind)
//
// List macros are global: their names carry the enumeration's namespace (VANTOR_MEMBERS_ in the game,
// ORVIK_MEMBERS_ and TARNEL_MEMBERS_ in the layers below it). VANTOR_ENUM and VANTOR_ENUM_TABLE must be used
// at global namespace scope or in the enum's own namespace (the table is found by argument-dependent lookup).
// VANTOR_ENUM_NAMES writes a table by hand for an enumeration declared some other way.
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
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    VantorEnumEntries(e);
};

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

#define VANTOR_ENUM_NAMES(E, ...)                                           \
    inline std::span<const ::engine::EnumEntry<E>> VantorEnumEntries(E) {   \
        static constexpr ::engine::EnumEntry<E> kEntries[] = {__VA_ARGS__}; \
        return std::span<const ::engine::EnumEntry<E>>(kEntries);           \
    }

#define VANTOR_ENUM_MEMBER_(name, value) name = (value),
#define VANTOR_ENUM_ENTRY_(name, value) {VantorEnumSelf::name, #name},

// The enumerators of a member list, for the body of an enum declared by hand.
#define VANTOR_ENUM_MEMBERS(LIST) LIST(VANTOR_ENUM_MEMBER_)

// The name table of E from its member list.
#define VANTOR_ENUM_TABLE(E, LIST)                                                       \
    inline std::span<const ::engine::EnumEntry<E>> VantorEnumEntries(E) {                \
        using VantorEnumSelf = E;                                                        \
        static constexpr ::engine::EnumEntry<E> kEntries[] = {LIST(VANTOR_ENUM_ENTRY_)}; \
        return std::span<const ::engine::EnumEntry<E>>(kEntries);                        \
    }

// enum class E : T with the members of LIST, and its name table.
#define VANTOR_ENUM(E, T, LIST)                     \
    enum class E : T { VANTOR_ENUM_MEMBERS(LIST) }; \
    VANTOR_ENUM_TABLE(E, LIST)
