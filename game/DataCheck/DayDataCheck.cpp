// The data check's days rules.
#include "game/DataCheck/DayDataCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "engine/platform/Enum.h"
#include "engine/platform/Format.h"
#include "engine/platform/Number.h"
#include "engine/platform/TextSplit.h"
#include "game/Config/ConfigApprentice.h"
#include "game/Config/ConfigBadLuckRate.h"
#include "game/Config/ConfigBattle.h"
#include "game/Config/ConfigBattleByDay.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigBuffDPS.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigChapterDay.h"
#include "game/Config/ConfigChoiceEvent.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigEncounterBattle.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigEquipmentRarity.h"
#include "game/Config/ConfigEquipmentRarityRate.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigExplosion.h"
#include "game/Config/ConfigFoodConsume.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/Config/ConfigHeroSkill.h"
#include "game/Config/ConfigHeroSkillBuff.h"
#include "game/Config/ConfigItemType.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/Config/ConfigProjectile.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/Config/ConfigRandomSurvivorRate.h"
#include "game/Config/ConfigRecruit.h"
#include "game/Config/ConfigRecruitRate.h"
#include "game/Config/ConfigRepairShelter.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/Config/ConfigSurvivorPassive.h"
#include "game/Config/ConfigTalent.h"
#include "game/Config/ConfigTowerLevel.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/Config/ConfigUpgradeBunker.h"
#include "game/Config/ConfigUpgradeShelter.h"
#include "game/Enums/VantorEnums.h"
#include "game/VantorUtils.h"

