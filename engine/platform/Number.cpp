// Culture-invariant number parsing, rounding and .NET-compatible ("en-US") numeric formatting.
#include "engine/platform/Number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

// ---------------------------------------------------------------------------------------------
// Decimal digit buffer: value = 0.d1 d2 d3 ... x 10^scale. No leading zeros; an empty digit
// string is zero (scale 0). Floating values keep their sign through rounding to zero ("-0").
struct Decimal {
    // Characters '0' to '9' without trailing zeros, so 123.45 is "12345" with scale 3, 1200 is
    // "12" with scale 4 and 0.05 is "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;
    // Set for values that came from a float or double; an integer that rounds to zero loses its
    // sign instead.
    bool floating = false;
};

// The round-trip counts are the smallest scale limit for plain notation in the general form. The
// custom counts are the significant digits a custom format gets to work with.
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatRoundTripDigits = 9;
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// A larger precision in a format is cut to this, which also bounds the digit buffers sized from
// it.
constexpr int kMaxPrecision = 999;

bool IsWhite(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// NUL characters are dropped at the end only; one at the front stays and makes the parsers refuse
// the text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

// The scale counts from the first digit, so dropping digits at the end leaves it alone. Zero must
// have scale 0, because the formatters read the scale without testing for zero first.
void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// Reads to_chars scientific output "d.ddde+XX" (sign already removed) into digits and scale.
void ReadScientific(std::string_view text, Decimal& d) {
    size_t e = text.find('e');
    std::string_view mant = text.substr(0, e);
    int exp = 0;
    // from_chars accepts a minus sign but not a plus, so the plus is stepped over. "1.25e+03"
    // gives digits "125" and exponent 3.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exp);
    d.digits.clear();
    for (char c : mant)
        if (c != '.') d.digits.push_back(c);
    // The mantissa has one digit before its point while Decimal has none, hence the extra one:
    // 1.25e3 is 0.125 x 10^4.
    d.scale = exp + 1;
    size_t lead = d.digits.find_first_not_of('0');
    if (lead == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return;
    }
    StripTrailingZeros(d);
}

template <class T>
Decimal ShortestDigits(T value) {
    // Works in T itself, because the shortest digits that read back to the same float are fewer
    // than those for the same value as a double.
    Decimal d;
    d.floating = true;
    d.negative = std::signbit(value);
    // Zero leaves with no digits and scale 0, but the sign bit is already stored, so -0.0 stays
    // negative.
    if (value == 0) return d;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    ReadScientific(std::string_view(buf, r.ptr - buf), d);
    return d;
}

// `count` significant digits, correctly rounded (ties to even) from the exact binary value.
Decimal SignificantDigits(double value, int count) {
    Decimal d;
    d.floating = true;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    // Room for the requested digits plus the point and the exponent.
    std::string buf(static_cast<size_t>(count) + 32, '\0');
    // Scientific notation puts one digit before the point, so count - 1 are asked for after it;
    // count must be at least 1.
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value),
                           std::chars_format::scientific, count - 1);
    ReadScientific(std::string_view(buf.data(), r.ptr - buf.data()), d);
    return d;
}

// `fraction` digits after the point, correctly rounded (ties to even) from the exact binary value.
Decimal FractionDigits(double value, int fraction) {
    Decimal d;
    d.floating = true;
    d.negative = std::signbit(value);
    if (value == 0) return d;
    // The largest double has 309 digits before the point; the rest of the 340 is slack for the
    // point.
    std::string buf(static_cast<size_t>(fraction) + 340, '\0');
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(value), std::chars_format::fixed,
                           fraction);
    std::string_view text(buf.data(), r.ptr - buf.data());
    size_t point = text.find('.');
    // With no fraction digits requested, to_chars writes no point and the whole text is the
    // integer part.
    int intLen = static_cast<int>(point == std::string_view::npos ? text.size() : point);
    for (char c : text)
        if (c != '.') d.digits.push_back(c);
    d.scale = intLen;
    size_t lead = d.digits.find_first_not_of('0');
    // The value rounded to zero; the sign is kept, so -0.001 with two digits prints as "-0.00".
    if (lead == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        return d;
    }
    // Leading zeros go and the scale drops by their number: 0.05 is read as "005" with scale 1 and
    // becomes "5" with scale -1.
    d.digits.erase(0, lead);
    d.scale -= static_cast<int>(lead);
    StripTrailingZeros(d);
    return d;
}

