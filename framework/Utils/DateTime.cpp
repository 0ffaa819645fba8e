// Calendar arithmetic of DateTime and the custom date format writer and reader.
#include "framework/Utils/DateTime.h"

#include <array>
#include <cctype>
#include <vector>

namespace Orvik {

namespace {

// Days before each month, indexed by month - 1, with the year's length as the last entry.
// Neighbouring entries give a month's length: for March, 90 - 59 = 31.
constexpr std::array<int, 13> kDaysToMonth365 = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysToMonth366 = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// The cycle lengths include their leap days: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;

// Days from 0001-01-01 to January 1 of `year`, with one leap day for each leap year before it. For
// 2000: 1999 * 365 + 499 - 19 + 4 = 730119.
int64_t DaysToYear(int year) {
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    // The month is tested first because it indexes the table; a length of 0 leaves no valid day.
    if (month < 1 || month > 12) return 0;
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const auto& table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // For 2000-03-01 this is 730119 + 60 + 1 - 1 = 730179 days.
    int64_t days = DaysToYear(year) + table[month - 1] + day - 1;
    return DateTime(days * TimeSpan::TicksPerDay + TimeSpan(0, hour, minute, second).Ticks, kind);
}

void DateTime::GetDate(int* year, int* month, int* day, int* dayOfYear) const {
    // Whole days are split from the largest cycle down, each step working on the rest of the one
    // before. 730179 gives 4 cycles of 400 years, 3 of 100, 24 of 4 and 3 single years with 60
    // days left, hence year 1600 + 300 + 96 + 3 + 1 = 2000.
    int64_t n = ticks_ / TimeSpan::TicksPerDay;
    int64_t y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int64_t y100 = n / kDaysPer100Years;
    // 146096 / 36524 is 4, though a 400-year cycle only has centuries 0 to 3; unclamped, that day
    // would land in the next cycle.
    if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
    n -= y100 * kDaysPer100Years;
    int64_t y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;  // the last day of a leap year
    n -= y1 * 365;
    int y = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const auto& table = IsLeapYear(y) ? kDaysToMonth366 : kDaysToMonth365;
    // `n` is below the year's length held in table[12], so the search ends by month 12. With 60
    // days left in a leap year it passes 31 and 60 and stops at March, day 60 - 60 + 1 = 1.
    int m = 1;
    while (n >= table[m]) ++m;
    if (year) *year = y;
    if (month) *month = m;
    if (day) *day = static_cast<int>(n - table[m - 1]) + 1;
    if (dayOfYear) *dayOfYear = static_cast<int>(n) + 1;
}

int DateTime::Year() const {
    int y;
    // Year, Month, Day and DayOfYear each run the whole split again; a null pointer just skips
    // that output.
    GetDate(&y, nullptr, nullptr, nullptr);
    return y;
}
int DateTime::Month() const {
    int m;
    GetDate(nullptr, &m, nullptr, nullptr);
    return m;
}
int DateTime::Day() const {
    int d;
    GetDate(nullptr, nullptr, &d, nullptr);
    return d;
}
int DateTime::DayOfYear() const {
    int d;
    GetDate(nullptr, nullptr, nullptr, &d);
    return d;
}

DayOfWeek DateTime::GetDayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

std::optional<DateTime> DateTime::TryAdd(TimeSpan span) const {
    int64_t sum;
    // The overflow test comes first, since signed overflow in a plain sum would be undefined
    // behaviour.
    if (__builtin_add_overflow(ticks_, span.Ticks, &sum) || sum < 0 || sum > MaxTicks) return std::nullopt;
    return DateTime(sum, kind_);
}

DateTime DateTime::Add(TimeSpan span) const {
    if (auto r = TryAdd(span)) return *r;
    // Starting from a valid date, a negative span can only leave the range at its low end and a
    // positive one at its high end.
    return DateTime(span.Ticks < 0 ? 0 : MaxTicks, kind_);
}

// ---- custom formats ----

namespace {

struct Token {
    char spec = 0;  // 0 for literal text
    int count = 0;
    std::string literal;
};

// f, F, g, K and z count as specifiers although ReadElement does not support them; that way they
// raise an error there instead of passing as literal text.
bool IsSpecifier(char c) {
    switch (c) {
        case 'y':
        case 'M':
        case 'd':
        case 'h':
        case 'H':
        case 'm':
        case 's':
        case 't':
        case 'f':
        case 'F':
        case 'g':
        case 'K':
        case 'z':
            return true;
        default:
            return false;
    }
}

int RepeatCount(std::string_view f, size_t i) {
    size_t j = i;
    while (j < f.size() && f[j] == f[i]) ++j;
    return static_cast<int>(j - i);
}

// Appends the token(s) of the one format element at `i`; advances `i`. False with `error` set on a
// malformed or unsupported element. `single` forces a count of 1 (after "%").
bool ReadElement(std::string_view f, size_t& i, const CultureInfo& culture, std::vector<Token>& out,
                 std::string& error, bool single) {
    char c = f[i];
    if (IsSpecifier(c)) {
        int n = single ? 1 : RepeatCount(f, i);
        i += n;
        // Runs of three or more M or d are refused, so FormatDate can treat two letters as the
        // longest form of both.
        bool ok = c == 'y' || c == 'h' || c == 'H' || c == 'm' || c == 's' || c == 't' ||
                  ((c == 'M' || c == 'd') && n <= 2);
        if (!ok) {
            error = "Unsupported date format specifier \"" + std::string(n, c) + "\" in \"" + std::string(f) +
                    "\"";
            return false;
        }
        out.push_back({c, n, {}});
        return true;
    }
    Token lit;
    switch (c) {
        case '\'':
        case '"': {
            size_t j = i + 1;
            bool closed = false;
            while (j < f.size()) {
                if (f[j] == c) {
                    closed = true;
                    break;
                }
                // A backslash inside quotes takes the next character as it is, even the closing
                // quote. At the end of the format nothing is left to take, and `closed` stays
                // false.
                if (f[j] == '\\') {
                    if (++j >= f.size()) break;
                }
                lit.literal += f[j++];
            }
            if (!closed) {
                error = "Unterminated quoted text in date format \"" + std::string(f) + "\"";
                return false;
            }
            i = j + 1;
            break;
        }
        case '\\':
            if (i + 1 >= f.size()) {
                error = "Date format \"" + std::string(f) + "\" ends with an escape";
                return false;
            }
            lit.literal = f[i + 1];
            i += 2;
            break;
        case '%':
            if (single || i + 1 >= f.size() || f[i + 1] == '%') {
                error = "Invalid \"%\" in date format \"" + std::string(f) + "\"";
                return false;
            }
            ++i;
            // "%" makes the next element stand alone with a count of 1: "%d" is the day of the
            // month, while a lone "d" is the standard short date.
            return ReadElement(f, i, culture, out, error, true);
        case ':':
            lit.literal = culture.TimeSeparator;
            ++i;
            break;
        case '/':
            lit.literal = culture.DateSeparator;
            ++i;
            break;
        default:
            lit.literal = c;
            ++i;
            break;
    }
    // Joining neighbouring literals leaves at most one literal token between two specifiers.
    if (!out.empty() && out.back().spec == 0) {
        out.back().literal += lit.literal;
    } else {
        out.push_back(std::move(lit));
    }
    return true;
}

std::optional<std::vector<Token>> Tokenize(std::string_view format, const CultureInfo& culture,
                                           std::string& error) {
    // Declared at function level because `format` may become a view of it and is read until the
    // end.
    std::string expanded;
    if (format.empty()) {
        error = "Empty date format";
        return std::nullopt;
    }
    if (format.size() == 1) {
        // A one-character format is a standard format.
        if (format[0] == 'd') {
            expanded = culture.ShortDatePattern;
        } else if (format[0] == 'D') {
            expanded = culture.LongDatePattern;
        } else {
            error = "Unsupported standard date format \"" + std::string(format) + "\"";
            return std::nullopt;
        }
        // A pattern of one character would itself be a standard format, so it is refused rather
        // than expanded again.
        if (expanded.size() < 2) {
            error = "Culture date pattern \"" + expanded + "\" is not a custom format";
            return std::nullopt;
        }
        format = expanded;
    }
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < format.size()) {
        if (!ReadElement(format, i, culture, tokens, error, false)) return std::nullopt;
    }
    return tokens;
}

void AppendNumber(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value);
    // Pads but does not cut: 7 with two digits gives "07", while 2024 stays "2024".
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

const std::string& Designator(const CultureInfo& culture, int hour) {
    return hour < 12 ? culture.AMDesignator : culture.PMDesignator;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast keeps bytes above 0x7F from reaching tolower as negative values, which it does
        // not accept.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> FormatDate(const DateTime& date, std::string_view format,
                                      const CultureInfo& culture, std::string* error) {
    std::string why;
    auto tokens = Tokenize(format, culture, why);
    if (!tokens) {
        if (error) *error = why;
        return std::nullopt;
    }
    const int year = date.Year(), month = date.Month(), day = date.Day();
    std::string out;
    for (const Token& t : *tokens) {
        int pad = t.count >= 2 ? 2 : 1;
        switch (t.spec) {
            case 0:
                out += t.literal;
                break;
            case 'y':
                // For 2005, "y" gives 5, "yy" gives 05, "yyyy" gives 2005 and "yyyyy" gives 02005.
                if (t.count <= 2)
                    AppendNumber(out, year % 100, t.count);
                else
                    AppendNumber(out, year, t.count);
                break;
            case 'M':
                AppendNumber(out, month, pad);
                break;
            case 'd':
                AppendNumber(out, day, pad);
                break;
            case 'h': {
                int h = date.Hour() % 12;
                // Hours 0 and 12 both leave a remainder of 0 and are written as 12; 13 is written
                // as 1.
                AppendNumber(out, h == 0 ? 12 : h, pad);
                break;
            }
            case 'H':
                AppendNumber(out, date.Hour(), pad);
                break;
            case 'm':
                AppendNumber(out, date.Minute(), pad);
                break;
            case 's':
                AppendNumber(out, date.Second(), pad);
                break;
            case 't': {
                const std::string& d = Designator(culture, date.Hour());
                if (t.count == 1) {
                    if (!d.empty()) out += d[0];
                } else {
                    out += d;
                }
                break;
            }
        }
    }
    return out;
}

namespace {

// Reads between minDigits and maxDigits ASCII digits at `p`.
bool ReadDigits(std::string_view s, size_t& p, int minDigits, int maxDigits, int& value) {
    int n = 0;
    int v = 0;
    // Stopping at maxDigits lets fields touch: "MMdd" reads "0131" as 01 and 31.
    while (n < maxDigits && p < s.size() && s[p] >= '0' && s[p] <= '9') {
        v = v * 10 + (s[p] - '0');
        ++p;
        ++n;
    }
    // Callers must give up on false: `p` may have moved by then, and `value` is left as it was.
    if (n < minDigits) return false;
    value = v;
    return true;
}

// A field read twice must read the same both times.
bool SetField(int& field, int value) {
    // -1 stands for a field that has not been read so far.
    if (field != -1 && field != value) return false;
    field = value;
    return true;
}

}  // namespace

std::optional<DateTime> ParseDateExact(std::string_view text, std::string_view format,
                                       const CultureInfo& culture, const DateTime& today) {
    std::string why;
    auto tokens = Tokenize(format, culture, why);
    if (!tokens) return std::nullopt;

    int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1;
    enum class Mark { NotSet, AM, PM } mark = Mark::NotSet;
    bool twoDigitYear = false;
    size_t p = 0;
    for (const Token& t : *tokens) {
        int v = 0;
        // One letter reads one or two digits; two or more read exactly two (years: exactly n).
        int minD = t.count == 1 ? 1 : 2;
        int maxD = 2;
        switch (t.spec) {
            case 0:
                // `p` does not pass the end of the text, which substr needs; a text that ends
                // early gives a shorter piece and fails the comparison.
                if (text.substr(p, t.literal.size()) != t.literal) return std::nullopt;
                p += t.literal.size();
                continue;
            case 'y':
                if (t.count <= 2) {
                    twoDigitYear = true;
                } else {
                    minD = maxD = t.count;
                }
                if (!ReadDigits(text, p, minD, maxD, v) || !SetField(year, v)) return std::nullopt;
                continue;
            case 't': {
                Mark m = Mark::NotSet;
                auto match = [&](const std::string& d) {
                    // An empty designator would match anywhere without taking a character, so it
                    // counts as no match.
                    if (d.empty()) return false;
                    std::string_view want =
                        t.count == 1 ? std::string_view(d).substr(0, 1) : std::string_view(d);
                    if (!EqualsIgnoreCase(text.substr(p, want.size()), want)) return false;
                    p += want.size();
                    return true;
                };
                if (match(culture.AMDesignator))
                    m = Mark::AM;
                else if (match(culture.PMDesignator))
                    m = Mark::PM;
                else
                    return std::nullopt;
                if (mark != Mark::NotSet && mark != m) return std::nullopt;
                mark = m;
                continue;
            }
            default:
                break;
        }
        // Ranges are not tested here: month 13 is read and then refused by FromParts at the end.
        if (!ReadDigits(text, p, minD, maxD, v)) return std::nullopt;
        bool ok = true;
        switch (t.spec) {
            case 'M':
                ok = SetField(month, v);
                break;
            case 'd':
                ok = SetField(day, v);
                break;
            // Both hour letters fill one field, so a format holding both accepts the text only
            // when the two numbers agree.
            case 'h':
            case 'H':
                ok = SetField(hour, v);
                break;
            case 'm':
                ok = SetField(minute, v);
                break;
            case 's':
                ok = SetField(second, v);
                break;
        }
        if (!ok) return std::nullopt;
    }
    if (p != text.size()) return std::nullopt;

    // Done after the loop, so repeated year fields are compared as written. 49 becomes 2049 and 50
    // becomes 1950.
    if (year != -1 && twoDigitYear && year < 100) year += year <= 49 ? 2000 : 1900;
    // Turns a 12-hour reading into 0 to 23: 12 AM becomes 0, 12 PM stays 12, 1 PM becomes 13.
    // Hours 13 to 23 with PM are kept, and a marker without an hour has no effect.
    if (mark != Mark::NotSet && hour != -1) {
        if (mark == Mark::AM) {
            if (hour > 12) return std::nullopt;
            if (hour == 12) hour = 0;
        } else {
            if (hour > 23) return std::nullopt;
            if (hour < 12) hour += 12;
        }
    }
    // A time alone, such as "08:30" under "HH:mm", lands on today; a year alone lands on January
    // 1.
    if (month == -1 && day == -1) {
        if (year == -1) {
            year = today.Year();
            month = today.Month();
            day = today.Day();
        } else {
            month = day = 1;
        }
    } else {
        // A day alone, say 15, gives January 15 of today's year, not a day of the current month.
        if (year == -1) year = today.Year();
        if (month == -1) month = 1;
        if (day == -1) day = 1;
    }
    return DateTime::FromParts(year, month, day, hour == -1 ? 0 : hour, minute == -1 ? 0 : minute,
                               second == -1 ? 0 : second, DateTimeKind::Unspecified);
}

}  // namespace Orvik
