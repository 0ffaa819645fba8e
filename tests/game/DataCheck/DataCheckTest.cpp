// The data check on the shipped tables, and on copies of them broken one rule at a time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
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
#include "game/DataCheck/DataCheck.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// A table text as a grid of cells; row 0 is the header.
using Grid = std::vector<std::vector<std::string>>;

// A file that can't be opened gives an empty string rather than an error, so callers must check
// that the grid has rows before they change it. Binary mode keeps the line ends exactly as they
// are stored.
std::string ShippedText(const std::string& asset) {
    std::ifstream in(engine::Platform::AssetsFolder() / "config" / (asset + ".txt"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Grid ToGrid(const std::string& text) {
    Grid grid;
    for (const engine::TextLine& line : engine::SplitLinesLf(text)) {
        if (line.text.empty()) continue;
        std::vector<std::string>& cells = grid.emplace_back();
        // Empty cells have to stay in the row. Cells are found by their index in the header, so a
        // dropped one would shift each later cell one column to the left.
        for (std::string_view cell : engine::SplitKeepEmpty(line.text, '\t')) cells.emplace_back(cell);
    }
    return grid;
}

// Writes each row with exactly the cells it holds and pads nothing, so a test can hand over a row
// that is too short for the table.
std::string ToText(const Grid& grid) {
    std::string text;
    for (const auto& cells : grid) {
        // The tab goes in front of each cell but the first. A tab after the last cell would read
        // back as one more, empty cell.
        for (size_t c = 0; c < cells.size(); ++c) text += (c ? "\t" : "") + cells[c];
        text += '\n';
    }
    return text;
}

// Looks the name up in the header row, which must exist, and needs an exact match. An unknown name
// throws, so a renamed column fails the test instead of letting a mutation hit some other cell.
size_t Column(const Grid& grid, const std::string& name) {
    for (size_t c = 0; c < grid[0].size(); ++c)
        if (grid[0][c] == name) return c;
    throw std::invalid_argument("no column " + name);
}

// The data row (from 1) whose cell in column equals value.
size_t RowWhere(const Grid& grid, const std::string& column, const std::string& value, bool last = false) {
    const size_t c = Column(grid, column);
    // Row 0 is the header and can't be a match, which leaves 0 free to mean that nothing was
    // found.
    size_t found = 0;
    for (size_t r = 1; r < grid.size(); ++r)
        if (grid[r][c] == value) {
            // With `last` set the scan runs on and each further match overwrites this one, so the
            // last match remains.
            found = r;
            if (!last) break;
        }
    // Throwing keeps a mutation from turning into a no-op when the shipped table no longer has the
    // key it aims at.
    if (found == 0) throw std::invalid_argument("no row with " + column + " " + value);
    return found;
}

// Mutations of a grid.
std::function<void(Grid&)> SetCell(size_t row, std::string column, std::string value) {
    // The arguments are captured by value because the mutation runs later, from the case table,
    // when the parameters are long gone. A row past the end throws through at() instead of writing
    // outside the grid.
    return [=](Grid& g) { g.at(row).at(Column(g, column)) = value; };
}
// Finds its row by key when the mutation runs, so the case doesn't depend on where the row stands
// in the shipped table. With several matches the first one is changed.
std::function<void(Grid&)> SetCellWhere(std::string keyColumn, std::string key, std::string column,
                                        std::string value) {
    return [=](Grid& g) { g[RowWhere(g, keyColumn, key)][Column(g, column)] = value; };
}
// Removes one row, the first match or, with `last`, the last one. Dropping the last chapter 1 row
// leaves 23 of its 24 day rows, with days 1 to 23 still in place. The rows below move up by one
// line.
std::function<void(Grid&)> DropWhere(std::string column, std::string value, bool last = false) {
    return [=](Grid& g) { g.erase(g.begin() + static_cast<long>(RowWhere(g, column, value, last))); };
}
// Removes each data row with the value. Unlike DropWhere it doesn't throw when nothing matches:
// the grid then stays as shipped, and the case fails later because the report still passes.
std::function<void(Grid&)> DropAllWhere(std::string column, std::string value) {
    return [=](Grid& g) {
        const size_t c = Column(g, column);
        // The address comparison spares the header whatever its cells read. It holds during the
        // removal because the header is the first element and is kept, so it never moves.
        std::erase_if(g, [&](const auto& cells) { return &cells != &g[0] && cells[c] == value; });
    };
}

// Each check needs a ConfigManager component, and CheckWith creates a new one on every call. A
// test that calls it more than once therefore has to reset the engine in between, as the loop over
// the broken cases does.
class DataCheckOnTables : public testsupport::HeadlessTest {
  protected:
    // Loads the shipped tables, with the given assets in their place, and checks them.
    DataCheckReport CheckWith(std::vector<ConfigTextAsset> assets) {
        // LoadAndRun takes no arguments, so the replaced texts reach it through the manager, which
        // must exist and hold them before the call. An empty list leaves all shipped tables in
        // place.
        auto* manager = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        manager->_lstAssets = std::move(assets);
        return DataCheck::LoadAndRun();
    }
    // Joins the findings, one per line, both for the substring searches and as the message of a
    // failed expectation.
    static std::string Lines(const DataCheckReport& report) {
        std::string text;
        for (const std::string& line : report.Lines()) text += line + "\n";
        return text;
    }
};

TEST_F(DataCheckOnTables, InitOnTheShippedDataLoadsEveryTableWithZeroErrorLines) {
    auto* manager = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
    (void)manager;
    // Whatever was logged while the engine and the manager were set up must not count against
    // Init.
    log_.clear();
    ConfigManager::Init();
    // ADD_FAILURE doesn't end the test, so a single run lists all the error lines and not just the
    // first.
    for (const auto& line : log_)
        if (line.level >= engine::LogLevel::Error) ADD_FAILURE() << line.text;
// The table list applies this macro to each of its names, so a table added to the list is covered
// without a change here. The null check has to be an ASSERT because the next line calls through
// the pointer.
#define VANTOR_EXPECT_ROWS(Name)                        \
    ASSERT_NE(ConfigManager::Name(), nullptr) << #Name; \
    EXPECT_TRUE(ConfigManager::Name()->HasData()) << #Name;
    VANTOR_CONFIG_TABLES(VANTOR_EXPECT_ROWS)
#undef VANTOR_EXPECT_ROWS
}

// This is the baseline for the broken cases below: while the unchanged tables pass, a violation
// found there comes from the mutation.
TEST_F(DataCheckOnTables, TheShippedDataPassesTheCheck) {
    const DataCheckReport report = CheckWith({});
    EXPECT_TRUE(report.Passed()) << Lines(report);
}

// The asset name is used twice: to read the shipped text that gets copied, and as the name under
// which the altered copy replaces it.
struct BrokenCase {
    const char* name;
    const char* asset;
    // Changes the copy in place. Row 0 is the header, so data rows start at 1.
    std::function<void(Grid&)> mutate;
    const char* expected;  // a violation line holds this text
};

TEST_F(DataCheckOnTables, EachKindOfBrokenRuleIsNamedByTableRowAndColumn) {
    const std::vector<BrokenCase> cases = {
        {"unknown enemy name", "ConfigBattle", SetCell(1, "NormalIds", "Zombie1;Zombie99"),
         "ConfigBattle line 2 column NormalIds: enemy \"Zombie99\" is no EnemyId"},
        {"enemy without its row", "ConfigEnemy", DropWhere("Id", "Zombie2"),
         "config/ConfigBattle.txt line 2 column NormalIds: enemy \"Zombie2\" not in ConfigEnemy"},
        {"enemies to spawn but none named", "ConfigBattle", SetCell(1, "NormalIds", ""),
         "ConfigBattle line 2 column NormalIds: 8 enemies to spawn but no enemy is named"},
        {"battle of a pool without waves", "ConfigBattleByDay",
         SetCell(1, "BattlePool", "C1_Battle1;C1_Nowhere"),
         "ConfigBattleByDay line 2 column BattlePool: battle \"C1_Nowhere\" not in ConfigBattle"},
        {"battle days short of the chapter", "ConfigBattleByDay", DropWhere("Chapter", "1", true),
         "ConfigBattleByDay column Chapter: chapter 1 has 23 day rows but runs 24 days"},
        {"battle rewards short of the chapter", "ConfigBattleReward", DropWhere("Chapter", "1", true),
         "ConfigBattleReward column Chapter: chapter 1 has 23 day rows but runs 24 days"},
        {"battle day out of place", "ConfigBattleByDay", SetCell(2, "Day", "5"),
         "ConfigBattleByDay line 3 column Day: the row serves day 2 of chapter 1 but reads 5"},
        {"food rows short of the survivors", "ConfigFoodConsume", DropWhere("Chapter", "2", true),
         "ConfigFoodConsume column Chapter: chapter 2 has rows for 6 survivor counts, not for every count "
         "from 0 to 6"},
        {"chapters with a gap", "ConfigChapterDay", DropAllWhere("Chapter", "2"),
         "ConfigChapterDay column Chapter: chapters must run from 1 without gaps: chapter 2 is missing"},
        {"overlapping day ranges", "ConfigChapterDay", SetCell(3, "DayMin", "3"),
         "ConfigChapterDay line 4 column DayMin: day range 3 to 4 overlaps or does not rise after day 3"},
        {"more events than days", "ConfigChapterDay", SetCell(2, "Events", "Battle;Recruit;Battle"),
         "ConfigChapterDay line 3 column Events: 3 events do not fit the 2 days of the range"},
        {"plan event without a day-event kind", "ConfigChapterDay", SetCell(2, "Events", "Spin"),
         "ConfigChapterDay line 3 column Events: event \"Spin\" has no day-event kind"},
        {"unknown plan event", "ConfigChapterDay", SetCell(2, "Events", "Battel"),
         "ConfigChapterDay line 3 column Events: event \"Battel\" is no EventType"},
        {"odds table without the chapter", "ConfigRandomEventRate", DropWhere("Chapter", "3"),
         "ConfigRandomEventRate column Chapter: no row for chapter 3"},
        {"odds row of zeros", "ConfigBadLuckRate", [](Grid& g) { g[1][1] = g[1][2] = g[1][3] = "0"; },
         "ConfigBadLuckRate line 2: every weight is 0: nothing can be drawn"},
        {"random-event grade without events", "ConfigRandomEvent",
         [](Grid& g) {
             // Only chapter 2 loses its events of this grade, so the finding must name that
             // chapter. The header needs no special care here: its cells hold the column names and
             // can't equal the two values.
             const size_t chapter = Column(g, "Chapter"), type = Column(g, "Type");
             std::erase_if(g, [&](const auto& cells) {
                 return cells[chapter] == "2" && cells[type] == "SevereBadLuck";
             });
         },
         "ConfigRandomEvent column Type: chapter 2 can draw the grade SevereBadLuck but has no random event "
         "of it"},
        {"wheel of five slots", "ConfigLuckyWheel", [](Grid& g) { g.erase(g.begin() + 6); },
         "ConfigLuckyWheel line 2 column Id: wheel \"C1_LuckyWheel\" has 5 slots, not 6"},
        {"stat string without a colon", "ConfigRecruit", SetCell(1, "Cost", "Food-10"),
         "ConfigRecruit line 2 column Cost: stat string \"Food-10\" is not one name:number pair"},
        {"unknown stat name", "ConfigUpgradeShelter", SetCell(1, "Reward", "Armour:0.1"),
         "ConfigUpgradeShelter line 2 column Reward: stat \"Armour\" is no EventStatsReward"},
        {"fraction where a whole number belongs", "ConfigDiscover", SetCell(1, "Option1", "Gold:2.5"),
         "ConfigDiscover line 2 column Option1: amount \"2.5\" of Gold is not a whole number"},
        {"negative Gold in a cost", "ConfigTradeResource", SetCell(1, "Cost1", "Gold:-20"),
         "ConfigTradeResource line 2 column Cost1: a Gold cost \"Gold:-20\" is refused"},
        {"fraction of food in a random event", "ConfigRandomEvent", SetCell(1, "Food", "2.5"),
         "ConfigRandomEvent line 2 column Food: food 2.5 must be a whole number"},
        {"reward item without an item type", "ConfigMilestoneReward",
         SetCell(1, "Rewards", "Gold:100;Diamond:5"),
         "ConfigMilestoneReward line 2 column Rewards: item \"Diamond\" not classified by ConfigItemType"},
        {"reward range that falls", "ConfigMilestoneReward", SetCell(1, "Rewards", "Gold:200_100"),
         "ConfigMilestoneReward line 2 column Rewards: range \"200_100\" of \"Gold\" falls"},
        {"rarity-rate set without its row", "ConfigEquipmentRarityRate", DropWhere("Id", "BattleChapter2"),
         "rarity-rate set \"BattleChapter2\" not in ConfigEquipmentRarityRate"},
        {"equipment ids left unclassified", "ConfigItemType", DropWhere("ItemType", "Equipment"),
         "ConfigItemType: id \"Helmet_01_0\" reads as None, not Equipment"},
        {"malformed perk", "ConfigEquipment", SetCell(1, "RarePerk", "CritRate=0.01"),
         "ConfigEquipment line 2 column RarePerk: perk \"CritRate=0.01\" is not EquipPerkType:number"},
        {"survivor projectile without its row", "ConfigProjectile", DropWhere("Id", "Bullet"),
         "config/ConfigSurvivor.txt line 2 column ProjectileId: projectile Bullet not in ConfigProjectile"},
        {"explosion without its row", "ConfigExplosion", DropWhere("Id", "MortarExplosion"),
         "config/ConfigProjectile.txt line 4 column ExplosionId: explosion MortarExplosion not in "
         "ConfigExplosion"},
        {"buff without its row", "ConfigBuffDPS", DropWhere("Id", "Burn"),
         "config/ConfigProjectile.txt line 3 column DPSBuffId: buff Burn not in ConfigBuffDPS or "
         "ConfigBuffStat"},
        {"skill of an upgrade without its row", "ConfigHeroSkill", DropWhere("Id", "SkillGun"),
         "config/ConfigHeroSkillBuff.txt line 2 column SkillId: skill SkillGun not in ConfigHeroSkill"},
        {"the starting skill without its row", "ConfigHeroSkill", DropWhere("Id", "SkillGun"),
         "ConfigHeroSkill column Id: no row for SkillGun, the skill every hero starts with"},
        {"survivor passive without its row", "ConfigSurvivorPassive", DropWhere("Id", "PassiveMan"),
         "config/ConfigSurvivor.txt line 2 column PassiveId: passive \"PassiveMan\" not in "
         "ConfigSurvivorPassive"},
        {"offered upgrade without its row", "ConfigHeroSkillBuff", DropWhere("Id", "GunDmgBonus"),
         "config/ConfigEventSkillBuff.txt line 2 column Id: upgrade \"GunDmgBonus\" not in "
         "ConfigHeroSkillBuff"},
        {"choice catalog without its event row", "ConfigDiscover", DropWhere("Id", "C1_Discover"),
         "config/ConfigChoiceEvent.txt line 2 column Catalog: Discover of chapter 1 has no row in "
         "ConfigDiscover"},
        {"unknown visitor", "ConfigChoiceEvent", SetCell(2, "NPC", "Mechanic"),
         "ConfigChoiceEvent line 3 column NPC: visitor \"Mechanic\" is no NPCId"},
        {"fixed dialog missing", "ConfigDialog", DropWhere("Id", "Day1"),
         "ConfigDialog: dialog \"Day1\" not in ConfigDialog"},
        {"event dialog missing", "ConfigDialog", DropWhere("Id", "C1_Recruit_RefuseRecruit"),
         "config/ConfigRecruit.txt line 2 column Id: dialog \"C1_Recruit_RefuseRecruit\" not in "
         "ConfigDialog"},
        {"placeholder past the values passed", "ConfigDialog",
         SetCellWhere("Id", "C1_Discover_Reward1", "Content", "You found {0} and {1}."),
         "placeholders of \"C1_Discover_Reward1\" do not fit the 1 values its callers pass"},
        {"malformed placeholder", "ConfigDialog", SetCellWhere("Id", "Day1", "Content", "Day {one}"),
         "placeholders of \"Day1\" do not fit the 0 values"},
        {"hero levels that do not rise", "ConfigHeroLevel", SetCell(3, "cumEXP", "0"),
         "ConfigHeroLevel line 4 column cumEXP: experience 0 does not rise above"},
        {"talent id that is not type and level", "ConfigTalent", SetCell(2, "Id", "Hp_two"),
         "ConfigTalent line 3 column Id: id \"Hp_two\" should read \"Hp_2\""},
        {"milestone index out of order", "ConfigMilestoneReward", SetCell(2, "Index", "70"),
         "ConfigMilestoneReward line 3 column Index: index 70 does not follow 1"},
        {"milestones out of order", "ConfigMilestoneReward", SetCell(2, "Day", "5"),
         "ConfigMilestoneReward line 3 column Day: milestones must come in the order they are reached"},
        {"Legendary pity target at 0", "ConfigRandomSkillRate", SetCell(1, "Legendary", "0"),
         "ConfigRandomSkillRate line 2 column Legendary: must be above 0 while Common is"},
        {"survivor rarity without survivors", "ConfigSurvivor", DropAllWhere("Rarity", "Epic"),
         "config/ConfigRecruitRate.txt line 2 column Epic: rarity Epic can be drawn but ConfigSurvivor has "
         "no survivor "
         "of it"},
        {"choice luck without an always-admissible row", "ConfigChoiceEvent",
         [](Grid& g) {
             // All BadLuck rows of chapter 1 get a requirement, since a single row left as shipped
             // could still be the repeatable one the check looks for. The column names must be
             // spelled exactly as in the table header, because Column throws on any other
             // spelling.
             for (size_t r = 1; r < g.size(); ++r)
                 if (g[r][Column(g, "Chapter")] == "1" && g[r][Column(g, "Type")] == "BadLuck")
                     g[r][Column(g, "RequiredSuvivor")] = "1";
         },
         "ConfigChoiceEvent column Type: chapter 1 can draw the luck BadLuck from day 7 but has no "
         "repeatable "
         "row"},
        {"wheel spread over two chapters", "ConfigLuckyWheel", SetCell(6, "Id", "C2_LuckyWheel"),
         "ConfigLuckyWheel line 8 column Chapter: slot of wheel \"C2_LuckyWheel\" in another chapter"},
        {"battle chance above 1", "ConfigRiskyEncounterBattle", SetCell(1, "BattleRate", "1.5"),
         "ConfigRiskyEncounterBattle line 2 column BattleRate: chance 1.5 is not within 0 to 1"},
        {"equipment id with two underscores", "ConfigEquipment", SetCell(1, "Id", "Helmet_01_b"),
         "ConfigEquipment line 2 column Id: id \"Helmet_01_b\" must hold exactly one \"_\""},
        {"slot without items", "ConfigEquipment", DropAllWhere("Type", "Cuff"),
         "ConfigEquipment column Type: no item of the slot Cuff"},
        {"random equipment of an unknown slot", "ConfigMilestoneReward",
         SetCell(1, "Rewards", "equipR_Hat_Milestone:1"),
         "ConfigMilestoneReward line 2 column Rewards: random equipment \"equipR_Hat_Milestone\": \"Hat\" is "
         "no "
         "EquipmentType"},
        {"fixed item not in the equipment table", "ConfigMilestoneReward",
         SetCell(1, "Rewards", "Helmet_99_2:1"),
         "ConfigMilestoneReward line 2 column Rewards: equipment \"Helmet_99\" not in ConfigEquipment"},
        {"fraction of an item count", "ConfigMilestoneReward", SetCell(1, "Rewards", "Energy:1.5"),
         "ConfigMilestoneReward line 2 column Rewards: quantity \"1.5\" of \"Energy\" must be whole"},
        {"tower without a level", "ConfigTowerLevel", DropWhere("Id", "TowerFire", true),
         "ConfigTowerLevel column Level: TowerFire has no row for level 4"},
    };
    for (const BrokenCase& c : cases) {
        // The expectations below are shared by all cases, so without the trace a failure wouldn't
        // tell which case it belongs to.
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy of the shipped text, so mutations don't add up from
        // case to case.
        Grid grid = ToGrid(ShippedText(c.asset));
        // Stops on a missing or empty table before the mutation indexes into it. An ASSERT leaves
        // the whole test, so the remaining cases don't run.
        ASSERT_GT(grid.size(), 1u) << c.asset;
        c.mutate(grid);
        const DataCheckReport report = CheckWith({{c.asset, ToText(grid)}});
        EXPECT_FALSE(report.Passed());
        // One mutation may cause several findings, so the expected text only has to be among them.
        // Dropping SkillGun, for example, serves two cases: one looks for the upgrade that refers
        // to it, the other for the missing starting skill.
        EXPECT_NE(Lines(report).find(c.expected), std::string::npos)
            << "expected: " << c.expected << "\ngot:\n"
            << Lines(report);
        // Each fixture breaks one rule: a load finding would mean the fixture itself is malformed.
        EXPECT_TRUE(report.LoadErrors.empty() && report.Forgiven.empty()) << Lines(report);
        // Clears the engine state of this case, including its ConfigManager, before the next
        // CheckWith creates another one.
        engine::Engine::ResetForTests();
    }
}

TEST_F(DataCheckOnTables, WhatTheLoaderForgaveIsReportedOnceWithItsFileLine) {
    Grid grid = ToGrid(ShippedText("ConfigEnemy"));
    SetCell(1, "MaxHp", "lots")(grid);
    SetCell(3, "Gold", "")(grid);
    const DataCheckReport report = CheckWith({{"ConfigEnemy", ToText(grid)}});
    EXPECT_FALSE(report.Passed());
    // The size has to be asserted before the two entries are indexed. Exactly two also shows that
    // each bad cell gives one finding.
    ASSERT_EQ(report.Forgiven.size(), 2u) << Lines(report);
    EXPECT_EQ(
        report.Forgiven[0].ToString(),
        "ConfigEnemy line 2 column MaxHp: \"lots\" is not a number of type Double: the row is not loaded");
    EXPECT_EQ(report.Forgiven[1].ToString(),
              "ConfigEnemy line 4 column Gold: \"\" is not a number of type Int32: the row is not loaded");
    // The loader's own error lines are its findings: they are not counted a second time.
    EXPECT_TRUE(report.LoadErrors.empty()) << Lines(report);
}

TEST_F(DataCheckOnTables, RowsAreReportedByTheirLineInTheFileNotByTheirPositionAmongLoadedRows) {
    Grid grid = ToGrid(ShippedText("ConfigBattle"));
    // The row fills the first two columns, Battle and Wave, so the finding names the third,
    // NormalQuantity, as the first one without a cell. The insertion moves each shipped row down
    // by one line.
    grid.insert(grid.begin() + 1, {"C1_Battle1", "1"});  // line 2: too short, not loaded
    SetCell(3, "NormalIds", "Zombie99")(grid);           // line 4, the second loaded row
    const DataCheckReport report = CheckWith({{"ConfigBattle", ToText(grid)}});
    EXPECT_NE(Lines(report).find("ConfigBattle line 2 column NormalQuantity: 2 cells where the table has 8 "
                                 "columns: the row is not loaded"),
              std::string::npos)
        << Lines(report);
    // A row that wasn't loaded doesn't stop the check: the rows after it are still examined and
    // reported.
    EXPECT_NE(Lines(report).find("ConfigBattle line 4 column NormalIds: enemy \"Zombie99\" is no EnemyId"),
              std::string::npos)
        << Lines(report);
}

// Formatting needs neither tables nor engine, so this is a plain test without the fixture. The
// file name is printed as given, with or without folder and extension.
TEST(DataViolationText, NamesFileLineAndColumnAsPresent) {
    EXPECT_EQ(
        (DataViolation{"config/ConfigBattle.txt", 12, "NormalIds", "enemy \"Zombie9\" not in ConfigEnemy"}
             .ToString()),
        "config/ConfigBattle.txt line 12 column NormalIds: enemy \"Zombie9\" not in ConfigEnemy");
    EXPECT_EQ(
        (DataViolation{"config/ConfigDialog.txt", 0, "", "dialog \"Day1\" not in ConfigDialog"}.ToString()),
        "config/ConfigDialog.txt: dialog \"Day1\" not in ConfigDialog");
    // The two parts are left out independently: a fault of a whole row has a line but no column.
    EXPECT_EQ((DataViolation{"ConfigBadLuckRate", 2, "", "every weight is 0"}.ToString()),
              "ConfigBadLuckRate line 2: every weight is 0");
}

}  // namespace