Decimal IntegerDigits(int64_t value) {
    Decimal d;
    d.negative = value < 0;
    // Negated as unsigned, because the magnitude of the smallest int64_t does not fit in an
    // int64_t.
    uint64_t mag = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (mag == 0) return d;
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, mag);
    d.digits.assign(buf, r.ptr);
    // Taken before the trailing zeros are stripped, so 1200 becomes "12" but keeps scale 4.
    d.scale = static_cast<int>(d.digits.size());
    StripTrailingZeros(d);
    return d;
}

// Keeps the digits before position `pos`, rounding the magnitude half up on the digit at `pos`.
void RoundHalfUp(Decimal& d, int pos) {
    int len = static_cast<int>(d.digits.size());
    // The first dropped place lies above the leading digit, so the value is less than a tenth of
    // the last kept unit and becomes zero.
    if (pos < 0) {
        d.digits.clear();
    } else if (pos < len) {
        bool up = d.digits[pos] >= '5';
        d.digits.resize(pos);
        if (up) {
            // Trailing nines turn into zeros, which are not stored, and the digit before them goes
            // up by one. "1296" cut at 3 drops the 6, then the 9, and becomes "13" with the scale
            // unchanged, that is 1300.
            int i = pos;
            while (i > 0 && d.digits[i - 1] == '9') --i;
            if (i == 0) {
                // One character, not a literal: GCC 12 warns (-Wrestrict) about a literal copy here.
                d.digits.assign(1, '1');
                // All kept digits were nines, or none were kept, so the carry makes a new leading
                // digit: 99.9 cut at 2 goes from scale 2 to "1" with scale 3, that is 100.
                ++d.scale;
            } else {
                d.digits.resize(i);
                ++d.digits[i - 1];
            }
        }
    }
    StripTrailingZeros(d);
    if (d.digits.empty() && !d.floating) d.negative = false;
}

// ---------------------------------------------------------------------------------------------
// Standard formats.

char DigitAt(const Decimal& d, size_t& cursor) {
    // Past the stored digits the value continues with zeros, which supplies the trailing zeros
    // that were stripped.
    return cursor < d.digits.size() ? d.digits[cursor++] : '0';
}

// Writes the sign, then at least minDigits digits: 5 with three digits gives "E+005", and -7 with
// two gives "E-07". Without positiveSign only a minus is written.
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out.push_back(expChar);
    if (value < 0) {
        out.push_back('-');
        value = -value;
    } else if (positiveSign) {
        out.push_back('+');
    }
    std::string num = std::to_string(value);
    if (static_cast<int>(num.size()) < minDigits) out.append(minDigits - num.size(), '0');
    out += num;
}

// Integer part (grouped by three with "," when `group`), then `fraction` digits after ".".
void AppendFixed(std::string& out, const Decimal& d, int fraction, bool group) {
    size_t cursor = 0;
    int digPos = d.scale;
    if (digPos > 0) {
        std::string whole;
        for (int i = 0; i < digPos; ++i) whole.push_back(DigitAt(d, cursor));
        if (group) {
            // The first group takes what is left over from threes, or a full three when nothing
            // is: "1234567" starts with "1" and gives "1,234,567", while "123456" starts with
            // "123".
            int first = static_cast<int>(whole.size()) % 3;
            if (first == 0) first = 3;
            out.append(whole, 0, first);
            for (size_t i = first; i < whole.size(); i += 3) {
                out.push_back(',');
                out.append(whole, i, 3);
            }
        } else {
            out += whole;
        }
    } else {
        out.push_back('0');
    }
    if (fraction > 0) {
        out.push_back('.');
        if (digPos < 0) {
            // A negative scale is the number of zeros between the point and the first digit. It is
            // limited to the requested fraction, so a very small value cannot write more places
            // than asked.
            int zeros = std::min(-digPos, fraction);
            out.append(zeros, '0');
            fraction -= zeros;
        }
        for (; fraction > 0; --fraction) out.push_back(DigitAt(d, cursor));
    }
}