namespace Vantor {

// Runs the day rules one after another over the loaded tables, each adding its findings through
// Add. No rule needs the result of an earlier one, so the order only sets the order of the report.
// The rules do divide the work: CheckOddsTables reports a chapter without a ChoiceEventRate row,
// and CheckChoiceEvents then passes over that chapter in silence. Tables are used without null
// tests, so all of them must be loaded first, which DataCheck::Run ensures.
void DayDataCheck::Run() {
    CheckChapterPlan();
    CheckOddsTables();
    CheckDayEvents();
    CheckChoiceEvents();
    CheckWheels();
    CheckFood();
    CheckDialogs();
}

namespace {

// Lets the free helpers below, which are not members, quote text in the same way as the rules do.
std::string Quote(std::string_view text) {
    return DataCheckArea::Quote(text);
}

}  // namespace

// ---- chapter plan -------------------------------------------------------------------------------

namespace {

// Plan events that have a day-event kind; the others come only as choice-event catalogs.
bool HasDayEventKind(EventType type) {
    // The listed kinds are the ones a day plan may hold. A value added to EventType falls to the
    // default and is reported in every plan that uses it until it is listed here.
    switch (type) {
        case EventType::Start:
        case EventType::RandomEvent:
        case EventType::ChoiceEvent:
        case EventType::RepairShelter:
        case EventType::Battle:
        case EventType::EliteBattle:
        case EventType::BossBattle:
        case EventType::Recruit:
        case EventType::UpgradeBunker:
        case EventType::SacrificeRecruit:
        case EventType::UpgradeShelter:
            return true;
        default:
            return false;
    }
}

// Whether the chapter's row of the event's own table exists, for plan events that read one.
std::optional<std::string> EventTableOfChapter(EventType type, int chapter, bool& found) {
    // Stays true for events without a table of their own, so found means something only together
    // with a returned name. The caller tests both: nullopt means nothing to look up, a name with
    // found false means the chapter's row is missing.
    found = true;
    switch (type) {
        case EventType::RepairShelter:
            found = ConfigManager::RepairShelter()->GetByChapter(chapter) != nullptr;
            return "ConfigRepairShelter";
        case EventType::Recruit:
            found = ConfigManager::Recruit()->GetByChapter(chapter) != nullptr;
            return "ConfigRecruit";
        case EventType::UpgradeBunker:
            found = ConfigManager::UpgradeBunker()->GetByChapter(chapter) != nullptr;
            return "ConfigUpgradeBunker";
        case EventType::SacrificeRecruit:
            found = ConfigManager::SacrificeRecruit()->GetByChapter(chapter) != nullptr;
            return "ConfigSacrificeRecruit";
        case EventType::UpgradeShelter:
            found = ConfigManager::UpgradeShelter()->GetByChapter(chapter) != nullptr;
            return "ConfigUpgradeShelter";
        default:
            return std::nullopt;
    }
}

}  // namespace

// First checks the chapter numbers as a whole, then walks each chapter's rows in file order,
// testing the day range against the rows before it and the event list against the range.
void DayDataCheck::CheckChapterPlan() {
    const char* table = "ConfigChapterDay";
    const auto& records = ConfigManager::ChapterDay()->Records();
    // The chapters are sorted and unique, so index i must hold i + 1. With chapters 1, 2, 4 the
    // test fails at index 2, which reports chapter 3 missing and chapter 4 found. One gap shifts
    // every later index, so the loop stops at the first.
    for (size_t i = 0; i < _chapters.size(); ++i)
        if (_chapters[i] != static_cast<int>(i) + 1) {
            Add(table, 0, "Chapter",
                "chapters must run from 1 without gaps: chapter " + std::to_string(i + 1) +
                    " is missing (found chapter " + std::to_string(_chapters[i]) + ")");
            break;
        }
    for (int chapter : _chapters) {
        const auto rows = RowsOfChapter(records, chapter);
        // The highest day reached by the chapter's earlier rows; 0 before the first row, where the
        // overlap test is not made.
        int previousMax = 0;
        for (size_t k = 0; k < rows.size(); ++k) {
            const auto& [row, r] = rows[k];
            // Only the first row in file order is held to day 1. It goes on to the range test, so
            // one row can give both findings.
            if (k == 0 && r->DayMin != 1)
                Add(table, row, "DayMin",
                    "chapter " + std::to_string(chapter) + " must start at day 1, not day " +
                        std::to_string(r->DayMin));
            // A range that falls is reported as such and not compared with earlier rows. Otherwise
            // the row must start after every earlier day: after a row of days 1 to 5, a row from
            // day 5 is reported and one from day 6 passes. A gap, such as a row from day 8, is not
            // reported.
            if (r->DayMax < r->DayMin)
                Add(table, row, "DayMax",
                    "day range " + std::to_string(r->DayMin) + " to " + std::to_string(r->DayMax) +
                        " falls (the plan stops here)");
            else if (k > 0 && r->DayMin <= previousMax)
                Add(table, row, "DayMin",
                    "day range " + std::to_string(r->DayMin) + " to " + std::to_string(r->DayMax) +
                        " overlaps or does not rise after day " + std::to_string(previousMax));
            // Keeps the maximum, not the last value. After days 1 to 10 and then 3 to 4, a row of
            // days 5 to 6 is still compared with day 10 and reported.
            previousMax = std::max(previousMax, r->DayMax);

            // Counts the events that take up a day: unknown names and None are left out, events
            // without a day-event kind are included.
            size_t eventCount = 0;
            // Split drops empty pieces, such as the one after a trailing semicolon. A piece of
            // blanks alone is not empty until it is trimmed, hence the second test below.
            for (std::string_view piece : engine::Split(r->Events, ';', engine::SplitEmpty::Drop)) {
                const std::string_view name = Trim(piece);
                if (name.empty()) continue;
                // The name is tried first, then the number of an enum value. A number counts only
                // if EnumIsDefined accepts it, because the cast alone would turn any integer into
                // an EventType.
                std::optional<EventType> type = engine::EnumParse<EventType>(name, true);
                if (!type) {
                    if (auto n = engine::ParseInt32(name);
                        n && engine::EnumIsDefined(static_cast<EventType>(*n)))
                        type = static_cast<EventType>(*n);
                }
                if (!type) {
                    Add(table, row, "Events", "event " + Quote(name) + " is no EventType");
                    continue;
                }
                // None is a valid entry that stands for no event, so it is neither counted nor
                // looked up.
                if (*type == EventType::None) continue;
                ++eventCount;
                // Stops here after the finding, as an event that cannot stand in a plan needs no
                // row in another table.
                if (!HasDayEventKind(*type)) {
                    Add(table, row, "Events",
                        "event " + Quote(name) + " has no day-event kind (it comes only as a choice event)");
                    continue;
                }
                bool found = true;
                // The finding is placed at the plan's row, since the other table has no row to
                // point at.
                if (auto other = EventTableOfChapter(*type, chapter, found); other && !found)
                    Add(table, row, "Events",
                        "event " + Quote(name) + " of chapter " + std::to_string(chapter) +
                            " has no row in " + *other);
            }
            // A falling range was reported above and has no sensible number of days. For the rest
            // both ends count: days 3 to 5 are 3 days, so three events fit and a fourth is
            // reported. Fewer events than days is no finding.
            if (r->DayMax >= r->DayMin) {
                const long days = r->DayMin == r->DayMax ? 1 : static_cast<long>(r->DayMax) - r->DayMin + 1;
                if (static_cast<long>(eventCount) > days)
                    Add(table, row, "Events",
                        std::to_string(eventCount) + " events do not fit the " + std::to_string(days) +
                            " days of the range");
            }
        }
    }
}

// ---- odds tables --------------------------------------------------------------------------------

namespace {

// One weight with the name of its column, so that checkWeights can place a finding at the exact
// cell.
struct Weight {
    const char* column;
    float value;
};

}  // namespace

void DayDataCheck::CheckOddsTables() {
    // Weights: finite, not negative, and at least one above 0 in each row.
    auto checkWeights = [this](const char* table, int row, std::initializer_list<Weight> weights) {
        // Only the weights that pass the test are added. A NaN would make the sum NaN and hide the
        // test for an empty draw, and a negative weight could cancel a good one.
        float sum = 0;
        for (const Weight& w : weights) {
            if (!std::isfinite(w.value) || w.value < 0)
                Add(table, row, w.column, "weight " + Num(w.value) + " must be a number of at least 0");
            else
                sum += w.value;
        }
        // The sum only has to be above 0, as the weights are not held to a fixed total: 1, 3 and
        // 70, 30 both pass. A row of -1 and 0 gives two findings, one for the cell and one for the
        // row. The column is empty because the row as a whole is meant.
        if (sum <= 0) Add(table, row, "", "every weight is 0: nothing can be drawn");
    };
    // Finds the row by address, not by content, so the record must be an element of the very
    // container passed in; a copy would not be found. The result 0 places a finding at the table
    // as a whole.
    auto rowOf = [](const auto& records, const auto* record) {
        for (size_t i = 0; i < records.size(); ++i)
            if (&records[i] == record) return static_cast<int>(i) + 1;
        return 0;
    };
    // Row 0, since a row that is not there has no line.
    auto missing = [this](const char* table, int chapter) {
        Add(table, 0, "Chapter", "no row for chapter " + std::to_string(chapter));
    };
    auto survivorsOf = [](SurvivorRarity rarity) { return ConfigManager::Survivor()->GetByRarity(rarity); };
    // Used for the two tables that draw survivors. A rarity with weight 0 is never drawn, so it
    // may lack survivors.
    auto checkSurvivorRarities = [&](const char* table, int row, float common, float rare, float epic) {
        const std::pair<SurvivorRarity, float> entries[] = {
            {SurvivorRarity::Common, common}, {SurvivorRarity::Rare, rare}, {SurvivorRarity::Epic, epic}};
        // The name of the enum value doubles as the column name, so it must stay equal to the
        // column names Common, Rare and Epic used with checkWeights.
        for (const auto& [rarity, weight] : entries)
            if (weight > 0 && survivorsOf(rarity).empty())
                Add(table, row, engine::EnumName(rarity),
                    "rarity " + engine::EnumName(rarity) +
                        " can be drawn but ConfigSurvivor has no survivor of it");
    };

    // Each rate table must have a row for each chapter of the plan. Where it has one, the weights
    // are tested; where not, the gap is reported and the other tables are still checked.
    for (int chapter : _chapters) {
        if (const auto* r = ConfigManager::RandomEventRate()->GetByChapter(chapter)) {
            const int row = rowOf(ConfigManager::RandomEventRate()->Records(), r);
            checkWeights("ConfigRandomEventRate", row,
                         {{"FortuneRate", r->FortuneRate}, {"BadLuckRate", r->BadLuckRate}});
        } else {
            missing("ConfigRandomEventRate", chapter);
        }
        if (const auto* r = ConfigManager::FortuneRate()->GetByChapter(chapter)) {
            const int row = rowOf(ConfigManager::FortuneRate()->Records(), r);
            checkWeights("ConfigFortuneRate", row,
                         {{"NormalFortune", r->NormalFortune},
                          {"MinorFortune", r->MinorFortune},
                          {"BigFortuneResources", r->BigFortuneResources},
                          {"BigFortuneSkill", r->BigFortuneSkill}});
        } else {
            missing("ConfigFortuneRate", chapter);
        }
        if (const auto* r = ConfigManager::BadLuckRate()->GetByChapter(chapter)) {
            const int row = rowOf(ConfigManager::BadLuckRate()->Records(), r);
            checkWeights("ConfigBadLuckRate", row,
                         {{"BadLuck", r->BadLuck},
                          {"ModerateBadLuck", r->ModerateBadLuck},
                          {"SevereBadLuck", r->SevereBadLuck}});
        } else {
            missing("ConfigBadLuckRate", chapter);
        }
        if (const auto* r = ConfigManager::ChoiceEventRate()->GetByChapter(chapter)) {
            const int row = rowOf(ConfigManager::ChoiceEventRate()->Records(), r);
            checkWeights("ConfigChoiceEventRate", row,
                         {{"NormalRate", r->NormalRate},
                          {"BigFortuneRate", r->BigFortuneRate},
                          {"BadLuckRate", r->BadLuckRate}});
        } else {
            missing("ConfigChoiceEventRate", chapter);
        }
        if (const auto* r = ConfigManager::RandomSkillRate()->GetByChapter(chapter)) {
            const int row = rowOf(ConfigManager::RandomSkillRate()->Records(), r);
            checkWeights("ConfigRandomSkillRate", row,
                         {{"Common", r->Common}, {"Legendary", r->Legendary}, {"Mythical", r->Mythical}});
            // Stricter than checkWeights: Common 70, Legendary 0, Mythical 30 has a good sum but
            // is reported here. The negated comparison also catches a NaN in Legendary.
            if (r->Common > 0 && !(r->Legendary > 0))
                Add("ConfigRandomSkillRate", row, "Legendary",
                    "must be above 0 while Common is: the Common draw moves weight to Legendary");
        } else {
            missing("ConfigRandomSkillRate", chapter);
        }
        if (const auto* r = ConfigManager::RecruitRate()->GetByChapter(chapter)) {
            const int row = rowOf(ConfigManager::RecruitRate()->Records(), r);
            checkWeights("ConfigRecruitRate", row,
                         {{"Common", r->Common}, {"Rare", r->Rare}, {"Epic", r->Epic}});
            checkSurvivorRarities("ConfigRecruitRate", row, r->Common, r->Rare, r->Epic);
        } else {
            missing("ConfigRecruitRate", chapter);
        }
        if (const auto* r = ConfigManager::RandomSurvivorRate()->GetByChapter(chapter)) {
            const int row = rowOf(ConfigManager::RandomSurvivorRate()->Records(), r);
            checkWeights("ConfigRandomSurvivorRate", row,
                         {{"Common", r->Common}, {"Rare", r->Rare}, {"Epic", r->Epic}});
            checkSurvivorRarities("ConfigRandomSurvivorRate", row, r->Common, r->Rare, r->Epic);
        } else {
            missing("ConfigRandomSurvivorRate", chapter);
        }

        // Every random-event grade that can be drawn needs a row of the chapter.
        const auto* eventRate = ConfigManager::RandomEventRate()->GetByChapter(chapter);
        // Collects the grades the chapter's rates allow. A missing rate row adds no grades here,
        // as it was reported above.
        std::vector<RandomEventLuckType> grades;
        if (const auto* f = ConfigManager::FortuneRate()->GetByChapter(chapter);
            f && eventRate && eventRate->FortuneRate > 0) {
            if (f->NormalFortune > 0) grades.push_back(RandomEventLuckType::NormalFortune);
            if (f->MinorFortune > 0) grades.push_back(RandomEventLuckType::MinorFortune);
            // Either field alone makes the grade possible, so a base weight of 0 with a positive
            // Plus value still needs an event.
            if (f->BigFortuneResources > 0 || f->BigFortuneResourcesPlus > 0)
                grades.push_back(RandomEventLuckType::BigFortuneResources);
            if (f->BigFortuneSkill > 0) grades.push_back(RandomEventLuckType::BigFortuneSkill);
        }
        if (const auto* b = ConfigManager::BadLuckRate()->GetByChapter(chapter);
            b && eventRate && (eventRate->BadLuckRate > 0 || eventRate->BadLuckPlus > 0)) {
            // These grades count when either BadLuckRate or BadLuckPlus is above 0. A chapter
            // whose base rate is 0 therefore still needs its bad-luck events if BadLuckPlus is
            // positive.
            if (b->BadLuck > 0) grades.push_back(RandomEventLuckType::BadLuck);
            if (b->ModerateBadLuck > 0) grades.push_back(RandomEventLuckType::ModerateBadLuck);
            if (b->SevereBadLuck > 0) grades.push_back(RandomEventLuckType::SevereBadLuck);
        }
        // Fetched once for the chapter and searched for each grade. Each entry is a pair of row
        // and record, which is why the test below reads the second member.
        const auto events = RowsOfChapter(ConfigManager::RandomEvent()->Records(), chapter);
        for (RandomEventLuckType grade : grades) {
            const bool any = std::any_of(events.begin(), events.end(),
                                         [grade](const auto& e) { return e.second->Type == grade; });
            // One event of the grade is enough. The finding names the chapter in its text because
            // it has no row to stand at.
            if (!any)
                Add("ConfigRandomEvent", 0, "Type",
                    "chapter " + std::to_string(chapter) + " can draw the grade " + engine::EnumName(grade) +
                        " but has no random event of it");
        }
    }
}

// ---- stat strings -------------------------------------------------------------------------------

namespace {

// Problems of one stat string cell that must hold exactly one "name:number" pair; empty when sound.
std::vector<std::string> SingleStatProblems(std::string_view text, bool isCost) {
    // Each step needs the one before: the text is split, the stat is looked up, and the stat
    // decides how the amount is read. The first failure therefore returns at once, and a cell
    // gives at most one finding. isCost is true for cells that take something from the player.
    std::vector<std::string> problems;
    if (text.empty()) return {"the stat string is empty"};
    // Empty pieces are kept so that the count of two can be trusted. "Gold:" gives the two pieces
    // "Gold" and "", so the finding is about the amount; "Gold" alone and "Gold:5:6" give one and
    // three pieces and fail here.
    const auto pieces = engine::Split(text, ':', engine::SplitEmpty::Keep);
    if (pieces.size() != 2) return {"stat string " + Quote(text) + " is not one name:number pair"};
    const auto stat = engine::EnumParse<EventStatsReward>(pieces[0], true);
    if (!stat) return {"stat " + Quote(pieces[0]) + " is no EventStatsReward"};
    // Whole-number stats are read as integers, so an amount such as 2.5 is a finding for them and
    // good for the other stats.
    if (VantorUtils::IsWholeNumberStat(*stat)) {
        const auto n = engine::ParseInt32(pieces[1]);
        if (!n)
            return {"amount " + Quote(pieces[1]) + " of " + engine::EnumName(*stat) +
                    " is not a whole number"};
        // The sign matters only for Gold in a cost cell: "Gold:-50" is reported there and passes
        // in a reward cell. Negative amounts of other stats are not questioned.
        if (isCost && *stat == EventStatsReward::Gold && *n < 0)
            problems.push_back("a Gold cost " + Quote(text) +
                               " is refused: the day events take no gold from the player");
    } else {
        // The finite test refuses an amount that parses to infinity or NaN.
        const auto v = engine::ParseDouble(pieces[1]);
        if (!v || !std::isfinite(*v))
            return {"amount " + Quote(pieces[1]) + " of " + engine::EnumName(*stat) + " is not a number"};
    }
    return problems;
}

}  // namespace

// ---- day events ---------------------------------------------------------------------------------

void DayDataCheck::CheckDayEvents() {
    // Passes each problem of one cell on to Add. The last argument tells cost columns from reward
    // columns and must match the column, as it alone turns the Gold rule on.
    auto stat = [this](const char* table, int row, const char* column, const std::string& text, bool isCost) {
        for (const std::string& p : SingleStatProblems(text, isCost)) Add(table, row, column, p);
    };
    // Needs nothing but an Id member, so it serves every event table. CheckDialogs builds dialog
    // names from these ids, and an empty id would leave only the suffix.
    auto ids = [this](const char* table, const auto& records) {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i].Id.empty()) Add(table, static_cast<int>(i) + 1, "Id", "the event has no id");
    };
    {
        // The blocks that follow share one pattern: the ids first, then each stat cell row by row.
        // Braces give each block its own records, as the tables have different record types.
        const auto& records = ConfigManager::Recruit()->Records();
        ids("ConfigRecruit", records);
        for (size_t i = 0; i < records.size(); ++i) {
            stat("ConfigRecruit", static_cast<int>(i) + 1, "Cost", records[i].Cost, true);
            stat("ConfigRecruit", static_cast<int>(i) + 1, "AlterReward", records[i].AlterReward, false);
        }
    }
    {
        const auto& records = ConfigManager::SacrificeRecruit()->Records();
        ids("ConfigSacrificeRecruit", records);
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            stat("ConfigSacrificeRecruit", row, "Cost1", records[i].Cost1, true);
            stat("ConfigSacrificeRecruit", row, "Cost2", records[i].Cost2, true);
            stat("ConfigSacrificeRecruit", row, "AlterReward", records[i].AlterReward, false);
        }
    }
    {
        const auto& records = ConfigManager::SacrificeLearnSkill()->Records();
        ids("ConfigSacrificeLearnSkill", records);
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            stat("ConfigSacrificeLearnSkill", row, "Cost1", records[i].Cost1, true);
            stat("ConfigSacrificeLearnSkill", row, "Cost2", records[i].Cost2, true);
            stat("ConfigSacrificeLearnSkill", row, "Rewards", records[i].Rewards, false);
        }
    }
    {
        const auto& records = ConfigManager::Discover()->Records();
        ids("ConfigDiscover", records);
        for (size_t i = 0; i < records.size(); ++i) {
            stat("ConfigDiscover", static_cast<int>(i) + 1, "Option1", records[i].Option1, false);
            stat("ConfigDiscover", static_cast<int>(i) + 1, "Option2", records[i].Option2, false);
        }
    }
    {
        const auto& records = ConfigManager::TradeResource()->Records();
        ids("ConfigTradeResource", records);
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            stat("ConfigTradeResource", row, "Reward1", records[i].Reward1, false);
            stat("ConfigTradeResource", row, "Cost1", records[i].Cost1, true);
            stat("ConfigTradeResource", row, "Reward2", records[i].Reward2, false);
            stat("ConfigTradeResource", row, "Cost2", records[i].Cost2, true);
        }
    }
    {
        const auto& records = ConfigManager::RiskyEncounterBattle()->Records();
        ids("ConfigRiskyEncounterBattle", records);
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const auto& r = records[i];
            // Written as a negated range so that a NaN, which fails both comparisons, is reported
            // as well. Both 0 and 1 are allowed.
            if (!(r.BattleRate >= 0 && r.BattleRate <= 1))
                Add("ConfigRiskyEncounterBattle", row, "BattleRate",
                    "chance " + Num(r.BattleRate) + " is not within 0 to 1");
            stat("ConfigRiskyEncounterBattle", row, "Reward1", r.Reward1, false);
            stat("ConfigRiskyEncounterBattle", row, "Reward2", r.Reward2, false);
            stat("ConfigRiskyEncounterBattle", row, "Reward3", r.Reward3, false);
        }
    }
    {
        const auto& records = ConfigManager::UpgradeShelter()->Records();
        ids("ConfigUpgradeShelter", records);
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            stat("ConfigUpgradeShelter", row, "Cost1", records[i].Cost1, true);
            stat("ConfigUpgradeShelter", row, "Cost2", records[i].Cost2, true);
            stat("ConfigUpgradeShelter", row, "Reward", records[i].Reward, false);
        }
    }
    // Only the ids of these three tables are checked here; their dialogs and chapter rows are
    // covered by other rules of this class.
    ids("ConfigEncounterBattle", ConfigManager::EncounterBattle()->Records());
    ids("ConfigRepairShelter", ConfigManager::RepairShelter()->Records());
    ids("ConfigUpgradeBunker", ConfigManager::UpgradeBunker()->Records());
    {
        const auto& records = ConfigManager::RandomEvent()->Records();
        ids("ConfigRandomEvent", records);
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            // A cell can hold a number that belongs to no grade, and such a row would match none
            // of the grades CheckOddsTables looks for.
            if (!engine::EnumIsDefined(records[i].Type))
                Add("ConfigRandomEvent", row, "Type", "no RandomEventLuckType");
            // IsWhole also refuses infinity and NaN. Negative food is not reported.
            if (!IsWhole(records[i].Food))
                Add("ConfigRandomEvent", row, "Food",
                    "food " + Num(records[i].Food) + " must be a whole number");
        }
    }
}

