// DaySystemManager's event draws: each day's event id, the luck and kind behind random and choice days,
// and the skill-buff rarity, with their pity steps.
#include <algorithm>
#include <string>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigBadLuckRate.h"
#include "game/Config/ConfigBattleByDay.h"
#include "game/Config/ConfigChoiceEvent.h"
#include "game/Config/ConfigChoiceEventRate.h"
#include "game/Config/ConfigDiscover.h"
#include "game/Config/ConfigEncounterBattle.h"
#include "game/Config/ConfigFortuneRate.h"
#include "game/Config/ConfigLuckyWheel.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigRandomEvent.h"
#include "game/Config/ConfigRandomEventRate.h"
#include "game/Config/ConfigRandomSkillRate.h"
#include "game/Config/ConfigRecruit.h"
#include "game/Config/ConfigRepairShelter.h"
#include "game/Config/ConfigRiskyEncounterBattle.h"
#include "game/Config/ConfigRiskyWheel.h"
#include "game/Config/ConfigSacrificeLearnSkill.h"
#include "game/Config/ConfigSacrificeRecruit.h"
#include "game/Config/ConfigTradeResource.h"
#include "game/Config/ConfigUpgradeBunker.h"
#include "game/Config/ConfigUpgradeShelter.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/VantorUtils.h"