void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char expChar) {
    int digPos = d.scale;
    bool scientific = false;
    // Plain notation holds for scales from -3 to maxDigits: 0.0001 has scale -3 and prints in
    // full, 0.00001 has scale -4 and prints as "1E-05". Scientific form then puts a single digit
    // before the point.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cursor = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos) out.push_back(DigitAt(d, cursor));
    } else {
        out.push_back('0');
    }
    // The point is written only when something follows it, so whole values end without one.
    if (cursor < d.digits.size() || digPos < 0) {
        out.push_back('.');
        for (; digPos < 0; ++digPos) out.push_back('0');
        out.append(d.digits, cursor);
    }
    if (scientific) AppendExponent(out, d.scale - 1, expChar, 2, true);
}

// digits includes the one before the point, so 1 writes no point at all. 1234.5 with three digits
// gives "1.23E+003".
void AppendScientific(std::string& out, const Decimal& d, int digits, char expChar) {
    size_t cursor = 0;
    out.push_back(DigitAt(d, cursor));
    if (digits != 1) out.push_back('.');
    for (int i = 1; i < digits; ++i) out.push_back(DigitAt(d, cursor));
    // Zero has scale 0, which would give exponent -1, so its exponent is set to 0 directly.
    AppendExponent(out, d.digits.empty() ? 0 : d.scale - 1, expChar, 3, true);
}

struct StandardSpec {
    char letter = 0;     // upper case; 0 for a custom format
    bool lower = false;  // the letter was lower case (exponent character follows it)
    int precision = -1;  // -1 when not given
};

// One letter followed by digits alone is a standard format; anything else, such as "00" or "0.0",
// keeps letter 0 and is treated as custom. A letter without a format of its own is still returned
// and reaches the callers' default case.
StandardSpec ParseStandard(std::string_view format) {
    StandardSpec s;
    if (format.empty()) {
        s.letter = 'G';
        return s;
    }
    char c = format[0];
    bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alpha) return s;
    long long n = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (format[i] < '0' || format[i] > '9') return s;
        // Capped at every step, so a long run of digits cannot overflow.
        n = std::min<long long>(n * 10 + (format[i] - '0'), kMaxPrecision);
    }
    s.letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
    s.lower = c >= 'a';
    s.precision = format.size() > 1 ? static_cast<int>(n) : -1;
    return s;
}

// ---------------------------------------------------------------------------------------------
// Custom formats ("0", "#", ".", ",", "%", "E+0", quotes, "\", sections ";").

// Offset where section `section` (0 positive, 1 negative, 2 zero) begins; 0 when it is missing or empty.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t i = 0;
    while (i < f.size()) {
        char c = f[i++];
        // Semicolons inside quotes or after a backslash are literal text and do not end a section.
        if (c == '\'' || c == '"') {
            while (i < f.size() && f[i++] != c) {
            }
        } else if (c == '\\') {
            if (i < f.size()) ++i;
        } else if (c == ';') {
            if (--section != 0) continue;
            // In "0;(0);-" section 1 starts at offset 2 and section 2 at offset 6. An empty
            // section counts as missing, so "0;;-" formats negative numbers with the first
            // section.
            if (i < f.size() && f[i] != ';') return i;
            return 0;
        }
    }
    return 0;
}

bool ExponentFollows(std::string_view f, size_t i) {
    // Accepts "0", "+0" and "-0" right after the E; with anything else the E is literal text.
    return (i < f.size() && f[i] == '0') ||
           (i + 1 < f.size() && (f[i] == '+' || f[i] == '-') && f[i + 1] == '0');
}