// ---- choice events ------------------------------------------------------------------------------

namespace {

// The table the catalog takes its event id from, and whether it has a row of the chapter.
std::string CatalogTable(ChoiceEventCatalog catalog, int chapter, bool& found) {
    // The value for the catalogs below is overwritten by their lookup. The returned name is what
    // matters first: an empty one means the catalog has no table.
    found = true;
    switch (catalog) {
        case ChoiceEventCatalog::Recruit:
            found = ConfigManager::Recruit()->GetByChapter(chapter) != nullptr;
            return "ConfigRecruit";
        case ChoiceEventCatalog::SacrificeRecruit:
            found = ConfigManager::SacrificeRecruit()->GetByChapter(chapter) != nullptr;
            return "ConfigSacrificeRecruit";
        // The two wheel catalogs ask for the chapter's list of slots, as a wheel is spread over
        // several rows; the other catalogs ask for a single row.
        case ChoiceEventCatalog::Spin:
            found = ConfigManager::LuckyWheel()->GetListRewardByChapter(chapter) != nullptr;
            return "ConfigLuckyWheel";
        case ChoiceEventCatalog::RiskySpin:
            found = ConfigManager::RiskyWheel()->GetListRewardByChapter(chapter) != nullptr;
            return "ConfigRiskyWheel";
        case ChoiceEventCatalog::TradeResources:
            found = ConfigManager::TradeResource()->GetByChapter(chapter) != nullptr;
            return "ConfigTradeResource";
        case ChoiceEventCatalog::Discover:
            found = ConfigManager::Discover()->GetByChapter(chapter) != nullptr;
            return "ConfigDiscover";
        case ChoiceEventCatalog::EncounterBattle:
            found = ConfigManager::EncounterBattle()->GetByChapter(chapter) != nullptr;
            return "ConfigEncounterBattle";
        case ChoiceEventCatalog::RiskyEncounter:
            found = ConfigManager::RiskyEncounterBattle()->GetByChapter(chapter) != nullptr;
            return "ConfigRiskyEncounterBattle";
        case ChoiceEventCatalog::SacrificeLearnSkill:
            found = ConfigManager::SacrificeLearnSkill()->GetByChapter(chapter) != nullptr;
            return "ConfigSacrificeLearnSkill";
        default:
            // Reached by every catalog not listed above. The caller tests the empty name before it
            // looks at found.
            found = false;
            return "";
    }
}

}  // namespace

