// The process-wide culture record that date and number texts follow (never the process locale).
#pragma once

#include <string>

namespace Orvik {

struct CultureInfo {
    std::string Name;  // empty for the invariant culture
    std::string NumberDecimalSeparator = ".";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";
    // Patterns for the standard formats "d" and "D".
    std::string ShortDatePattern = "MM/dd/yyyy";
    std::string LongDatePattern = "dddd, dd MMMM yyyy";

    static CultureInfo Invariant() { return {}; }
    static CultureInfo EnUS();

    // The culture in force; the invariant one until something sets another. Main thread only.
    static const CultureInfo& Current();
    static void SetCurrent(CultureInfo culture);
};

}  // namespace Orvik