// Works in two passes over the chosen section: the first counts placeholders, separators and
// scaling, the number is then rounded to fit, and the second pass writes it. num is a copy because
// rounding and scaling change it.
std::string FormatCustom(Decimal num, std::string_view f) {
    int digitCount = 0, decimalPos = -1, firstDigit = std::numeric_limits<int>::max(), lastDigit = 0;
    bool scientific = false, thousandSeps = false;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;

    size_t section = FindSection(f, num.digits.empty() ? 2 : num.negative ? 1 : 0);
    // Runs a second time only when rounding gives zero and the zero section is a different one.
    // The digits are then empty, so the second round ends at the break. Every counter is reset
    // because it describes one section.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = std::numeric_limits<int>::max();
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandCount = 0;
        thousandSeps = false;
        scaleAdjust = 0;
        for (size_t i = section; i < f.size() && f[i] != ';';) {
            char c = f[i++];
            switch (c) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit is the index of the first "0" placeholder and lastDigit the index
                    // just past the last one; between them zeros are written even where the number
                    // has no digit.
                    if (firstDigit == std::numeric_limits<int>::max()) firstDigit = digitCount;
                    lastDigit = ++digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Commas count only after a placeholder and before the point. Adjacent ones
                    // add up in thousandCount; one at a new position turns on grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    // Percent multiplies by a hundred through the scale, and each further "%" does
                    // so again.
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (i < f.size() && f[i++] != c) {
                    }
                    break;
                case '\\':
                    if (i < f.size()) ++i;
                    break;
                case 'E':
                case 'e':
                    if (ExponentFollows(f, i)) {
                        // Skips the sign and the zeros, so the exponent's zeros are not counted as
                        // digit placeholders.
                        while (++i < f.size() && f[i] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        // Without a point, all placeholders belong to the integer part.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // A comma directly before the point scales, as in "0,," for millions; one between
            // placeholders groups, as in "#,##0", where it stands at 1 and the point at 4.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;  // "0," divides by a thousand
            else
                thousandSeps = true;
        }
        if (!num.digits.empty()) {
            num.scale += scaleAdjust;
            // Cuts after the last fraction placeholder. For 2.675 with "0.00" the position is 1 +
            // 3 - 1 = 3, so the 5 rounds up to 2.68. In scientific form every placeholder is a
            // significant digit.
            RoundHalfUp(num, scientific ? digitCount : num.scale + digitCount - decimalPos);
            if (num.digits.empty()) {
                size_t zero = FindSection(f, 2);
                if (zero != section) {
                    section = zero;
                    continue;
                }
            }
        } else {
            if (!num.floating) num.negative = false;
            num.scale = 0;
        }
        break;
    }

    // Turned into places counted from the point, with 1 for the units and 0 or less for the
    // fraction. "0.00" gives 1 and -2, so zeros are forced from the units to the second decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place about to be written. adjust is how many integer digits exceed the
        // placeholders, or, when negative, how many leading placeholders have no digit.
        digPos = std::max(num.scale, decimalPos);
        adjust = num.scale - decimalPos;
    }

    std::string out;
    size_t cursor = 0;
    auto emitDigit = [&](char ch) {
        out.push_back(ch);
        // A comma follows a digit that has a multiple of three integer places after it: in 1234
        // the 1 stands at place 4, giving "1,234".
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out.push_back(',');
    };
    // Only the first section gets an automatic minus; a section for negative numbers writes its
    // own sign if it wants one. Scale 0 is left to the end, where it is known whether anything was
    // written.
    if (num.negative && section == 0 && num.scale != 0) out.push_back('-');
    bool decimalWritten = false;

    for (size_t i = section; i < f.size() && f[i] != ';';) {
        char c = f[i++];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // More integer digits than placeholders: they all go before the first placeholder.
            for (; adjust > 0; --adjust, --digPos) emitDigit(DigitAt(num, cursor));
        }
        switch (c) {
            case '#':
            case '0': {
                char ch;
                // A leading placeholder without a digit: "0" and those after it print a zero, an
                // earlier "#" prints nothing. 5 gives "005" with "000" and "5" with "##0".
                if (adjust < 0) {
                    ++adjust;
                    ch = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros continue only up to the last "0" placeholder:
                    // 1.5 gives "1.50" with "0.00" but "1.5" with "0.0#".
                    ch = cursor < num.digits.size() ? num.digits[cursor++] : digPos > lastDigit ? '0' : '\0';
                }
                if (ch != '\0') emitDigit(ch);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs a "0" placeholder behind it or digits still to come, so 3 with
                // "#.##" prints "3".
                if (lastDigit < 0 || (decimalPos < digitCount && cursor < num.digits.size())) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            case '%':
                out.push_back('%');
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (i < f.size() && f[i] != c) out.push_back(f[i++]);
                if (i < f.size()) ++i;
                break;
            case '\\':
                if (i < f.size()) out.push_back(f[i++]);
                break;
            case 'E':
            case 'e': {
                if (scientific && ExponentFollows(f, i)) {
                    bool positiveSign = f[i] == '+';
                    int minDigits = 0;
                    // The loop below advances before it tests, so a zero directly after the E is
                    // counted here.
                    if (f[i] == '0') ++minDigits;
                    while (++i < f.size() && f[i] == '0') ++minDigits;
                    minDigits = std::min(minDigits, 10);
                    // The exponent allows for the digits placed before the point: 1234 with
                    // "0.00E+0" has scale 4 and one integer placeholder, giving "1.23E+3".
                    AppendExponent(out, num.digits.empty() ? 0 : num.scale - decimalPos, c, minDigits,
                                   positiveSign);
                    // Only the first exponent is filled in; a later one is copied as text.
                    scientific = false;
                } else {
                    out.push_back(c);
                    // The sign and zeros are copied along with the E, since the first pass did not
                    // count those zeros as placeholders.
                    if (i < f.size() && (f[i] == '+' || f[i] == '-')) out.push_back(f[i++]);
                    while (i < f.size() && f[i] == '0') out.push_back(f[i++]);
                }
                break;
            }
            default:
                out.push_back(c);
                break;
        }
    }
    // Covers values such as -0.5, whose scale is 0. When the format wrote nothing, as for -0.0
    // with "#", no lone minus appears.
    if (num.negative && section == 0 && num.scale == 0 && !out.empty()) out.insert(out.begin(), '-');
    return out;
}

