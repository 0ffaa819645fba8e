// The catalogue of choice events per chapter, with the conditions of each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Enums/VantorEnums.h"
#include "kit/Util/ConfigSystem/ConfigDataTable.h"

namespace Vantor {

struct ConfigChoiceEventRecord {
    ChoiceEventCatalog Catalog{};
    int32_t Chapter{};
    ChoiceEventLuckType Type{};
    std::string NPC;            // NPCId name of the visitor who comes with it
    int32_t RequiredDay{};      // offered from this day of the chapter on
    int32_t RequiredSuvivor{};  // at least this many recruited survivors
    int32_t RequiredSkill{};    // at least this skill count
    bool Loop{};                // false: once per chapter
    TARNEL_CONFIG_RECORD(ConfigChoiceEventRecord, Catalog, Chapter, Type, NPC, RequiredDay, RequiredSuvivor,
                         RequiredSkill, Loop)
};

class ConfigChoiceEvent : public Tarnel::ConfigDataTable<ConfigChoiceEventRecord> {
  public:
    void RebuildIndex() override;
    // The first of the chapter's rows of that kind; null when none. A chapter without rows also logs
    // an error.
    const ConfigChoiceEventRecord* GetEventByChapterAndCatalog(int32_t chapter,
                                                               ChoiceEventCatalog catalog) const;
    // The chapter's rows in file order (the index's own list), or null when it has none.
    const RecordList* GetListEventByChapter(int32_t chapter) const;
    // The chapter's rows of that luck class in file order, as a new list. A chapter without rows logs
    // an error and gives an empty list.
    std::vector<const ConfigChoiceEventRecord*> GetListEventByTypeAtChapter(int32_t chapter,
                                                                            ChoiceEventLuckType type) const;

  private:
    const RecordList* ChapterRows(int32_t chapter) const;
};

}  // namespace Vantor
