// Rich-text tag parsing into styled spans, and UTF-8 helpers for the text layout.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine::text {

struct Span {
    std::string text;
    bool bold = false;
    bool italic = false;
    int size = 0;
    Color color;
};

// Splits `text` at <b>, <i>, <size=N>, <color=#RRGGBB[AA]|name> and their closings. A tag that does not
// parse, or a closing tag with no matching opening, stays in the text. Without `rich`, one span.
std::vector<Span> ParseRichText(std::string_view text, bool rich, bool bold, bool italic, int size,
                                Color color);

// `text` with every invalid UTF-8 sequence replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);
// Byte length of the code point starting at `i` (1 for a broken byte), with any combining marks that
// follow it, so a split never separates a letter from its accents.
size_t ClusterLength(std::string_view text, size_t i);

// "#RRGGBB", "#RRGGBBAA", "#RGB" or a colour name; false when it does not parse.
bool ParseColor(std::string_view value, Color& out);

}  // namespace engine::text