// ---------------------------------------------------------------------------------------------

template <class T>
std::string FormatFloating(T value, std::string_view format) {
    // NaN and the infinities have no digits, so they are answered before the format is looked at.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    constexpr bool single = std::is_same_v<T, float>;
    const int roundTrip = single ? kFloatRoundTripDigits : kDoubleRoundTripDigits;
    StandardSpec spec = ParseStandard(format);
    std::string out;
    // Widening a float is exact, so the fixed-precision cases can share the double routines. Only
    // the shortest form needs the original type.
    const double v = static_cast<double>(value);
    switch (spec.letter) {
        case 0:
            // The digits are first rounded to 7 or 15 and FormatCustom then rounds that decimal
            // text, so 2.675 gives "2.68" with "0.00" but "2.67" with "F2", which rounds the
            // binary value just below 2.675.
            return FormatCustom(SignificantDigits(v, single ? kFloatCustomDigits : kDoubleCustomDigits),
                                format);
        case 'E': {
            int p = spec.precision < 0 ? 6 : spec.precision;
            Decimal d = SignificantDigits(v, p + 1);
            if (d.negative) out.push_back('-');
            AppendScientific(out, d, p + 1, spec.lower ? 'e' : 'E');
            return out;
        }
        case 'F':
        case 'N': {
            int p = spec.precision < 0 ? 2 : spec.precision;
            Decimal d = FractionDigits(v, p);
            if (d.negative) out.push_back('-');
            AppendFixed(out, d, p, spec.letter == 'N');
            return out;
        }
        case 'P': {
            int p = spec.precision < 0 ? 2 : spec.precision;
            // Two more digits are kept because the scale then moves by two: 0.1234 with "P1" is
            // rounded to 0.123 and printed as "12.3%".
            Decimal d = FractionDigits(v, p + 2);
            // Zero must keep scale 0, or AppendFixed would write "00" before the point.
            if (!d.digits.empty()) d.scale += 2;
            if (d.negative) out.push_back('-');
            AppendFixed(out, d, p, true);
            out.push_back('%');
            return out;
        }
        case 'C': {
            int p = spec.precision < 0 ? 2 : spec.precision;
            Decimal d = FractionDigits(v, p);
            if (d.negative) out.push_back('-');
            // The currency sign comes after the minus, as in "-$1.50".
            out.push_back('$');
            AppendFixed(out, d, p, true);
            return out;
        }
        case 'G':
            // Without a precision, or with 0, this falls through to the shortest form.
            if (spec.precision > 0) {
                Decimal d = SignificantDigits(v, spec.precision);
                if (d.negative) out.push_back('-');
                AppendGeneral(out, d, spec.precision, spec.lower ? 'e' : 'E');
                return out;
            }
            [[fallthrough]];
        default: {  // "R", "G", "G0" and unknown letters: shortest round-trip form
            // The limit for plain notation is at least 17 for double and 9 for float, so the
            // double 1e17, with scale 18, prints as "1E+17".
            Decimal d = ShortestDigits(value);
            if (d.negative) out.push_back('-');
            AppendGeneral(
                out, d, std::max(static_cast<int>(d.digits.size()), roundTrip),
                spec.lower && spec.letter != 0 && (spec.letter == 'G' || spec.letter == 'R') ? 'e' : 'E');
            return out;
        }
    }
}

