// The current culture and the "en-US" record.
#include "framework/Utils/CultureInfo.h"

#include <utility>

namespace Orvik {

namespace {
CultureInfo& CurrentSlot() {
    // Built on the first call, so code that runs before main can already ask for the culture.
    static CultureInfo current = CultureInfo::Invariant();
    return current;
}
}  // namespace

CultureInfo CultureInfo::EnUS() {
    CultureInfo c;
    c.Name = "en-US";
    c.ShortDatePattern = "M/d/yyyy";
    c.LongDatePattern = "dddd, MMMM d, yyyy";
    return c;
}

const CultureInfo& CultureInfo::Current() {
    return CurrentSlot();
}

void CultureInfo::SetCurrent(CultureInfo culture) {
    // Assigns into the same object, so references from Current() show the new culture.
    CurrentSlot() = std::move(culture);
}

}  // namespace Orvik
