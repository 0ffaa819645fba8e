// Column descriptors of a table record, declared once per record type with TARNEL_CONFIG_RECORD.
//
//   struct ConfigEnemyRecord {
//       int32_t Id = 0;
//       std::string Name;
//       EnemyType Type = EnemyType::Normal;
//       TARNEL_CONFIG_RECORD(ConfigEnemyRecord, Id, Name, Type)
//   };
//
// Columns bind by position: list the public fields in declaration order (inherited fields first).
// The record's name in messages is the first macro argument.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "kit/Util/ConfigSystem/ConfigCell.h"

namespace Tarnel {

// One column of record type T: its field's name and value type, and how a cell is stored into it.
template <class T>
struct ConfigColumn {
    std::string_view Name;
    std::string TypeName;
    std::type_index Type;
    // Converts the cell and stores it into the field; false (field untouched) when it does not convert.
    bool (*Store)(T& record, std::string_view cell);
    // Address of the field inside record; its type is Type.
    const void* (*Address)(const T& record);
    // For an enumeration column, the member an empty cell reads as; empty for other columns.
    std::string EmptyCellMember;
    // Whether the column holds numbers (integers or floats), whose cells must parse as such.
    bool IsNumber = false;
};

template <class M>
struct ConfigMemberPointer;
template <class C, class V>
struct ConfigMemberPointer<V C::*> {
    using Value = V;
};

template <class V>
std::string EmptyCellMemberOf() {
    if constexpr (engine::NamedEnum<V>) {
        const auto& members = ConfigEnumMemberOrder<V>();
        return members.empty() ? std::string() : std::string(members.front().name);
    } else {
        return {};
    }
}

template <class T, auto Member>
ConfigColumn<T> MakeConfigColumn(std::string_view name) {
    using V = typename ConfigMemberPointer<decltype(Member)>::Value;
    return ConfigColumn<T>{name,
                           ConfigTypeNameOf<V>(),
                           std::type_index(typeid(V)),
                           [](T& record, std::string_view cell) -> bool {
                               if constexpr (kConfigCellSupported<V>) {
                                   std::optional<V> value = ConvertConfigCell<V>(cell);
                                   if (!value) return false;
                                   record.*Member = std::move(*value);
                                   return true;
                               } else {
                                   return false;  // a column type without a cell rule never converts
                               }
                           },
                           [](const T& record) -> const void* { return &(record.*Member); },
                           EmptyCellMemberOf<V>(),
                           std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                               std::is_same_v<V, float> || std::is_same_v<V, double>};
}

// A record type usable by ConfigDataTable: default-constructible, with its columns declared.
template <class T>
concept ConfigRecord = std::is_default_constructible_v<T> && requires {
    { T::ConfigTypeName() } -> std::convertible_to<std::string_view>;
    { T::ConfigColumns() } -> std::same_as<const std::vector<ConfigColumn<T>>&>;
};

}  // namespace Tarnel

// Applies macro(fixed, x) to each further argument (up to 256).
#define TARNEL_PP_PARENS ()
#define TARNEL_PP_EXPAND(...) \
    TARNEL_PP_EXPAND4(TARNEL_PP_EXPAND4(TARNEL_PP_EXPAND4(TARNEL_PP_EXPAND4(__VA_ARGS__))))
#define TARNEL_PP_EXPAND4(...) \
    TARNEL_PP_EXPAND3(TARNEL_PP_EXPAND3(TARNEL_PP_EXPAND3(TARNEL_PP_EXPAND3(__VA_ARGS__))))
#define TARNEL_PP_EXPAND3(...) \
    TARNEL_PP_EXPAND2(TARNEL_PP_EXPAND2(TARNEL_PP_EXPAND2(TARNEL_PP_EXPAND2(__VA_ARGS__))))
#define TARNEL_PP_EXPAND2(...) \
    TARNEL_PP_EXPAND1(TARNEL_PP_EXPAND1(TARNEL_PP_EXPAND1(TARNEL_PP_EXPAND1(__VA_ARGS__))))
#define TARNEL_PP_EXPAND1(...) __VA_ARGS__
#define TARNEL_PP_FOR_EACH(macro, fixed, ...) \
    __VA_OPT__(TARNEL_PP_EXPAND(TARNEL_PP_FOR_EACH_HELPER(macro, fixed, __VA_ARGS__)))
#define TARNEL_PP_FOR_EACH_HELPER(macro, fixed, a1, ...) \
    macro(fixed, a1) __VA_OPT__(TARNEL_PP_FOR_EACH_AGAIN TARNEL_PP_PARENS(macro, fixed, __VA_ARGS__))
#define TARNEL_PP_FOR_EACH_AGAIN() TARNEL_PP_FOR_EACH_HELPER

#define TARNEL_CONFIG_COLUMN_ENTRY(Type, field) ::Tarnel::MakeConfigColumn<Type, &Type::field>(#field),

// Declares the record's name and its columns, in column order. Use inside the record's body.
#define TARNEL_CONFIG_RECORD(Type, ...)                                                       \
    static std::string_view ConfigTypeName() {                                                \
        return #Type;                                                                         \
    }                                                                                         \
    static const std::vector<::Tarnel::ConfigColumn<Type>>& ConfigColumns() {                 \
        static const std::vector<::Tarnel::ConfigColumn<Type>> columns{                       \
            TARNEL_PP_FOR_EACH(TARNEL_CONFIG_COLUMN_ENTRY, Type __VA_OPT__(, ) __VA_ARGS__)}; \
        return columns;                                                                       \
    }