// Two passes. The first checks each row by itself: its catalog must lead to an event and its
// visitor must exist. The second turns to each chapter and asks whether the draw can come up with
// nothing.
void DayDataCheck::CheckChoiceEvents() {
    const char* table = "ConfigChoiceEvent";
    const auto& records = ConfigManager::ChoiceEvent()->Records();
    for (size_t i = 0; i < records.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const ConfigChoiceEventRecord& r = records[i];
        bool found = false;
        const std::string other = CatalogTable(r.Catalog, r.Chapter, found);
        // An empty name means that the catalog can never give an event, in whatever chapter.
        // Otherwise the table is known and only the row for this chapter is missing.
        if (other.empty())
            Add(table, row, "Catalog", "catalog " + engine::EnumName(r.Catalog) + " gives no event");
        else if (!found)
            Add(table, row, "Catalog",
                engine::EnumName(r.Catalog) + " of chapter " + std::to_string(r.Chapter) + " has no row in " +
                    other);
        // The visitor is optional, so an empty cell is no finding.
        if (!r.NPC.empty() && !engine::EnumParse<NPCId>(r.NPC, true))
            Add(table, row, "NPC", "visitor " + Quote(r.NPC) + " is no NPCId");
    }

    // Every luck that can be drawn on a choice day needs a row that is always admissible from the
    // chapter's first possible choice day: repeatable, with no survivor or skill requirement.
    const auto& plan = ConfigManager::ChapterDay()->Records();
    for (int chapter : _chapters) {
        // Stays empty for a chapter without choice events in its plan. An optional keeps this
        // apart from any day number.
        std::optional<int> firstChoiceDay;
        for (const auto& [row, r] : RowsOfChapter(plan, chapter)) {
            // The first row in file order that holds a choice event decides, and its DayMin is the
            // earliest day the event can fall on. A range of days 4 to 6 gives day 4.
            const auto& events = r->ListEvents();
            if (std::find(events.begin(), events.end(), EventType::ChoiceEvent) != events.end()) {
                firstChoiceDay = r->DayMin;
                break;
            }
        }
        const auto* rate = ConfigManager::ChoiceEventRate()->GetByChapter(chapter);
        // Without a choice day no luck is drawn, so nothing is required. A missing rate row is
        // already a finding of CheckOddsTables.
        if (!firstChoiceDay || rate == nullptr) continue;
        std::vector<ChoiceEventLuckType> lucks;
        if (rate->NormalRate > 0) lucks.push_back(ChoiceEventLuckType::Normal);
        // As with the random events, a positive Plus value is enough to make this luck possible
        // when the base rate is 0.
        if (rate->BigFortuneRate > 0 || rate->BigFortuneRatePlus > 0)
            lucks.push_back(ChoiceEventLuckType::BigFortuneLuck);
        if (rate->BadLuckRate > 0) lucks.push_back(ChoiceEventLuckType::BadLuck);
        const auto rows = RowsOfChapter(records, chapter);
        for (ChoiceEventLuckType luck : lucks) {
            // All conditions must hold in the same row. With a first choice day of 4, a row with
            // RequiredDay 5 does not count, even if it repeats, because day 4 would find nothing.
            // Requirements of 0 or less mean none.
            const bool any = std::any_of(rows.begin(), rows.end(), [&](const auto& e) {
                const ConfigChoiceEventRecord* r = e.second;
                return r->Type == luck && r->Loop && r->RequiredDay <= *firstChoiceDay &&
                       r->RequiredSuvivor <= 0 && r->RequiredSkill <= 0;
            });
            // One finding for each luck, at the table as a whole, since no single row is at fault.
            if (!any)
                Add(table, 0, "Type",
                    "chapter " + std::to_string(chapter) + " can draw the luck " + engine::EnumName(luck) +
                        " from day " + std::to_string(*firstChoiceDay) +
                        " but has no repeatable row of it without survivor or skill requirements");
        }
    }
}