std::string Hex(int64_t value, bool lower, int minDigits) {
    char buf[32];
    // Takes the 64-bit two's complement pattern, so -1 gives sixteen F digits and no minus sign.
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(value), 16);
    std::string s(buf, r.ptr);
    if (!lower)
        for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    // A missing precision arrives as -1 and adds no zeros.
    if (static_cast<int>(s.size()) < minDigits) s.insert(0, minDigits - s.size(), '0');
    return s;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Refuses empty text and a sign standing alone.
    if (s.empty()) return std::nullopt;
    uint64_t mag = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        // Leaves room for ten times the value plus any digit, so the uint64_t cannot wrap. The
        // range of T is tested after the loop.
        if (mag > (std::numeric_limits<uint64_t>::max() - 9) / 10) return std::nullopt;
        mag = mag * 10 + static_cast<uint64_t>(c - '0');
    }
    if constexpr (std::is_signed_v<T>) {
        const uint64_t maxPos = static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (negative) {
            // The negative side reaches one further: for int32_t, 2147483648 is accepted here and
            // refused without the minus.
            if (mag > maxPos + 1) return std::nullopt;
            // Negating as unsigned and then narrowing yields the smallest value of T without
            // signed overflow.
            return static_cast<T>(0 - mag);
        }
        if (mag > maxPos) return std::nullopt;
        return static_cast<T>(mag);
    } else {
        if (negative) {
            if (mag != 0) return std::nullopt;  // "-0" is zero
            return T{0};
        }
        if (mag > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(mag);
    }
}

