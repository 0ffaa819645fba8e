// Update records of the currency and statistic stores: absolute new values, never deltas.
#pragma once

#include <cstdint>
#include <string>

namespace Tarnel {

struct CurrencyUpdateData {
    std::string Name;
    double Value = 0;
};

struct StatisticUpdateData {
    std::string Name;
    int32_t Value = 0;
};

}  // namespace Tarnel
