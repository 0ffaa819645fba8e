// Fixture of the player store tests: a temporary save store, small game tables, a fake wall clock and
// one PlayerDataManager.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/save/SaveStore.h"
#include "engine/time/Time.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/SaveFixture.h"

namespace playerdatatest {

// 2026-01-01 00:00:00 UTC.
inline constexpr int64_t kNowSeconds = 1767225600;

// Gives each test a save store in dir_, a fake wall clock and a PlayerDataManager whose stores are
// not loaded yet. SetUp fills the game tables and creates the manager but leaves Setup to the
// test, so records queued with Store can be read by a following SetupPlayer. Stored goes the other
// way and shows what has reached storage. Messages gather in log_, which the Logged helpers search
// and which a test clears when it wants to see just its next step.
class PlayerDataTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::DataFolder::SetOverride(dir_);
        Tarnel::LocalPlayerData::ResetForTests();
        // The fake clock takes milliseconds while kNowSeconds is in seconds, hence the factor of
        // 1000.
        engine::WallClock::SetFake(kNowSeconds * 1000);
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
        // The tables are assigned before Init runs; rows set afterwards would miss that call.
        config->_lstAssets = Tables();
        Vantor::ConfigManager::Init();
        manager_ = engine::GameObject::Create("PlayerDataManager")->AddComponent<Vantor::PlayerDataManager>();
        // Drops whatever the set-up logged, so a test that expects no errors counts only its own.
        log_.clear();
    }
    void TearDown() override {
        // An empty optional takes the fake clock away, so that the time of this test does not
        // carry over into the next.
        engine::WallClock::SetFake(std::nullopt);
        SaveTest::TearDown();
        Tarnel::LocalPlayerData::ResetForTests();
        engine::DataFolder::SetOverride({});
    }

    // Awaits Setup; the stores are ready afterwards.
    void SetupPlayer() {
        Await(manager_->Setup());
        // A failed ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_TRUE(manager_->IsReady());
    }
    // Queues a stored record; a Setup started later reads it.
    static void Store(const std::string& key, const std::string& text) {
        engine::SaveStore::Write(key, text);
    }
    // The stored record of key once every queued write is committed.
    std::optional<std::string> Stored(const std::string& key) {
        Await(engine::SaveStore::Flush());
        return Await(engine::SaveStore::Read(key));
    }
    bool LoggedError(const std::string& text) const { return Logged(engine::LogLevel::Error, text); }
    bool LoggedErrorContaining(const std::string& part) const {
        for (const auto& l : log_)
            if (l.level == engine::LogLevel::Error && l.text.find(part) != std::string::npos) return true;
        return false;
    }

    // Tab-separated rows under a header line, few enough to work out expected values by hand.
    // Several tests depend on these numbers: a talent total of 6 passes the 4-point row but not
    // the 100-point row, which gives rank 2, and chapter 1 ends on day 5 because its second row
    // spans days 2 to 5.
    static std::vector<Vantor::ConfigTextAsset> Tables() {
        return {
            {"ConfigItemType",
             "ItemType\tSubCategory\tCategory\tEqual\tRangeMin\tRangeMax\tContain\n"
             "Gold\tGold\tCurrency\tGold\t0\t0\t\n"
             "Gem\tGem\tCurrency\tGem\t0\t0\t\n"
             "EnhanceMat\tEnhanceMat\tCurrency\tEnhanceMat\t0\t0\t\n"
             "Energy\tEnergy\tResource\tEnergy\t0\t0\t\n"
             "EquipRan\tEquip\tEquip\t\t0\t0\tequipR\n"
             "Equipment\tEquip\tEquip\t\t0\t0\t_\n"},
            {"ConfigEquipment",
             "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"
             "helmet_1\tHelmet\tCap\t10\tAtkRate:0.1\tAtkRate:0.2\t\t\n"
             "armor_1\tArmor\tVest\t20\t\t\t\t\n"
             "shoes_1\tShoes\tBoots\t5\t\t\t\t\n"},
            {"ConfigEquipmentRarity",
             "Rarity\tAtkBonus\nCommon\t0\nRare\t0.5\nEpic\t1\nLegendary\t2\nMythical\t3\n"},
            {"ConfigEquipmentLevel", "Level\tCost\tAtkBonus\n1\t0\t0\n2\t5\t0.1\n3\t10\t0.2\n"},
            {"ConfigEquipmentRarityRate",
             "Id\tCommon\tRare\tEpic\tLegendary\tMysthical\n"
             "Milestone\t50\t30\t15\t4\t1\n"},
            {"ConfigTalent",
             "Id\tType\tLevel\tApprentice\tBonus\tCost\n"
             "Hp_1\tHp\t1\t1\t1000\t0\n"
             "Hp_2\tHp\t2\t1\t1150\t100\n"
             "Hp_3\tHp\t3\t3\t1300\t200\n"
             "Atk_1\tAtk\t1\t1\t0\t0\n"
             "Atk_2\tAtk\t2\t1\t3\t100\n"
             "Atk_3\tAtk\t3\t3\t6\t200\n"
             "Food_1\tFood\t1\t1\t10\t0\n"
             "Food_2\tFood\t2\t1\t15\t100\n"},
            {"ConfigApprentice", "Point\tApprentice\tGoldReward\n0\t1\t0\n4\t2\t0\n100\t3\t0\n"},
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n"
             "1\t1\t1\tStart\ttrue\ttrue\tfalse\n"
             "2\t5\t1\tBattle\ttrue\ttrue\tfalse\n"
             "1\t3\t2\tBattle\ttrue\ttrue\tfalse\n"},
            {"ConfigMilestoneReward",
             "Id\tChapter\tDay\tRewards\tIndex\n"
             "1_2\t1\t2\tGold:100\t1\n"
             "1_5\t1\t5\tGem:5;equipR_None_Milestone:1\t2\n"
             "2_3\t2\t3\tGold:300\t3\n"},
        };
    }

    // Not owned here: the component belongs to the game object created in SetUp. Its store members
    // stay null until Setup has run.
    Vantor::PlayerDataManager* manager_ = nullptr;
};

}  // namespace playerdatatest