// ---- wheels -------------------------------------------------------------------------------------

void DayDataCheck::CheckWheels() {
    // Both wheel tables use the same record type, so one lambda serves them; risky only adds the
    // test of the bad-luck chance. Rows are slots, and slots with the same Id form a wheel
    // wherever they stand in the file.
    auto check = [this](const char* table, const std::deque<ConfigLuckyWheelRecord>& records, bool risky) {
        std::map<std::string, std::vector<int>> wheels;
        // The ids in the order of their first slots. The map sorts by id, so walking it would
        // report the wheels out of file order.
        std::vector<std::string> order;
        for (size_t i = 0; i < records.size(); ++i) {
            const int row = static_cast<int>(i) + 1;
            const ConfigLuckyWheelRecord& r = records[i];
            // The slot is still grouped, under the empty id, so its chapter, reward and count are
            // tested too.
            if (r.Id.empty()) Add(table, row, "Id", "the slot names no wheel");
            auto& slots = wheels[r.Id];
            // An empty list means the wheel is new. Later slots are compared with the first one:
            // the list holds rows from 1, so a first slot at row 7 is record 6. The row must be
            // added after this test, or no wheel would look new.
            if (slots.empty())
                order.push_back(r.Id);
            else if (records[slots.front() - 1].Chapter != r.Chapter)
                Add(table, row, "Chapter",
                    "slot of wheel " + Quote(r.Id) + " in another chapter than its first slot");
            slots.push_back(row);
            // A slot's reward is never a cost, so the Gold rule stays off.
            for (const std::string& p : SingleStatProblems(r.Reward, false)) Add(table, row, "Reward", p);
            // In the risky wheel the Rate of a bad-luck slot is a chance and must lie within 0 to
            // 1, with NaN refused by the negated test. Rates of other slots are left alone.
            if (risky && r.LuckType == LuckType::BadLuck && !(r.Rate >= 0 && r.Rate <= 1))
                Add(table, row, "Rate", "bad-luck chance " + Num(r.Rate) + " is not within 0 to 1");
        }
        // The count is known only after all rows are read. A wheel with five slots, the first at
        // row 7, gives one finding at row 7 and not one for each slot.
        for (const std::string& id : order)
            if (wheels[id].size() != 6)
                Add(table, wheels[id].front(), "Id",
                    "wheel " + Quote(id) + " has " + std::to_string(wheels[id].size()) + " slots, not 6");
    };
    check("ConfigLuckyWheel", ConfigManager::LuckyWheel()->Records(), false);
    check("ConfigRiskyWheel", ConfigManager::RiskyWheel()->Records(), true);
}

