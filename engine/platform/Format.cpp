// Composite formatting with .NET's string.Format rules under the fixed "en-US" culture.
#include "engine/platform/Format.h"

namespace engine {
namespace {

constexpr int kIndexLimit = 1'000'000;  // .NET refuses indexes and widths from here up

[[noreturn]] void ThrowMalformed() {
    throw FormatException("Input string was not in a correct format.");
}

// Width in UTF-16 code units, as the platform counts it for alignment.
size_t TextWidth(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        // Lead bytes from 0xF0 up start a four-byte character, which is a surrogate pair in UTF-16
        // and counts 2. "é" takes two bytes and counts 1.
        n += c >= 0xF0 ? 2 : 1;
    }
    return n;
}

std::string FormatOne(const FormatArg& arg, std::string_view spec) {
    switch (arg.kind) {
        case FormatArg::Kind::Int:
            return FormatNumber(arg.i, spec);
        case FormatArg::Kind::Double:
            return FormatNumber(arg.d, spec);
        case FormatArg::Kind::Float:
            // Narrowed back to float so that the float overload picks the digits; 0.1f taken as a
            // double would show its extra binary digits.
            return FormatNumber(static_cast<float>(arg.d), spec);
        default:
            return ToText(arg);  // text and booleans ignore a format
    }
}

}  // namespace

std::string ToText(const FormatArg& arg) {
    switch (arg.kind) {
        case FormatArg::Kind::Text:
            return arg.text;
        case FormatArg::Kind::Int:
            return std::to_string(arg.i);
        case FormatArg::Kind::Double:
            return FormatShortest(arg.d);
        case FormatArg::Kind::Float:
            return FormatShortest(static_cast<float>(arg.d));
        case FormatArg::Kind::Bool:
            // The flag is kept in i as 0 or 1.
            return arg.i ? "True" : "False";
    }
    return arg.text;
}

// One pass over the text: literals are copied, doubled braces give one brace, and each item is
// parsed, formatted by FormatOne and padded. An error throws, so no partial text is returned.
std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    size_t pos = 0;
    const size_t len = format.size();
    while (pos < len) {
        char ch = format[pos++];
        if (ch == '}') {
            if (pos < len && format[pos] == '}') {
                ++pos;
                out.push_back('}');
                continue;
            }
            // A "}" outside an item must be doubled.
            ThrowMalformed();
        }
        if (ch != '{') {
            out.push_back(ch);
            continue;
        }
        if (pos < len && format[pos] == '{') {
            ++pos;
            out.push_back('{');
            continue;
        }
        // Format item: index[,alignment][:format]
        if (pos >= len || format[pos] < '0' || format[pos] > '9') ThrowMalformed();
        int index = 0;
        while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
            index = index * 10 + (format[pos++] - '0');
            // Tested after each digit, so the value is below 1,000,000 before the next
            // multiplication and cannot overflow an int.
            if (index >= kIndexLimit) ThrowMalformed();
        }
        while (pos < len && format[pos] == ' ') ++pos;
        int width = 0;
        bool leftAlign = false;
        if (pos < len && format[pos] == ',') {
            ++pos;
            while (pos < len && format[pos] == ' ') ++pos;
            // The minus sign only selects padding on the right; the width itself stays positive.
            if (pos < len && format[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos >= len || format[pos] < '0' || format[pos] > '9') ThrowMalformed();
            while (pos < len && format[pos] >= '0' && format[pos] <= '9') {
                width = width * 10 + (format[pos++] - '0');
                if (width >= kIndexLimit) ThrowMalformed();
            }
            while (pos < len && format[pos] == ' ') ++pos;
        }
        std::string_view spec;
        if (pos < len && format[pos] == ':') {
            size_t start = ++pos;
            while (pos < len && format[pos] != '}') {
                // The spec runs to the first "}" and cannot hold a brace of either kind.
                if (format[pos] == '{') ThrowMalformed();
                ++pos;
            }
            spec = format.substr(start, pos - start);
        }
        // Also catches stray text after the index or width, such as "{0x}".
        if (pos >= len || format[pos] != '}') ThrowMalformed();
        ++pos;
        // Checked after the whole item is parsed, so a malformed item is reported as malformed
        // even when its index is too large.
        if (static_cast<size_t>(index) >= args.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the "
                "argument "
                "list.");
        std::string text = FormatOne(args[index], spec);
        size_t w = TextWidth(text);
        // The width is a minimum and longer text is not cut. "{0,5}" with "abc" gets two spaces in
        // front, "{0,-5}" two behind.
        size_t pad = static_cast<size_t>(width) > w ? width - w : 0;
        if (!leftAlign) out.append(pad, ' ');
        out += text;
        if (leftAlign) out.append(pad, ' ');
    }
    return out;
}

}  // namespace engine
