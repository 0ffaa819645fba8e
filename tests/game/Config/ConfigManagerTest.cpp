// ConfigManager: load order, asset lookup by name, the assets-folder fallback and missing assets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/Config/ConfigDialog.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigEquipmentLevel.h"
#include "game/Config/ConfigItemType.h"
#include "game/Config/ConfigManager.h"
#include "support/Headless.h"

using namespace Vantor;
using engine::LogLevel;
namespace fs = std::filesystem;

namespace {

// Runs ConfigManager::Init against a temporary assets folder and checks where each table gets its
// text: the manager's asset list first, then the folder, and with neither an empty table plus an
// error line. The tables are reached through static accessors, so each test calls Init before it
// reads them. The captured log serves as evidence for the load order, for missing assets and for
// bad rows.
constexpr const char* kDialogHeader = "Id\tContent\tType\tAcceptText\tDeclineText\n";

// A temporary folder made the assets folder for one test.
class TempAssets {
  public:
    // Points VANTOR_ASSETS at a new empty folder. This has to happen before Init looks for assets,
    // which holds because the fixture keeps the object as a member.
    TempAssets() {
        std::string pattern = (fs::temp_directory_path() / "vantor-cfgmgr-XXXXXX").string();
        // mkdtemp writes the final name over the six X characters, so it needs the writable buffer
        // of a local string. Path takes its own copy before that string goes away.
        Path = mkdtemp(pattern.data());
        // The text behind getenv may change with the next setenv, so it is copied first.
        if (const char* old = std::getenv("VANTOR_ASSETS")) _old = old;
        setenv("VANTOR_ASSETS", Path.c_str(), 1);
    }
    // A variable that was unset before is removed again rather than set to an empty text, so later
    // tests in the process see the environment as it was.
    ~TempAssets() {
        if (_old)
            setenv("VANTOR_ASSETS", _old->c_str(), 1);
        else
            unsetenv("VANTOR_ASSETS");
        // With an error_code, remove_all reports file system errors without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(Path, ec);
    }
    // Creates the config folder on demand, so a test that writes no table runs against an empty
    // assets folder.
    void WriteTable(const std::string& assetName, const std::string& text) const {
        fs::create_directories(Path / "config");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Init can read it. Binary mode keeps the line endings as given.
        std::ofstream(Path / "config" / (assetName + ".txt"), std::ios::binary) << text;
    }
    fs::path Path;