// ---- food ---------------------------------------------------------------------------------------

void DayDataCheck::CheckFood() {
    const char* table = "ConfigFoodConsume";
    // Every survivor of the table can be recruited, so counts 0 to that many can be asked for.
    const int most = static_cast<int>(ConfigManager::Survivor()->Records().size());
    const auto& records = ConfigManager::FoodConsume()->Records();
    for (int chapter : _chapters) {
        const auto rows = RowsOfChapter(records, chapter);
        // One more row than survivors, because a count of 0 needs a row too: 12 survivors need 13
        // rows. More rows than that are accepted.
        if (static_cast<int>(rows.size()) < most + 1)
            Add(table, 0, "Chapter",
                "chapter " + std::to_string(chapter) + " has rows for " + std::to_string(rows.size()) +
                    " survivor counts, not for every count from 0 to " + std::to_string(most));
        // The place within the chapter decides which count a row serves, so the k-th row from 0
        // must read k. With counts 0, 1, 3 the third row is reported as serving 2 but reading 3.
        // One missing count shifts all later rows, and each of them is reported.
        for (size_t k = 0; k < rows.size(); ++k)
            if (rows[k].second->SurvivorCount != static_cast<int>(k))
                Add(table, rows[k].first, "SurvivorCount",
                    "the row serves " + std::to_string(k) + " survivors but reads " +
                        std::to_string(rows[k].second->SurvivorCount));
    }
}