template <class T>
std::optional<T> ParseFloating(std::string_view text) {
    std::string_view s = Trim(text);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Grammar: digits with "," only between digits, optional "." and digits, optional exponent.
    std::string clean;
    size_t i = 0;
    int intDigits = 0, fracDigits = 0;
    int leadingZeros = 0;  // zeros before the first significant digit, counted across the point
    bool seenNonZero = false;
    while (i < s.size()) {
        // Builds a copy without group commas, since from_chars does not accept them. "1,234"
        // becomes "1234"; in "1,,2" the first comma is not followed by a digit, so the scan stops
        // and the leftover text is refused later.
        char c = s[i];
        if (c >= '0' && c <= '9') {
            clean.push_back(c);
            ++intDigits;
            if (c != '0') seenNonZero = true;
            ++i;
        } else if (c == ',' && intDigits > 0 && i + 1 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '9') {
            ++i;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        clean.push_back('.');
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            if (!seenNonZero && s[i] == '0') ++leadingZeros;
            if (s[i] != '0') seenNonZero = true;
            clean.push_back(s[i++]);
            ++fracDigits;
        }
    }
    // One digit on either side of the point is enough, so ".5" and "5." pass while "." does not.
    if (intDigits + fracDigits == 0) return std::nullopt;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        // An exponent letter needs at least one digit, so "1e" and "1e+" are refused.
        if (j >= s.size() || s[j] < '0' || s[j] > '9') return std::nullopt;
        clean.push_back('e');
        if (expNegative) clean.push_back('-');
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            // Saturates to avoid overflow; only the underflow test below uses this number, while
            // from_chars reads the full digits from the copy.
            exponent = std::min<long long>(exponent * 10 + (s[j] - '0'), 1'000'000'000);
            clean.push_back(s[j++]);
        }
        if (expNegative) exponent = -exponent;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    // Zero is settled here whatever its exponent, and "-0" keeps its sign.
    if (!seenNonZero) return negative ? -T{0} : T{0};
    T value{};
    auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
    // from_chars reports the same error for values too large and too small, so the size is worked
    // out from the text.
    if (r.ec == std::errc::result_out_of_range) {
        // Too small to hold underflows to zero; too large to hold is refused.
        size_t firstSig = clean.find_first_of("123456789");
        size_t point = clean.find('.');
        if (point == std::string::npos) point = clean.find('e');
        if (point == std::string::npos) point = clean.size();
        // The power of ten for a value written as 0.d1d2...: "1e400" gives 400 + 1 = 401 and is
        // refused, "1e-400" gives -399 and becomes zero.
        long long magnitude = exponent + (firstSig < point ? static_cast<long long>(point - firstSig)
                                                           : -static_cast<long long>(leadingZeros));
        if (magnitude <= 0) return negative ? -T{0} : T{0};
        return std::nullopt;
    }
    if (r.ec != std::errc() || r.ptr != clean.data() + clean.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
    return ParseInteger<int32_t>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
std::optional<uint32_t> ParseUInt32(std::string_view text) {
    return ParseInteger<uint32_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    // Only the input is lowered, and only for ASCII letters, so word must be given in lower case.
    auto equalsIgnoreCase = [&](std::string_view word) {
        if (s.size() != word.size()) return false;
        for (size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoreCase("true")) return true;
    if (equalsIgnoreCase("false")) return false;
    return std::nullopt;
}

std::string FormatShortest(double value) {
    return FormatFloating(value, "R");
}
std::string FormatShortest(float value) {
    return FormatFloating(value, "R");
}

// The shortcut leaves out zero and negative values, so the sign of -0.0 is handled by
// FormatFloating, and the upper bound keeps the cast to int64_t in range.
std::string FormatNumber(double value, std::string_view format) {
    // The general form of a whole number below 10^15 is its integer digits (shown as damage, often).
    if (format.empty() && value >= 1 && value < 1e15 && value == std::floor(value)) {
        char buf[24];
        const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(value));
        return std::string(buf, r.ptr);
    }
    return FormatFloating(value, format);
}
std::string FormatNumber(float value, std::string_view format) {
    return FormatFloating(value, format);
}

std::string FormatNumber(int64_t value, std::string_view format) {
    StandardSpec spec = ParseStandard(format);
    Decimal d = IntegerDigits(value);
    std::string out;
    switch (spec.letter) {
        case 0:
            return FormatCustom(std::move(d), format);
        case 'D': {
            if (d.negative) out.push_back('-');
            // Rebuilds the integer: the stripped zeros come back from the scale, so "12" with
            // scale 4 becomes "1200", and zero, which has no digits, becomes "0". With "D5", -42
            // gives "-00042".
            std::string digits = d.digits.empty() ? "0" : d.digits;
            digits.append(std::max(0, d.scale - static_cast<int>(d.digits.size())), '0');
            if (static_cast<int>(digits.size()) < spec.precision)
                out.append(spec.precision - digits.size(), '0');
            return out + digits;
        }
        case 'X':
            return Hex(value, spec.lower, spec.precision);
        case 'E': {
            int p = spec.precision < 0 ? 6 : spec.precision;
            // An integer's digits are exact decimals, so they are rounded half up here, keeping
            // one digit before the point and p after it.
            RoundHalfUp(d, p + 1);
            if (d.negative) out.push_back('-');
            AppendScientific(out, d, p + 1, spec.lower ? 'e' : 'E');
            return out;
        }
        case 'F':
        case 'N': {
            int p = spec.precision < 0 ? 2 : spec.precision;
            if (d.negative) out.push_back('-');
            // No rounding is needed, since an integer has only zeros after the point.
            AppendFixed(out, d, p, spec.letter == 'N');
            return out;
        }
        case 'P': {
            int p = spec.precision < 0 ? 2 : spec.precision;
            // Multiplies by a hundred through the scale, so 5 with "P0" prints "500%". Zero keeps
            // scale 0 here too.
            if (!d.digits.empty()) d.scale += 2;
            if (d.negative) out.push_back('-');
            AppendFixed(out, d, p, true);
            out.push_back('%');
            return out;
        }
        case 'C': {
            int p = spec.precision < 0 ? 2 : spec.precision;
            if (d.negative) out.push_back('-');
            out.push_back('$');
            AppendFixed(out, d, p, true);
            return out;
        }
        case 'G':
            if (spec.precision > 0) {
                RoundHalfUp(d, spec.precision);
                if (d.negative) out.push_back('-');
                AppendGeneral(out, d, spec.precision, spec.lower ? 'e' : 'E');
                return out;
            }
            [[fallthrough]];
        default:
            // "G", "R", an empty format and unknown letters print the plain integer.
            return std::to_string(value);
    }
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // floor goes down for negative values as well: -2.5 has lower -3 and diff 0.5, and as -3 is
    // odd the result is -2. In the same way 2.5 gives 2 and 3.5 gives 4.
    double lower = std::floor(value);
    double diff = value - lower;  // exact for every double
    double result;
    if (diff > 0.5)
        result = lower + 1;
    else if (diff < 0.5)
        result = lower;
    else
        result = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    // Restores the sign when the result is zero, so -0.5 gives -0.0.
    return std::copysign(result, value);
}

float RoundHalfEven(float value) {
    if (!std::isfinite(value)) return value;
    // Same steps as the double version, carried out in float throughout.
    float lower = std::floor(value);
    float diff = value - lower;
    float result;
    if (diff > 0.5f)
        result = lower + 1;
    else if (diff < 0.5f)
        result = lower;
    else
        result = std::fmod(lower, 2.0f) == 0 ? lower : lower + 1;
    return std::copysign(result, value);
}

double RoundHalfEven(double value, int digits) {
    digits = std::clamp(digits, 0, 15);
    // From 1e16 up a double has no fraction bits, so there is nothing to round. The bound also
    // keeps the fixed text well within the 64 characters.
    if (!std::isfinite(value) || std::fabs(value) >= 1e16) return value;
    // The decision is made on the exact binary value: to_chars rounds it correctly, ties to even.
    char buf[64];
    // With two digits, 2.675 gives 2.67, because the stored value lies just below the tie.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, digits);
    double result = value;
    std::from_chars(buf, r.ptr, result);
    return std::copysign(result, value);
}

}  // namespace engine
