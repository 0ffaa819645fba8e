// Random events of fortune and bad luck per chapter, with their stat changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/DaySystem/EventStatRewardModel.h"
#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

// Stat columns of 0 mean no change.
struct ConfigRandomEventRecord {
    std::string Id;  // also its dialog id
    int32_t Chapter{};
    RandomEventLuckType Type{};
    int32_t Exp{};
    float MaxHPRate{};
    float HPRate{};
    float HPFlat{};
    float ATKRate{};
    float Food{};  // whole: the food stat reads back as an integer
    int32_t Gold{};
    int32_t SelectedSkill{};
    TARNEL_CONFIG_RECORD(ConfigRandomEventRecord, Id, Chapter, Type, Exp, MaxHPRate, HPRate, HPFlat, ATKRate,
                         Food, Gold, SelectedSkill)

    // One change per non-zero stat column, in column order, amounts as round-trip text. Built on
    // first use and kept: every caller gets the same list and must not change it. Main thread only.
    std::shared_ptr<EventStatRewardList> StatReward() const;
    // Replaces the kept list; null makes the next read build it again.
    void SetStatReward(std::shared_ptr<EventStatRewardList> value);

  private:
    mutable std::shared_ptr<EventStatRewardList> _statRewards;
};

class ConfigRandomEvent : public Tarnel::ConfigDataTable<ConfigRandomEventRecord> {
  public:
    void RebuildIndex() override;
    // The first of the chapter's rows whose Id equals id (ordinal); null when none. A chapter without
    // rows also logs an error.
    const ConfigRandomEventRecord* GetRandomEventById(int32_t chapter, const std::string& id) const;
    // The chapter's rows of that grade in file order, as a new list. A chapter without rows logs an
    // error and gives an empty list.
    std::vector<const ConfigRandomEventRecord*> GetListEventByType(int32_t chapter,
                                                                   RandomEventLuckType type) const;

  private:
    const RecordList* ChapterRows(int32_t chapter) const;
};

}  // namespace Vantor