// ---- dialogs ------------------------------------------------------------------------------------

namespace {

// Dialog lines and the number of values their callers pass: the fixed ids, and the suffixes that
// follow an event's id, by the table the event comes from.
struct DialogNeed {
    // Joined to the id as it stands, so the underscore belongs to the suffix. The table of
    // suffixes must match the names that callers build.
    std::string_view Suffix;  // appended to the event id; empty: the event id itself
    // How many values the caller passes to the line; CheckDialogs formats the line with that many.
    int Args;
};

// These ids stand alone and do not depend on a table row. A line that is shown with a different
// number of values must change here as well.
constexpr std::pair<std::string_view, int> kFixedDialogs[] = {
    {"Day1", 0},           {"BattleReward", 0},  {"FoodConsumed", 0},
    {"Starving", 0},       {"NotEnoughFood", 0}, {"SurvivorReachLimit", 0},
    {"RecruitSuccess", 1}, {"LevelUp", 1},       {"SkillReward", 1},
};

// An empty suffix with 0 values is the event's own line, named by its id. Each list holds the full
// set of lines for one kind of event.
constexpr DialogNeed kRecruitDialogs[] = {{"", 0}, {"_RefuseRecruit", 0}};
constexpr DialogNeed kSacrificeRecruitDialogs[] = {{"", 0}, {"_RecruitChoice1", 1}, {"_RecruitChoice2", 1}};
constexpr DialogNeed kLearnSkillDialogs[] = {
    {"_Encounter", 0}, {"", 0}, {"_LearnSkillCost1", 0}, {"_LearnSkillCost2", 0}};
constexpr DialogNeed kDiscoverDialogs[] = {{"", 0}, {"_Reward1", 1}, {"_Reward2", 1}};
constexpr DialogNeed kTradeDialogs[] = {{"_Encounter", 0}, {"", 0}, {"_Reward1", 2}, {"_Reward2", 2}};
constexpr DialogNeed kEncounterDialogs[] = {{"_Encounter", 0}, {"", 0}, {"_AvoidBattle", 0}};
constexpr DialogNeed kRiskyEncounterDialogs[] = {{"", 0}, {"_Leave", 0}, {"_Battle", 0}};  // + "_Reward<n>"
// Shared by the shelter repair and the bunker upgrade, which need the same two lines.
constexpr DialogNeed kBuilderDialogs[] = {{"", 0}, {"_Reward", 0}};
constexpr DialogNeed kUpgradeShelterDialogs[] = {
    {"_Encounter", 0}, {"", 0}, {"_ShelterUpgradeCost1", 0}, {"_ShelterUpgradeCost2", 0}, {"_Reward", 0}};
// For events with a single line; used for the random events and the lucky wheel.
constexpr DialogNeed kEventDialogs[] = {{"", 0}};
constexpr DialogNeed kRiskyWheelDialogs[] = {{"_Encounter", 0}, {"", 0}, {"_RefuseRiskySpin", 0}};

}  // namespace