namespace Vantor {
namespace {

// The Id of the chapter's row of a one-row-per-chapter table; empty, with an error line, without one.
template <class Table>
std::string ChapterRowId(const Table* table, const char* tableName, int32_t chapter) {
    // A missing table and a missing row end the same way, with one error line and an empty id.
    const auto* row = table ? table->GetByChapter(chapter) : nullptr;
    if (row) return row->Id;
    engine::Debug::LogError(std::string(tableName) + " has no row for chapter " + std::to_string(chapter));
    return {};
}

template <class Table>
std::string FirstWheelId(const Table* table, const char* tableName, int32_t chapter) {
    // For tables with several rows per chapter. The first row's id is returned without a draw
    // among the rows.
    const auto* rows = table ? table->GetListRewardByChapter(chapter) : nullptr;
    if (rows && !rows->empty()) return rows->front()->Id;
    engine::Debug::LogError(std::string(tableName) + " has no row for chapter " + std::to_string(chapter));
    return {};
}

void NoRecord(const char* table, int32_t chapter) {
    // Reports a draw that could not move its weights: both the pity step and the values for a
    // reset come from the record.
    engine::Debug::LogError(std::string(table) + " has no record for chapter " + std::to_string(chapter) +
                            ": the draw keeps its table");
}

}  // namespace

// On random days this call also moves the live weights, so it must run once per day. NextDay
// ensures that by calling it only while the entry's id is empty.
std::string DaySystemManager::GetEventID(EventType eventType) {
    const int32_t chapter = _currentChapter;
    switch (eventType) {
        case EventType::Start:
            return "Day1";
        case EventType::RandomEvent: {
            // A random day is settled in three draws: good or bad luck, then the grade within it,
            // then one of the chapter's rows of that grade.
            const RandomEventType kind = RandomAnEventType();
            // Just one of the two grade draws runs, so a bad-luck day leaves the fortune weights
            // as they were.
            const RandomEventLuckType grade =
                kind == RandomEventType::BadLuck ? RandomBadLuckEvent() : RandomFortuneEvent();
            const ConfigRandomEventRecord* row = GetDetailRandomEvent(grade);
            // Without a matching row the id stays empty, so the day would be drawn again if the
            // run is resumed on it.
            return row ? row->Id : std::string();
        }
        case EventType::RepairShelter:
            return ChapterRowId(ConfigManager::RepairShelter(), "ConfigRepairShelter", chapter);
        case EventType::Battle:
        case EventType::EliteBattle:
        case EventType::BossBattle:
            // The three battle kinds share one lookup: the pool depends on chapter and day, not on
            // the kind.
            return RandomBattleEvent();
        case EventType::Recruit:
            return ChapterRowId(ConfigManager::Recruit(), "ConfigRecruit", chapter);
        case EventType::UpgradeBunker:
            return ChapterRowId(ConfigManager::UpgradeBunker(), "ConfigUpgradeBunker", chapter);
        case EventType::SacrificeRecruit:
            return ChapterRowId(ConfigManager::SacrificeRecruit(), "ConfigSacrificeRecruit", chapter);
        case EventType::UpgradeShelter:
            return ChapterRowId(ConfigManager::UpgradeShelter(), "ConfigUpgradeShelter", chapter);
        // Choice days end here with an empty id, and NextDay then draws them through
        // RandomChoiceEventType.
        default:
            return {};
    }
}

RandomEventType DaySystemManager::RandomAnEventType() {
    // The draw comes before the step, so a change of weights counts from the next draw on.
    const RandomEventType drawn = VantorUtils::GetRandomKeyInDict(_dctRandomEventRate, false);
    if (_recordRandomEventRate == nullptr) {
        NoRecord("ConfigRandomEventRate", _currentChapter);
        return drawn;
    }
    // Each fortune draw moves weight towards bad luck while the sum stays the same. With
    // FortuneLuck 70, BadLuck 30 and a step of 5, one fortune draw leaves 65 and 35, and a second
    // one 60 and 40.
    if (drawn == RandomEventType::FortuneLuck) {
        const float step = _recordRandomEventRate->BadLuckPlus;
        _dctRandomEventRate[RandomEventType::BadLuck] += step;
        _dctRandomEventRate[RandomEventType::FortuneLuck] -= step;
    } else {
        // Bad luck has come, so the whole table returns to the record's starting weights.
        _dctRandomEventRate = _recordRandomEventRate->GetDictRate();
    }
    return drawn;
}

RandomEventLuckType DaySystemManager::RandomFortuneEvent() {
    const RandomEventLuckType drawn = VantorUtils::GetRandomKeyInDict(_dctFortuneRate, false);
    if (_recordFortuneRate == nullptr) {
        NoRecord("ConfigFortuneRate", _currentChapter);
        return drawn;
    }
    // A big fortune leaves the weights untouched; in this table the reset hangs on the normal
    // weight running out, below.
    if (drawn == RandomEventLuckType::BigFortuneResources) return drawn;
    const float step = _recordFortuneRate->BigFortuneResourcesPlus;
    const float normal = _dctFortuneRate[RandomEventLuckType::NormalFortune];
    // Keeps the normal weight from falling below zero. With a normal weight of 25 and a step of
    // 10, two draws leave 15 and then 5; the next one finds 5 below 10 and puts the starting table
    // back.
    if (normal >= step) {
        _dctFortuneRate[RandomEventLuckType::BigFortuneResources] += step;
        _dctFortuneRate[RandomEventLuckType::NormalFortune] -= step;
    } else {
        _dctFortuneRate = _recordFortuneRate->GetDictRate();
    }
    return drawn;
}

RandomEventLuckType DaySystemManager::RandomBadLuckEvent() {
    // Bad luck has no pity step: the weights are read from the record at each draw, so there is no
    // live table to save or reset.
    const ConfigBadLuckRate* table = ConfigManager::BadLuckRate();
    const ConfigBadLuckRateRecord* record = table ? table->GetByChapter(_currentChapter) : nullptr;
    if (record == nullptr) {
        engine::Debug::LogError("ConfigBadLuckRate has no record for chapter " +
                                std::to_string(_currentChapter));
        // Still a usable grade, so GetDetailRandomEvent can go on and look for a row.
        return RandomEventLuckType::BadLuck;
    }
    return VantorUtils::GetRandomKeyInDict(record->GetDictRate(), false);
}

const ConfigRandomEventRecord* DaySystemManager::GetDetailRandomEvent(RandomEventLuckType detailType) const {
    const ConfigRandomEvent* table = ConfigManager::RandomEvent();
    if (table == nullptr) return nullptr;
    const std::vector<const ConfigRandomEventRecord*> rows =
        table->GetListEventByType(_currentChapter, detailType);
    // Guards the pick below, which needs at least one row. GetEventID turns the null into an empty
    // id.
    if (rows.empty()) return nullptr;
    return VantorUtils::GetRandomItemInList(rows);
}

std::string DaySystemManager::RandomBattleEvent() const {
    const ConfigBattleByDay* table = ConfigManager::BattleByDay();
    // NextDay has already raised the day counter, so this is the row of the day now starting.
    const ConfigBattleByDayRecord* row =
        table ? table->GetDayOfChapter(_currentChapter, _currentDay) : nullptr;
    if (row == nullptr) return {};
    const std::vector<std::string> pool = row->GetListBattlePool();
    // A row with nothing in its pool is logged as a table error, whereas a day without a row
    // returns an empty id quietly.
    if (pool.empty()) {
        engine::Debug::LogError("ConfigBattleByDay: chapter " + std::to_string(_currentChapter) + " day " +
                                std::to_string(_currentDay) + " has an empty battle pool");
        return {};
    }
    return VantorUtils::GetRandomItemInList(pool);
}

ChoiceEventLuckType DaySystemManager::RandomChoiceEventType() {
    const ChoiceEventLuckType drawn = VantorUtils::GetRandomKeyInDict(_dctChoiceEventRate, false);
    if (_recordChoiceEventRate == nullptr) {
        NoRecord("ConfigChoiceEventRate", _currentChapter);
        return drawn;
    }
    // A big fortune restores the starting table, and any other draw makes the next big one
    // likelier. With BigFortuneLuck 20, Normal 80 and a step of 10, one normal draw gives 30 and
    // 70, a second one 40 and 60, and a big fortune then goes back to 20 and 80.
    if (drawn == ChoiceEventLuckType::BigFortuneLuck) {
        _dctChoiceEventRate = _recordChoiceEventRate->GetDictRate();
    } else {
        const float step = _recordChoiceEventRate->BigFortuneRatePlus;
        _dctChoiceEventRate[ChoiceEventLuckType::BigFortuneLuck] += step;
        _dctChoiceEventRate[ChoiceEventLuckType::Normal] -= step;
    }
    return drawn;
}

ChoiceEventCatalog DaySystemManager::GetCatalogChoiceEvent(ChoiceEventLuckType type) {
    const ConfigChoiceEvent* table = ConfigManager::ChoiceEvent();
    const StatsManager* sheet = BoundSheet();
    // Without a sheet both counts are 0, so rows asking for at least one skill or survivor drop
    // out while the others can still come.
    const int32_t skills = sheet ? sheet->GetSkillCount() : 0;
    const int32_t survivors = sheet ? sheet->GetSurvivorCount() : 0;
    std::vector<ChoiceEventCatalog> candidates;
    if (table)
        for (const ConfigChoiceEventRecord* row : table->GetListEventByTypeAtChapter(_currentChapter, type)) {
            const bool appeared = std::find(_poolChoiceEventAppeared.begin(), _poolChoiceEventAppeared.end(),
                                            row->Catalog) != _poolChoiceEventAppeared.end();
            // A catalog comes once per run unless its row is marked Loop.
            if (appeared && !row->Loop) continue;
            // The limits are inclusive: a row with RequiredDay 5 can come from day 5 on, and one
            // with RequiredSkill 2 as soon as the sheet counts two skills.
            if (row->RequiredDay > _currentDay) continue;
            if (row->RequiredSkill > skills) continue;
            if (row->RequiredSuvivor > survivors) continue;
            // Holds catalogs, not rows, so a catalog with two passing rows stands in the list
            // twice.
            candidates.push_back(row->Catalog);
        }
    if (candidates.empty()) {
        engine::Debug::LogError("No choice event of luck " + engine::EnumName(type) + " can come on day " +
                                std::to_string(_currentDay) + " of chapter " +
                                std::to_string(_currentChapter));
        // Leaves before the pool is touched, so None is not recorded as having appeared.
        return ChoiceEventCatalog::None;
    }
    const ChoiceEventCatalog catalog = VantorUtils::GetRandomItemInList(candidates);
    // Loop catalogs can be drawn repeatedly, so this check keeps each catalog in the pool once.
    // The pool is saved with the run, and a resumed run therefore remembers what has already come.
    if (std::find(_poolChoiceEventAppeared.begin(), _poolChoiceEventAppeared.end(), catalog) ==
        _poolChoiceEventAppeared.end())
        _poolChoiceEventAppeared.push_back(catalog);
    return catalog;
}

std::string DaySystemManager::RandomChoiceEventId(ChoiceEventCatalog catalog) const {
    const int32_t chapter = _currentChapter;
    // Catalogs map to the chapter's row in their own table. Nothing is drawn and no weight moves
    // here, so the same catalog and chapter give the same id.
    switch (catalog) {
        case ChoiceEventCatalog::Recruit:
            return ChapterRowId(ConfigManager::Recruit(), "ConfigRecruit", chapter);
        case ChoiceEventCatalog::SacrificeRecruit:
            return ChapterRowId(ConfigManager::SacrificeRecruit(), "ConfigSacrificeRecruit", chapter);
        case ChoiceEventCatalog::Spin:
            // The wheels have several rows per chapter, hence the lookup that takes the first of
            // them.
            return FirstWheelId(ConfigManager::LuckyWheel(), "ConfigLuckyWheel", chapter);
        case ChoiceEventCatalog::RiskySpin:
            return FirstWheelId(ConfigManager::RiskyWheel(), "ConfigRiskyWheel", chapter);
        case ChoiceEventCatalog::TradeResources:
            return ChapterRowId(ConfigManager::TradeResource(), "ConfigTradeResource", chapter);
        case ChoiceEventCatalog::Discover:
            return ChapterRowId(ConfigManager::Discover(), "ConfigDiscover", chapter);
        case ChoiceEventCatalog::EncounterBattle:
            return ChapterRowId(ConfigManager::EncounterBattle(), "ConfigEncounterBattle", chapter);
        case ChoiceEventCatalog::RiskyEncounter:
            return ChapterRowId(ConfigManager::RiskyEncounterBattle(), "ConfigRiskyEncounterBattle", chapter);
        case ChoiceEventCatalog::SacrificeLearnSkill:
            return ChapterRowId(ConfigManager::SacrificeLearnSkill(), "ConfigSacrificeLearnSkill", chapter);
        default:
            // This text is not empty, so NextDay takes the day as drawn and does not draw it again
            // when the run is resumed.
            return "Id not set yet" + engine::EnumName(catalog);
    }
}

EventBuffRarity DaySystemManager::GetRandomRaritySkill() {
    // A draw made after the day's save reaches the save file only with the next SaveProgress.
    const EventBuffRarity drawn = VantorUtils::GetRandomKeyInDict(_dctRandomSkillRate, true);
    if (_recordRandomSkillRate == nullptr) {
        NoRecord("ConfigRandomSkillRate", _currentChapter);
        return drawn;
    }
    const float step = _recordRandomSkillRate->LegendaryPlus;
    // Legendary restores the starting table, Common shifts one step towards Legendary, and the
    // other rarities leave the weights alone. With Common 60, Legendary 5 and a step of 2, a
    // Common draw leaves 58 and 7.
    if (drawn == EventBuffRarity::Legendary) {
        _dctRandomSkillRate = _recordRandomSkillRate->GetDictRate();
    } else if (drawn == EventBuffRarity::Common &&
               _dctRandomSkillRate.find(EventBuffRarity::Legendary) != _dctRandomSkillRate.end()) {
        // A rarity absent from the record stays absent: without Legendary the table does not move.
        _dctRandomSkillRate[EventBuffRarity::Common] -= step;
        // The index operator would insert a missing key, which is why the branch first makes sure
        // that Legendary is in the table.
        _dctRandomSkillRate[EventBuffRarity::Legendary] += step;
    }
    return drawn;
}

}  // namespace Vantor
