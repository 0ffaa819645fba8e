// Rich-text tags and UTF-8 helpers.
#include "engine/text/RichText.h"

#include <cctype>
#include <charconv>

namespace engine::text {
namespace {

// Decodes one code point at `i`; returns its length, 0 for an invalid sequence.
size_t Decode(std::string_view s, size_t i, uint32_t& cp) {
    // Unsigned, because a plain char may be negative for bytes from 0x80 up.
    auto b = static_cast<unsigned char>(s[i]);
    size_t n;
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    // The lead byte gives the length and the top bits. E2 82 AC starts with cp = 2, becomes 0x82
    // after the second byte and 0x20AC after the third.
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        cp = b & 0x07;
    } else
        return 0;
    // A sequence cut off by the end of the text is invalid; testing this first keeps the loop
    // within bounds.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are invalid.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// Marks outside these ranges count as separate code points and may be split from their letter.
bool IsCombining(uint32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) ||
           (cp >= 0x1DC0 && cp <= 0x1DFF) || (cp >= 0x20D0 && cp <= 0x20FF) || (cp >= 0xFE20 && cp <= 0xFE2F);
}

// Returns -1 for anything but a hex digit; both cases are accepted.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

struct Named {
    const char* name;
    unsigned rgb;
};
// Matched exactly and in lower case, so "Red" is not found.
constexpr Named kNames[] = {
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff},
    {"maroon", 0x800000}, {"navy", 0x000080},      {"olive", 0x808000},   {"orange", 0xffa500},
    {"purple", 0x800080}, {"red", 0xff0000},       {"silver", 0xc0c0c0},  {"teal", 0x008080},
    {"white", 0xffffff},  {"yellow", 0xffff00},
};

}  // namespace

std::string SanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        uint32_t cp;
        size_t n = Decode(s, i, cp);
        if (n == 0) {
            // One replacement per bad byte, after which decoding restarts at the next one: E2 82
            // 41 becomes two U+FFFD and then "A".
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

size_t ClusterLength(std::string_view s, size_t i) {
    uint32_t cp;
    size_t n = Decode(s, i, cp);
    // At least 1 is returned even for a broken byte, so a caller stepping by the result moves
    // forward. `i` must lie inside the text.
    if (n == 0) return 1;
    size_t len = n;
    // For "e" followed by U+0301 the length grows from 1 to 3 bytes.
    while (i + len < s.size()) {
        size_t m = Decode(s, i + len, cp);
        if (m == 0 || !IsCombining(cp)) break;
        len += m;
    }
    return len;
}

bool ParseColor(std::string_view v, Color& out) {
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        std::string_view h = v.substr(1);
        int d[8];
        // Only eight digits fit in `d`; longer input is turned down by the length tests below.
        // `out` is written only on success.
        for (size_t i = 0; i < h.size() && i < 8; ++i)
            if ((d[i] = Hex(h[i])) < 0) return false;
        if (h.size() == 3 || h.size() == 4) {
            // Multiplying by 17 doubles a digit: 8 becomes 136, or 0x88, and f becomes 255. A
            // fourth digit is the alpha.
            out = {d[0] * 17 / 255.f, d[1] * 17 / 255.f, d[2] * 17 / 255.f,
                   h.size() == 4 ? d[3] * 17 / 255.f : 1.f};
            return true;
        }
        if (h.size() == 6 || h.size() == 8) {
            // Joins two digits into a byte: 8 and 0 give 128.
            auto byte = [&](int k) { return (d[2 * k] * 16 + d[2 * k + 1]) / 255.f; };
            out = {byte(0), byte(1), byte(2), h.size() == 8 ? byte(3) : 1.f};
            return true;
        }
        return false;
    }
    for (auto& n : kNames)
        if (v == n.name) {
            out = {((n.rgb >> 16) & 255) / 255.f, ((n.rgb >> 8) & 255) / 255.f, (n.rgb & 255) / 255.f, 1.f};
            return true;
        }
    return false;
}

std::vector<Span> ParseRichText(std::string_view text, bool rich, bool bold, bool italic, int size,
                                Color color) {
    std::vector<Span> spans;
    Span cur{{}, bold, italic, size, color};
    if (!rich) {
        // Plain mode gives one span even for empty text, while rich mode gives none.
        cur.text = std::string(text);
        spans.push_back(std::move(cur));
        return spans;
    }
    // Open tags, innermost last: the kind and the state before it.
    struct Open {
        char kind;  // 'b', 'i', 's', 'c'
        Span before;
    };
    std::vector<Open> open;
    // Stores the text gathered so far under the current style. It runs before a style change, so
    // that text keeps its old style and the saved state holds no text.
    auto flush = [&] {
        if (!cur.text.empty()) {
            spans.push_back(cur);
            cur.text.clear();
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            size_t next = text.find('<', i);
            if (next == std::string_view::npos) next = text.size();
            cur.text.append(text.substr(i, next - i));
            i = next;
            continue;
        }
        size_t close = text.find('>', i);
        if (close == std::string_view::npos) {
            // With no '>' left, nothing further can be a tag.
            cur.text.append(text.substr(i));
            break;
        }
        std::string_view tag = text.substr(i + 1, close - i - 1);
        bool handled = false;
        if (!tag.empty() && tag[0] == '/') {
            std::string_view name = tag.substr(1);
            char kind = name == "b"       ? 'b'
                        : name == "i"     ? 'i'
                        : name == "size"  ? 's'
                        : name == "color" ? 'c'
                                          : 0;
            // Only the innermost open tag can be closed. In "<b><i>x</b>" the closing tag stays as
            // text, because 'i' is on top.
            if (kind && !open.empty() && open.back().kind == kind) {
                flush();
                // Copied before pop_back destroys the entry.
                Span restored = open.back().before;
                open.pop_back();
                restored.text.clear();
                cur = restored;
                handled = true;
            }
        } else if (tag == "b" || tag == "i") {
            flush();
            open.push_back({tag[0], cur});
            (tag == "b" ? cur.bold : cur.italic) = true;
            handled = true;
        } else if (tag.substr(0, 5) == "size=") {
            int n = 0;
            std::string_view v = tag.substr(5);
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // The number must fill the whole value, so "12px" is rejected, as are 0 and 1001.
            if (ec == std::errc() && p == v.data() + v.size() && n > 0 && n <= 1000) {
                flush();
                open.push_back({'s', cur});
                cur.size = n;
                handled = true;
            }
        } else if (tag.substr(0, 6) == "color=") {
            Color c;
            if (ParseColor(tag.substr(6), c)) {
                flush();
                open.push_back({'c', cur});
                cur.color = c;
                handled = true;
            }
        }
        if (handled) {
            i = close + 1;
        } else {
            // Only the '<' is taken as text and scanning resumes right after it. In "a < b <b>c"
            // the first '<' pairs with the '>' of the real tag and fails, yet <b> is still found.
            cur.text += '<';
            ++i;
        }
    }
    flush();
    return spans;
}

}  // namespace engine::text
