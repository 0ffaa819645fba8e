// Splitting text into pieces, empty pieces kept; enum members by name or by number.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/Enum.h"
#include "engine/platform/Number.h"

namespace engine {

// The pieces of `text` between every `sep`, empty ones kept ("a;;b" gives a, "", b). Views into `text`.
inline std::vector<std::string_view> SplitKeepEmpty(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(sep, start);
        if (at == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// A member by its exact name, or by the decimal number of a defined member.
template <NamedEnum E>
std::optional<E> EnumParseNameOrNumber(std::string_view text) {
    if (auto byName = EnumParse<E>(text)) return byName;
    if (auto number = ParseInt32(text)) {
        const auto value = static_cast<E>(*number);
        if (EnumIsDefined(value)) return value;
    }
    return std::nullopt;
}

}  // namespace engine
