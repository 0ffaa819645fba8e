// Lucky-wheel slots: one row per slot, the slots of one wheel sharing its event id.
#pragma once

#include <cstdint>
#include <string>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// Also the row of the risky wheel.
struct ConfigLuckyWheelRecord {
    std::string Id;  // the wheel's event id
    int32_t Chapter{};
    int32_t IndexSlot{};  // not read: slots are taken in file order
    Vantor::LuckType LuckType{};
    std::string Reward;       // one stat string
    std::string AlterReward;  // not read
    float Rate{};             // read only from the bad-luck slot of a risky wheel
    TARNEL_CONFIG_RECORD(ConfigLuckyWheelRecord, Id, Chapter, IndexSlot, LuckType, Reward, AlterReward, Rate)
};

class ConfigLuckyWheel : public Tarnel::ConfigDataTable<ConfigLuckyWheelRecord> {
  public:
    void RebuildIndex() override;
    // Rows of the chapter in file order, or null.
    const RecordList* GetListRewardByChapter(int32_t chapter) const;
    // The wheel's slots in file order, or null.
    const RecordList* GetListRewardById(const std::string& eventId) const;
};

}  // namespace Vantor
