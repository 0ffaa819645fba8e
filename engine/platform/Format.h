// Composite formatting: "{0}", "{1:00}", "{0:N0}", "{0,-5}", "{{" and "}}"; fixed en-US culture.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/platform/Enum.h"
#include "engine/platform/Number.h"

namespace engine {

// One formatted argument: numbers keep their value so a format spec can apply.
struct FormatArg {
    enum class Kind { Text, Int, Double, Float, Bool } kind = Kind::Text;
    std::string text;
    int64_t i = 0;
    double d = 0;

    FormatArg(std::string_view s) : text(s) {}
    FormatArg(const std::string& s) : text(s) {}
    FormatArg(const char* s) : text(s ? s : "") {}
    FormatArg(bool b) : kind(Kind::Bool), i(b) {}
    FormatArg(float f) : kind(Kind::Float), d(f) {}
    FormatArg(double v) : kind(Kind::Double), d(v) {}
    template <class I>
        requires std::is_integral_v<I>
    FormatArg(I v) : kind(Kind::Int), i(static_cast<int64_t>(v)) {}
    // Enumerations print their member name.
    template <NamedEnum E>
    FormatArg(E e) : text(EnumName(e)) {}
};

// Thrown on a malformed format text or an argument index past the end.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string FormatArgs(std::string_view format, const std::vector<FormatArg>& args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    return FormatArgs(format, std::vector<FormatArg>{FormatArg(args)...});
}

// The general text of one value, as "{0}" would print it.
std::string ToText(const FormatArg& arg);

}  // namespace engine
