// Risky-wheel slots: the lucky wheel's row class in a table of its own, plus the bad-luck rate.
#pragma once

#include <cstdint>
#include <string>

#include "game/Config/ConfigLuckyWheel.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

class ConfigRiskyWheel : public Tarnel::ConfigDataTable<ConfigLuckyWheelRecord> {
  public:
    void RebuildIndex() override;
    const RecordList* GetListRewardByChapter(int32_t chapter) const;
    const RecordList* GetListRewardById(const std::string& eventId) const;
    // Rate of the wheel's first BadLuck slot; 0 when no slot has bad luck. A wheel without rows is
    // a data error: logged, 0.
    float GetBadLuckRate(const std::string& eventId) const;
};

}  // namespace Vantor
