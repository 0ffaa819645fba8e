// ItemNumberFormat.
#include "kit/Util/UI/UIItems/ItemNumberFormat.h"

#include <cmath>
#include <cstdio>

#include "framework/Utils/CultureInfo.h"

namespace Tarnel {

// Turns an amount into label text, either with up to 15 significant digits and the culture's
// decimal separator, or as a rounded whole number grouped by a fixed comma, which hands NaN and
// infinities to the first form.
std::string ItemNumberFormat::General(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string s = buf;
    if (s == "-0") s = "0";
    auto dot = s.find('.');
    if (dot != std::string::npos) s.replace(dot, 1, Orvik::CultureInfo::Current().NumberDecimalSeparator);
    return s;
}

std::string ItemNumberFormat::Money(double value) {
    if (!std::isfinite(value)) return General(value);
    double rounded = std::round(value);  // halves away from zero
    // Tested after rounding, so -0.4 becomes a negative zero, counts as not negative and prints
    // "0" without a sign.
    bool negative = rounded < 0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(rounded));
    std::string digits = buf, out;
    int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        out += digits[i];
        int left = n - 1 - i;
        // For 1234567, left is 6 after the "1" and 3 after the "4", which gives 1,234,567.
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}

}  // namespace Tarnel