// Works in two phases. The first walks every caller, reports dialogs that do not exist and notes
// in uses how many values the others get. The second formats each noted line with that many
// values. All calls of need must come before the second phase, or their lines go unchecked.
void DayDataCheck::CheckDialogs() {
    const ConfigDialog* dialogs = ConfigManager::Dialog();
    struct Use {
        int Args = 0;
        // The table that set Args, named in the placeholder finding. Empty means that the entry
        // was just created.
        std::string Source;
    };
    std::map<std::string, Use> uses;  // dialog id -> the most values a caller passes, and who
    auto need = [&](const std::string& id, int args, const std::string& table, int row, const char* column) {
        // A missing dialog is reported at the caller's row, where its id comes from, and is not
        // put into uses. Each caller that needs it gives its own finding.
        if (dialogs->GetById(id) == nullptr) {
            if (row > 0)
                Add(table, row, column, "dialog " + Quote(id) + " not in ConfigDialog");
            else
                Add(table, 0, "", "dialog " + Quote(id) + " not in ConfigDialog");
            return;
        }
        // The lookup creates an entry with an empty Source when the id is new, and the next line
        // then fills it even for 0 values. Later only a larger count replaces it: with 1 value
        // from one table and 2 from another, the entry keeps 2 and the second table.
        Use& use = uses[id];
        if (use.Source.empty() || args > use.Args) use = {args, table};
    };
    // Pairs every row with every line of its kind. A row with Id "A" in ConfigRecruit needs the
    // dialogs "A" and "A_RefuseRecruit". Findings stand at the Id column, as the dialog names come
    // from there.
    auto needAll = [&](const char* table, const auto& records, std::span<const DialogNeed> lines) {
        for (size_t i = 0; i < records.size(); ++i)
            for (const DialogNeed& line : lines)
                need(records[i].Id + std::string(line.Suffix), line.Args, table, static_cast<int>(i) + 1,
                     "Id");
    };

    // Row 0 marks an id that comes from no table row, so a finding is placed at ConfigDialog as a
    // whole.
    for (const auto& [id, args] : kFixedDialogs) need(std::string(id), args, "ConfigDialog", 0, "");
    needAll("ConfigRecruit", ConfigManager::Recruit()->Records(), kRecruitDialogs);
    needAll("ConfigSacrificeRecruit", ConfigManager::SacrificeRecruit()->Records(), kSacrificeRecruitDialogs);
    needAll("ConfigSacrificeLearnSkill", ConfigManager::SacrificeLearnSkill()->Records(), kLearnSkillDialogs);
    needAll("ConfigDiscover", ConfigManager::Discover()->Records(), kDiscoverDialogs);
    needAll("ConfigTradeResource", ConfigManager::TradeResource()->Records(), kTradeDialogs);
    needAll("ConfigEncounterBattle", ConfigManager::EncounterBattle()->Records(), kEncounterDialogs);
    needAll("ConfigRiskyEncounterBattle", ConfigManager::RiskyEncounterBattle()->Records(),
            kRiskyEncounterDialogs);
    needAll("ConfigRepairShelter", ConfigManager::RepairShelter()->Records(), kBuilderDialogs);
    needAll("ConfigUpgradeBunker", ConfigManager::UpgradeBunker()->Records(), kBuilderDialogs);
    needAll("ConfigUpgradeShelter", ConfigManager::UpgradeShelter()->Records(), kUpgradeShelterDialogs);
    needAll("ConfigRandomEvent", ConfigManager::RandomEvent()->Records(), kEventDialogs);
    // Rows of the wheel tables are slots that repeat the wheel's id, so a dialog missing for a
    // wheel of six slots is reported six times, once at each slot.
    needAll("ConfigLuckyWheel", ConfigManager::LuckyWheel()->Records(), kEventDialogs);
    needAll("ConfigRiskyWheel", ConfigManager::RiskyWheel()->Records(), kRiskyWheelDialogs);
    {
        // "<id>_Reward<n>" after the n-th encounter passed without a battle.
        const auto& records = ConfigManager::RiskyEncounterBattle()->Records();
        for (size_t i = 0; i < records.size(); ++i) {
            // At most three lines are asked for, matching the columns Reward1 to Reward3. A row
            // whose list holds two rewards needs "_Reward1" and "_Reward2" only.
            const size_t rewards = std::min<size_t>(records[i].GetListReward().size(), 3);
            for (size_t n = 1; n <= rewards; ++n)
                need(records[i].Id + "_Reward" + std::to_string(n), 0, "ConfigRiskyEncounterBattle",
                     static_cast<int>(i) + 1, "Id");
        }
    }
    {
        // A battle's name announces it; the battles that pools can draw are reached.
        const auto& records = ConfigManager::BattleByDay()->Records();
        // A battle that stands in several pools is looked up for each of them, so a missing line
        // is reported at every row that draws it.
        for (size_t i = 0; i < records.size(); ++i)
            for (const std::string& battle : records[i].GetListBattlePool())
                need(battle, 0, "ConfigBattleByDay", static_cast<int>(i) + 1, "BattlePool");
    }
    {
        // The survivor's Id is an enum value, so its name is the stem of the dialog id, followed
        // by "_dialog1".
        const auto& records = ConfigManager::Survivor()->Records();
        for (size_t i = 0; i < records.size(); ++i)
            need(engine::EnumName(records[i].Id) + "_dialog1", 0, "ConfigSurvivor", static_cast<int>(i) + 1,
                 "Id");
    }

    // Placeholders: each reached line must format with the values its callers pass.
    const auto& records = dialogs->Records();
    for (size_t i = 0; i < records.size(); ++i) {
        const auto it = uses.find(records[i].Id);
        // A line that no caller above asked for is left out, since the number of its values is not
        // known.
        if (it == uses.end()) continue;
        if (dialogs->GetById(records[i].Id) != &records[i]) continue;  // a duplicate: the first row counts
        // The text "x" stands in for each value, as only the fit of the placeholders is tested and
        // the formatted result is thrown away. Round brackets matter here: they give a count and a
        // value to repeat, so 2 values give "x", "x" and 0 give an empty list.
        const std::vector<engine::FormatArg> args(static_cast<size_t>(it->second.Args),
                                                  engine::FormatArg("x"));
        // The try block covers a single line, so a line that does not format becomes a finding
        // with the formatter's own reason and the loop goes on to the next one.
        try {
            (void)engine::FormatArgs(records[i].Content, args);
        } catch (const engine::FormatException& e) {
            Add("ConfigDialog", static_cast<int>(i) + 1, "Content",
                "placeholders of " + Quote(records[i].Id) + " do not fit the " +
                    std::to_string(it->second.Args) + " values its callers pass (" + it->second.Source +
                    "): " + e.what());
        }
    }
}

}  // namespace Vantor
