// Locale-free cell rules that do not depend on the column type.
#include "kit/Util/ConfigSystem/ConfigCell.h"

#include <cstdio>

namespace Tarnel {
namespace {

// Converts single table cells by fixed byte rules, without consulting the locale. Trimming eats
// ASCII and UTF-8 encoded spaces from both ends; the boolean parser builds on it and on the
// case-blind comparison, while the date-time parser reads fixed positions and does not trim. A
// cell that does not convert yields an empty optional.
bool IsAsciiSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Length of a UTF-8 encoded Unicode space character starting at s[i], or 0.
size_t UnicodeSpaceAt(std::string_view s, size_t i) {
    auto at = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    // Bytes left from i on. Each test below checks this count first, so a sequence cut off by the
    // end of the text is not read past it.
    size_t n = s.size() - i;
    // U+0085 and U+00A0, the two-byte spaces.
    if (n >= 2 && at(i) == 0xC2 && (at(i + 1) == 0x85 || at(i + 1) == 0xA0)) return 2;
    if (n >= 3 && at(i) == 0xE1 && at(i + 1) == 0x9A && at(i + 2) == 0x80) return 3;  // U+1680
    if (n >= 3 && at(i) == 0xE2 && at(i + 1) == 0x80) {
        unsigned char c = at(i + 2);
        if (c <= 0x8A || c == 0xA8 || c == 0xA9 || c == 0xAF) return 3;  // U+2000-200A, 2028, 2029, 202F
    }
    if (n >= 3 && at(i) == 0xE2 && at(i + 1) == 0x81 && at(i + 2) == 0x9F) return 3;  // U+205F
    if (n >= 3 && at(i) == 0xE3 && at(i + 1) == 0x80 && at(i + 2) == 0x80) return 3;  // U+3000
    return 0;
}

// Length of a UTF-8 space character that ends just before s[end], or 0.
size_t UnicodeSpaceBefore(std::string_view s, size_t end) {
    // The encoded spaces are two or three bytes long, so both starts are tried; the length must
    // match exactly for the space to end at `end`.
    for (size_t len : {size_t{2}, size_t{3}})
        if (end >= len && UnicodeSpaceAt(s, end - len) == len) return len;
    return 0;
}

// The caller must make sure that at + 1 is inside the text. `out` is written only on success: "07"
// gives 7.
bool TwoDigits(std::string_view s, size_t at, int& out) {
    auto d = [&](size_t k) { return s[k] >= '0' && s[k] <= '9'; };
    if (!d(at) || !d(at + 1)) return false;
    out = (s[at] - '0') * 10 + (s[at + 1] - '0');
    return true;
}

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string_view TrimConfigWhiteSpace(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end) {
        if (IsAsciiSpace(static_cast<unsigned char>(text[begin]))) {
            ++begin;
        } else if (size_t n = UnicodeSpaceAt(text.substr(0, end), begin)) {
            begin += n;
        } else {
            break;
        }
    }
    // Stops at `begin`, so a cell of nothing but spaces ends as an empty view.
    while (end > begin) {
        if (IsAsciiSpace(static_cast<unsigned char>(text[end - 1]))) {
            --end;
        } else if (size_t n = UnicodeSpaceBefore(text.substr(0, end), end); n && end - n >= begin) {
            end -= n;
        } else {
            break;
        }
    }
    // A view into the caller's text, valid only as long as that text is.
    return text.substr(begin, end - begin);
}

bool ConfigNameEqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

std::optional<bool> ParseConfigBool(std::string_view cell) {
    // The digits are compared before trimming, so " 1 " fails: trimmed, it matches neither word.
    if (cell == "0") return false;
    if (cell == "1") return true;
    std::string_view t = TrimConfigWhiteSpace(cell);
    if (ConfigNameEqualsIgnoreCase(t, "true")) return true;
    if (ConfigNameEqualsIgnoreCase(t, "false")) return false;
    return std::nullopt;
}

std::optional<ConfigDateTime> ParseConfigDateTime(std::string_view s) {
    // yyyy-MM-dd HH:mm:ss,fff
    if (s.size() != 23) return std::nullopt;
    if (s[4] != '-' || s[7] != '-' || s[10] != ' ' || s[13] != ':' || s[16] != ':' || s[19] != ',')
        return std::nullopt;
    int y1, y2, mo, d, h, mi, sec, ms1, ms2;
    if (!TwoDigits(s, 0, y1) || !TwoDigits(s, 2, y2) || !TwoDigits(s, 5, mo) || !TwoDigits(s, 8, d) ||
        !TwoDigits(s, 11, h) || !TwoDigits(s, 14, mi) || !TwoDigits(s, 17, sec) || !TwoDigits(s, 20, ms1))
        return std::nullopt;
    if (s[22] < '0' || s[22] > '9') return std::nullopt;
    ms2 = s[22] - '0';
    // Four digits are joined from two pairs: "2024" is read as 20 and 24. Milliseconds are a pair
    // plus one digit: "045" is 4 × 10 + 5 = 45.
    int year = y1 * 100 + y2;
    int millis = ms1 * 10 + ms2;
    if (year < 1 || h > 23 || mi > 59 || sec > 59) return std::nullopt;
    std::chrono::year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(mo)},
                                    std::chrono::day{static_cast<unsigned>(d)}};
    // Rejects months and days the calendar lacks: 2023-02-29 fails, 2024-02-29 passes.
    if (!ymd.ok()) return std::nullopt;
    return std::chrono::local_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} +
           std::chrono::seconds{sec} + std::chrono::milliseconds{millis};
}

std::string FormatConfigDateTime(ConfigDateTime value) {
    // Rounds down rather than towards zero, so the time of day is not negative before 1970: one
    // millisecond before the epoch prints as 1969-12-31 23:59:59,999.
    auto days = std::chrono::floor<std::chrono::days>(value);
    std::chrono::year_month_day ymd{days};
    std::chrono::hh_mm_ss<std::chrono::milliseconds> time{value - days};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d,%03d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return buf;
}

}  // namespace Tarnel
