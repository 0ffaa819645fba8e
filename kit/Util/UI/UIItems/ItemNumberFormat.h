// ItemNumberFormat: the general and money texts of item amounts, with the culture's decimal point.
#pragma once

#include <string>

namespace Tarnel {

class ItemNumberFormat {
  public:
    // Shortest text of up to 15 significant digits: 1500, 2.5, -3.
    static std::string General(double value);
    // Digits grouped by three with ",", rounded to a whole number: 1,500; -3; 0.
    static std::string Money(double value);
};

}  // namespace Tarnel
