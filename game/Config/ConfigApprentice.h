// Apprentice ranks by total talent points, in rising order of Point.
#pragma once

#include <cstdint>

#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigApprenticeRecord {
    int32_t Point{};  // total talent points from which the rank holds
    int32_t Apprentice{};
    int32_t GoldReward{};  // not read
    TARNEL_CONFIG_RECORD(ConfigApprenticeRecord, Point, Apprentice, GoldReward)
};

// The rank lookups walk the rows in file order and stop at the first row whose Point exceeds the total.
class ConfigApprentice : public Tarnel::ConfigDataTable<ConfigApprenticeRecord> {
  public:
    void RebuildIndex() override;
    // Rank of the last row passed; 1 when none was passed.
    int32_t GetApprenticeByPoint(int32_t totalPoint) const;
    // The last row passed, or null.
    const ConfigApprenticeRecord* GetCurRecordByPoint(int32_t totalPoint) const;
    // The row the walk stopped at, or null when every row was passed.
    const ConfigApprenticeRecord* GetNextRecordByPoint(int32_t totalPoint) const;
};

}  // namespace Vantor
