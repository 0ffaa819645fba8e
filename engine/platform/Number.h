// Culture-invariant ("en-US") number parsing and formatting; never the process locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// Integer form: optional leading/trailing white space and one leading sign; digits only.
// Out-of-range values fail.
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint32_t> ParseUInt32(std::string_view text);
// Decimal form with "." as the point, optional exponent, white space and sign as above;
// thousands separators "," are accepted between digits (en-US); "NaN"/"Infinity" are refused.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "true"/"false", ignoring case and surrounding white space.
std::optional<bool> ParseBool(std::string_view text);

// Shortest text that reads back to the same value ("0.1", "1E+20" style as the platform's "R"/general form).
std::string FormatShortest(double value);
std::string FormatShortest(float value);
// A standard or custom numeric format ("N0", "N2", "F1", "D3", "0.0", "00", "#,##0", "P0", "E2", "X4", "");
// an empty format is the general form. Unknown formats format as general.
// Standard formats (N, F, P, E, G2...) round the exact binary value, a half to even ("N0" of 2.5 is "2");
// custom formats round its first 15 significant digits half away from zero ("0" of 2.5 is "3").
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(int64_t value, std::string_view format);
// Single precision keeps its own digits: shortest form to 9 digits, custom formats from 7 significant digits.
std::string FormatNumber(float value, std::string_view format);
// Any other integer type formats as int64_t (an int argument would otherwise be ambiguous).
template <class I>
    requires std::is_integral_v<I>
std::string FormatNumber(I value, std::string_view format) {
    return FormatNumber(static_cast<int64_t>(value), format);
}

// Rounding to the nearest whole number, a half going to the even neighbour.
double RoundHalfEven(double value);
float RoundHalfEven(float value);
// Rounded to `digits` (0 to 15) decimals, half to even, decided on the exact binary value (2.675 gives
// 2.67: it is stored as 2.67499...). Values of 1e16 and more are returned unchanged.
double RoundHalfEven(double value, int digits);

}  // namespace engine
