// The data check: the load's own findings, the rule areas in turn, and the report's text.
#include "game/DataCheck/DataCheck.h"

#include <set>

#include "engine/platform/Log.h"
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
#include "game/DataCheck/BattleDataCheck.h"
#include "game/DataCheck/DayDataCheck.h"
#include "game/DataCheck/MenuDataCheck.h"
#include "kit/Util/ConfigSystem/ConfigDiagnostic.h"

namespace Vantor {

// Borrows the loader's own diagnostic type for the text, so a finding of the rules and a finding
// of the loader read alike. The braces fill its members by position, so the order file, line,
// column, message matters.
std::string DataViolation::ToString() const {
    return Tarnel::ConfigDiagnostic{File, Line, Column, Message}.ToString();
}

std::vector<std::string> DataCheckReport::Lines() const {
    std::vector<std::string> lines;
    // The load findings come first, then the other load errors, then the broken rules. LoadErrors
    // holds bare text without a place, so it gets a prefix to tell it from the placed findings.
    for (const DataViolation& v : Forgiven) lines.push_back(v.ToString());
    for (const std::string& line : LoadErrors) lines.push_back("load error: " + line);
    for (const DataViolation& v : Violations) lines.push_back(v.ToString());
    // The summary is added even when nothing was found, so the result holds at least this one
    // line, with three counts of 0.
    lines.push_back("data check: " + std::to_string(Forgiven.size()) + " load findings, " +
                    std::to_string(LoadErrors.size()) + " other load errors, " +
                    std::to_string(Violations.size()) + " violations");
    return lines;
}

// The macro is expanded once for each table in VANTOR_CONFIG_TABLES, so a table added to that list
// is covered here without a change. A null table is skipped, while Run reports it.
std::vector<DataViolation> DataCheck::LoadFindings() {
    std::vector<DataViolation> findings;
#define VANTOR_LOAD_FINDINGS(Name)                                     \
    if (const auto* table = ConfigManager::Name())                     \
        for (const Tarnel::ConfigDiagnostic& d : table->Diagnostics()) \
            findings.push_back({d.File, d.Line, d.Column, d.Reason});
    VANTOR_CONFIG_TABLES(VANTOR_LOAD_FINDINGS)
#undef VANTOR_LOAD_FINDINGS
    return findings;
}

DataCheckReport DataCheck::LoadAndRun() {
    DataCheckReport report;
    // The tables' own error lines are read back as findings; the hook keeps the others.
    const int hook = engine::Debug::AddHook([&report](const engine::LogLine& line) {
        // Both conditions are needed: lower levels are dropped, and an error written while a table
        // logs its own load error would otherwise be counted twice, here and in Forgiven.
        if (line.level >= engine::LogLevel::Error && !Tarnel::IsLoggingConfigLoadError())
            report.LoadErrors.push_back(line.text);
    });
    ConfigManager::Init();
    // The hook writes to the local report through a reference, so it must be gone before this
    // function returns. Errors logged by the checks below are not collected either.
    engine::Debug::RemoveHook(hook);
    report.Forgiven = LoadFindings();
    // Runs after Init because the rules read the tables that ConfigManager holds by then.
    report.Violations = DataCheck().Run();
    return report;
}

std::vector<DataViolation> DataCheck::Run() {
    std::vector<DataViolation> violations;
    // A flag instead of an early return inside the macro, so one run names every table that is
    // null. The rules below use the table pointers without a test, so none may start while one is
    // null.
    bool loaded = true;
#define VANTOR_CHECK_LOADED(Name)                                                                        \
    if (ConfigManager::Name() == nullptr) {                                                              \
        violations.push_back({"Config" #Name, 0, "", "table not loaded (ConfigManager::Init not run)"}); \
        loaded = false;                                                                                  \
    }
    VANTOR_CONFIG_TABLES(VANTOR_CHECK_LOADED)
#undef VANTOR_CHECK_LOADED
    if (!loaded) return violations;

    // The set sorts and removes repeats: rows of chapters 2, 1, 1 give the list 1, 2. The areas
    // keep references to this list and to violations, so both must outlive them.
    std::set<int> chapterSet;
    for (const auto& r : ConfigManager::ChapterDay()->Records()) chapterSet.insert(r.Chapter);
    const std::vector<int> chapters(chapterSet.begin(), chapterSet.end());

    // The base class is used directly, since the row test needs only Add. An empty table is
    // reported but does not stop the areas.
    DataCheckArea every(violations, chapters);
#define VANTOR_CHECK_ROWS(Name) \
    if (!ConfigManager::Name()->HasData()) every.Add("Config" #Name, 0, "", "the table has no rows");
    VANTOR_CONFIG_TABLES(VANTOR_CHECK_ROWS)
#undef VANTOR_CHECK_ROWS

    BattleDataCheck(violations, chapters).Run();
    // All areas append to the same vector, so the findings stay grouped by area in the order of
    // these calls.
    DayDataCheck(violations, chapters).Run();
    MenuDataCheck(violations, chapters).Run();
    return violations;
}

}  // namespace Vantor