  private:
    // Empty when the variable was unset, which is not the same as set to an empty text.
    std::optional<std::string> _old;
};

// Gives each test its own assets folder. The member is built before the test body starts, so
// nothing in the developer's own assets folder can fill a table by accident.
class ConfigManagerInit : public testsupport::HeadlessTest {
  protected:
    // Only places the component and its asset list in the scene; no table is loaded until the test
    // calls Init. The returned pointer lets a test change the list between two Init calls.
    ConfigManager* AddManager(std::vector<ConfigTextAsset> assets) {
        auto* manager = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        manager->_lstAssets = std::move(assets);
        return manager;
    }
    // Returns the asset names from the error lines in the order they were logged. "Missing config
    // asset ConfigDialog: the table stays empty" gives "ConfigDialog".
    std::vector<std::string> MissingAssets() const {
        const std::string prefix = "Missing config asset ";
        std::vector<std::string> names;
        for (const auto& line : log_) {
            // rfind from position 0 can match only at the very start, so it acts as a starts-with
            // test.
            if (line.level != LogLevel::Error || line.text.rfind(prefix, 0) != 0) continue;
            // find returns a position in the whole line, so the prefix length is taken off to get
            // the length of the name.
            names.push_back(line.text.substr(prefix.size(), line.text.find(':') - prefix.size()));
        }
        return names;
    }
    TempAssets assets_;
};

// With an empty list and an empty folder each wired table logs one error, so the log doubles as a
// trace of the order in which the tables are created.
TEST_F(ConfigManagerInit, EveryTableIsCreatedInLoadOrderAndMissingAssetsLeaveEmptyTables) {
    AddManager({});
    ConfigManager::Init();
    // The fixed order of the 47 tables; tables not wired yet are simply absent from the log.
    const std::vector<std::string> order = {"Enemy",
                                            "Battle",
                                            "BattleByDay",
                                            "ChapterDay",
                                            "RandomEventRate",
                                            "FortuneRate",
                                            "BadLuckRate",
                                            "RandomEvent",
                                            "ChoiceEventRate",
                                            "ChoiceEvent",
                                            "Recruit",
                                            "SacrificeRecruit",
                                            "SacrificeLearnSkill",
                                            "TowerLevel",
                                            "Equipment",
                                            "EquipmentLevel",
                                            "EquipmentRarity",
                                            "Talent",
                                            "Apprentice",
                                            "FoodConsume",
                                            "Dialog",
                                            "Discover",
                                            "RepairShelter",
                                            "UpgradeBunker",
                                            "TradeResource",
                                            "EncounterBattle",
                                            "RiskyEncounterBattle",
                                            "HeroSkill",
                                            "LuckyWheel",
                                            "RiskyWheel",
                                            "BuffStat",
                                            "HeroSkillBuff",
                                            "Projectile",
                                            "Explosion",
                                            "BuffDPS",
                                            "Survivor",
                                            "EventSkillBuff",
                                            "HeroLevel",
                                            "RandomSkillRate",
                                            "RecruitRate",
                                            "SurvivorPassive",
                                            "ItemType",
                                            "RandomSurvivorRate",
                                            "EquipmentRarityRate",
                                            "MilestoneReward",
                                            "BattleReward",
                                            "UpgradeShelter"};
    ASSERT_EQ(order.size(), 47u);
// Turns each entry of the table list into +1, so three entries would expand to 0 +1 +1 +1 = 3. The
// expected count follows the list without a number to maintain here.
#define VANTOR_TEST_COUNT(Name) +1
    constexpr int wired = 0 VANTOR_CONFIG_TABLES(VANTOR_TEST_COUNT);
#undef VANTOR_TEST_COUNT
    const std::vector<std::string> missing = MissingAssets();
    // The count is compared first because a wired table that logged nothing would go unnoticed in
    // the order check below.
    ASSERT_EQ(static_cast<int>(missing.size()), wired);
    // This index only moves forward, so tables absent from the log are stepped over. If
    // ConfigEnemy were logged after ConfigDialog, the search would start at Dialog, run to the end
    // of the list and fail.
    size_t at = 0;
    for (const std::string& name : missing) {
        while (at < order.size() && "Config" + order[at] != name) ++at;
        ASSERT_LT(at, order.size()) << name << " is out of load order";
    }
    EXPECT_TRUE(Logged(LogLevel::Error, "Missing config asset ConfigDialog: the table stays empty"));
    // A missing asset still leaves a table object behind, so the accessor is not null and a lookup
    // simply finds nothing.
    ASSERT_NE(ConfigManager::Dialog(), nullptr);
    EXPECT_FALSE(ConfigManager::Dialog()->HasData());
    ASSERT_NE(ConfigManager::ItemType(), nullptr);
    EXPECT_EQ(ConfigManager::Dialog()->GetById("Day1"), nullptr);
}

TEST_F(ConfigManagerInit, ListAssetsWinOverTheFolderAndTheFirstOfANameIsLoaded) {
    // The same asset name is also in the list below, so reading "first" later shows that the
    // folder text was not used.
    assets_.WriteTable("ConfigDialog", std::string(kDialogHeader) + "Day1\tfrom the folder\tNone\t\t\n");
    assets_.WriteTable("ConfigEquipmentLevel", "Level\tCost\tAtkBonus\n1\t0\t0\n2\t5\t0.1\n");
    ConfigManager* manager =
        AddManager({{"ConfigDialog", std::string(kDialogHeader) + "Day1\tfirst\tConfirm\t\t\n"},
                    {"ConfigDialog", std::string(kDialogHeader) + "Day1\tsecond\tConfirm\t\t\n"},
                    {"configItemType", "ignored: names compare exactly\n"}});
    EXPECT_EQ(manager->LstAssets().size(), 3u);
    // Comparing addresses shows that the lookup returns the list element itself, and the earlier
    // of the two with this name.
    EXPECT_EQ(manager->GetAsset("ConfigDialog"), &manager->LstAssets()[0]);
    // The listed name starts with a small c and does not match. The folder has no such file
    // either, so this table ends up empty with an error.
    EXPECT_EQ(manager->GetAsset("ConfigItemType"), nullptr);

    ConfigManager::Init();
    ASSERT_NE(ConfigManager::Dialog()->GetById("Day1"), nullptr);
    EXPECT_EQ(ConfigManager::Dialog()->GetById("Day1")->Content, "first");
    EXPECT_EQ(ConfigManager::EquipmentLevel()->GetByLevel(2)->Cost, 5);  // from the folder
    // The level of the last row in the folder file, read from a static member and not through the
    // table object.
    EXPECT_EQ(ConfigEquipmentLevel::MaxLevel, 2);
    EXPECT_FALSE(ConfigManager::ItemType()->HasData());
    EXPECT_TRUE(Logged(LogLevel::Error, "Missing config asset ConfigItemType: the table stays empty"));
    EXPECT_FALSE(Logged(LogLevel::Error, "Missing config asset ConfigDialog: the table stays empty"));
}

TEST_F(ConfigManagerInit, EachInitReplacesEveryTable) {
    ConfigManager* manager =
        AddManager({{"ConfigDialog", std::string(kDialogHeader) + "A\tone\tNone\t\t\n"}});
    ConfigManager::Init();
    EXPECT_NE(ConfigManager::Dialog()->GetById("A"), nullptr);

    // An empty text is an empty table without an error.
    manager->_lstAssets = {{"ConfigDialog", ""}};
    // Drops the lines of the first Init, so the check below judges the second one alone.
    log_.clear();
    ConfigManager::Init();
    EXPECT_FALSE(ConfigManager::Dialog()->HasData());
    // Row A came from the first load. Its absence shows that Init starts from new tables instead
    // of adding to the old rows.
    EXPECT_EQ(ConfigManager::Dialog()->GetById("A"), nullptr);
    EXPECT_FALSE(Logged(LogLevel::Error, "Missing config asset ConfigDialog: the table stays empty"));
}

// A scene without a manager costs a warning but does not stop the load; the folder then serves as
// the only source.
TEST_F(ConfigManagerInit, WithoutAManagerTheTablesComeFromTheAssetsFolder) {
    assets_.WriteTable("ConfigDialog", std::string(kDialogHeader) + "Day1\tfolder line\tNone\t\t\n");
    ConfigManager::Init();
    EXPECT_TRUE(Logged(LogLevel::Warning, "Cannot find Object with type Vantor.ConfigManager"));
    ASSERT_NE(ConfigManager::Dialog()->GetById("Day1"), nullptr);
    EXPECT_EQ(ConfigManager::Dialog()->GetById("Day1")->Content, "folder line");
    ASSERT_NE(ConfigManager::Enemy(), nullptr);
    EXPECT_FALSE(ConfigManager::Enemy()->HasData());
}

TEST_F(ConfigManagerInit, LoadErrorLinesNameTheSourceAndItsLine) {
    assets_.WriteTable("ConfigEquipmentLevel", "Level\tCost\tAtkBonus\n1\t0\t0\n2\tfive\t0.1\n");
    AddManager({{"ConfigDialog",
                 std::string(kDialogHeader) + "Day1\ta\tNone\t\t\nX\tb\tNone\t\t\nDay1\tc\tNone\t\t\n"}});
    ConfigManager::Init();
    // A list asset is named by its name, a folder file by its path in the assets folder.
    EXPECT_EQ(ConfigManager::Dialog()->SourceName(), "ConfigDialog");
    EXPECT_EQ(ConfigManager::EquipmentLevel()->SourceName(), "config/ConfigEquipmentLevel.txt");
    EXPECT_TRUE(Logged(LogLevel::Error, "Trung id: ConfigDialogRecord,Day1 (ConfigDialog line 4)"));
    EXPECT_TRUE(
        Logged(LogLevel::Error, "Conver Error 1-five-Cost-Int32 (config/ConfigEquipmentLevel.txt line 3)"));
}

}  // namespace
