// The plan of each chapter: day ranges in rising order and the events placed in them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigChapterDayRecord {
    int32_t DayMin{};
    int32_t DayMax{};  // inclusive; the chapter's last row's DayMax is its last day
    int32_t Chapter{};
    std::string Events;  // EventType names separated by ";", each on a day of its own
    bool IsSort{};       // the drawn days are used in rising order
    bool IsShow{};       // copied to each planned day of these events
    bool IsNail{};       // likewise: the planned day is pinned
    TARNEL_CONFIG_RECORD(ConfigChapterDayRecord, DayMin, DayMax, Chapter, Events, IsSort, IsShow, IsNail)

    // Events read as EventType names (case ignored, blanks around a name allowed); empty, unknown and
    // None pieces are dropped. Built on first use and kept: later changes to Events do not reach it.
    // Main thread only.
    const std::vector<EventType>& ListEvents() const;
    // Replaces the kept list.
    void SetListEvents(std::vector<EventType> value);

  private:
    mutable std::optional<std::vector<EventType>> _listEvents;
};

class ConfigChapterDay : public Tarnel::ConfigDataTable<ConfigChapterDayRecord> {
  public:
    void RebuildIndex() override;
    // The chapter's rows in file order (the index's own list), or null when it has none: a chapter
    // without rows is past the end of the adventure.
    const RecordList* GetListDays(int32_t chapter) const;
};

}  // namespace Vantor
