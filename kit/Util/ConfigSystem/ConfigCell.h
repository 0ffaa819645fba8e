// Cell conversion for table columns: one rule per value type, independent of the process locale.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Number.h"

namespace Tarnel {

// A table date-time: a calendar date and clock time with milliseconds, no time zone.
using ConfigDateTime = std::chrono::local_time<std::chrono::milliseconds>;

// Trims white space (ASCII and the Unicode space characters, UTF-8 encoded) from both ends.
std::string_view TrimConfigWhiteSpace(std::string_view text);
// ASCII case-insensitive equality; other bytes compare exactly.
bool ConfigNameEqualsIgnoreCase(std::string_view a, std::string_view b);
// "true"/"false" in any case with white space around, or exactly "0"/"1".
std::optional<bool> ParseConfigBool(std::string_view cell);
// Exactly "yyyy-MM-dd HH:mm:ss,fff", nothing around it; invalid dates and times fail.
std::optional<ConfigDateTime> ParseConfigDateTime(std::string_view cell);
// The same pattern back.
std::string FormatConfigDateTime(ConfigDateTime value);

// Enumerations convert only when they have a name table (VANTOR_ENUM_NAMES).
template <class V>
inline constexpr bool kConfigCellSupported =
    std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> || std::is_same_v<V, float> ||
    std::is_same_v<V, double> || std::is_same_v<V, bool> || std::is_same_v<V, std::string> ||
    std::is_same_v<V, ConfigDateTime> || engine::NamedEnum<V>;

// The members of E ordered by their value read as an unsigned number (stable for equal values).
template <engine::NamedEnum E>
const std::vector<engine::EnumEntry<E>>& ConfigEnumMemberOrder() {
    static const std::vector<engine::EnumEntry<E>> order = [] {
        auto entries = engine::EnumEntries<E>();
        std::vector<engine::EnumEntry<E>> sorted(entries.begin(), entries.end());
        using U = std::make_unsigned_t<std::underlying_type_t<E>>;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return static_cast<U>(a.value) < static_cast<U>(b.value);
        });
        return sorted;
    }();
    return order;
}

// An empty cell is the first member in unsigned order; otherwise the trimmed cell names a member,
// ignoring case. Numbers are never accepted.
template <engine::NamedEnum E>
std::optional<E> ParseConfigEnum(std::string_view cell) {
    const auto& members = ConfigEnumMemberOrder<E>();
    if (cell.empty()) {
        if (members.empty()) return std::nullopt;
        return members.front().value;
    }
    std::string_view name = TrimConfigWhiteSpace(cell);
    for (const auto& m : members)
        if (ConfigNameEqualsIgnoreCase(m.name, name)) return m.value;
    return std::nullopt;
}

// The value of a cell for a column of type V, or none when the cell does not convert.
template <class V>
std::optional<V> ConvertConfigCell(std::string_view cell) {
    if constexpr (std::is_same_v<V, std::string>) {
        return std::string(cell);
    } else if constexpr (std::is_same_v<V, int32_t>) {
        return engine::ParseInt32(cell);
    } else if constexpr (std::is_same_v<V, int64_t>) {
        return engine::ParseInt64(cell);
    } else if constexpr (std::is_same_v<V, float>) {
        return engine::ParseFloat(cell);
    } else if constexpr (std::is_same_v<V, double>) {
        return engine::ParseDouble(cell);
    } else if constexpr (std::is_same_v<V, bool>) {
        return ParseConfigBool(cell);
    } else if constexpr (std::is_same_v<V, ConfigDateTime>) {
        return ParseConfigDateTime(cell);
    } else if constexpr (engine::NamedEnum<V>) {
        return ParseConfigEnum<V>(cell);
    } else {
        return std::nullopt;
    }
}

// Readable name of a column type for messages ("Int32", "String", "ProjectileId").
template <class V>
std::string ConfigTypeNameOf() {
    if constexpr (std::is_same_v<V, int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<V, int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<V, float>)
        return "Single";
    else if constexpr (std::is_same_v<V, double>)
        return "Double";
    else if constexpr (std::is_same_v<V, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<V, std::string>)
        return "String";
    else if constexpr (std::is_same_v<V, ConfigDateTime>)
        return "DateTime";
    else
        return engine::ShortTypeName<V>();
}

// Text of an index key in the duplicate-key message: numbers in decimal, enumerations by name.
template <class K>
std::string ConfigKeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else if constexpr (std::is_same_v<K, bool>)
        return key ? "True" : "False";
    else if constexpr (engine::NamedEnum<K>)
        return engine::EnumName(key);
    else if constexpr (std::is_floating_point_v<K>)
        return engine::FormatShortest(key);
    else if constexpr (std::is_integral_v<K>)
        return std::to_string(key);
    else if constexpr (std::is_same_v<K, ConfigDateTime>)
        return FormatConfigDateTime(key);
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<std::underlying_type_t<K>>(key));
    else
        return engine::ShortTypeName<K>();
}

}  // namespace Tarnel
