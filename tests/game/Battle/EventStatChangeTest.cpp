// BattleManager's stat changes: every kind with its reading, its effect on the run and its refusals,
// the player's gold kept at once, and lists that stop at a bad number or once the run has stopped.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/PlayerData/Player/VantorCurrency.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/PlayerStore.h"

using namespace Vantor;

namespace {

// What a stat change can touch: the sheet and the player's gold.
struct RunState {
    // The defaults mean little on their own, since Snapshot overwrites each field. A test copies a
    // snapshot, edits the copy and compares it with a later one.
    int32_t exp = 0, level = 0, food = 0, limit = 0, mainTower = 0;
    float dmg = 0, maxHp = 0, hp = 0;
    double gold = 0;
    // Tower levels in the order GetDictTower yields them. The tower ids are dropped, so an
    // expected list has to follow that same order.
    std::vector<int32_t> towers;
};

// Each test gets player data holding 50 gold and a BattleManager with no run bound to it. A test
// that needs a run calls Bind, which can be repeated to replace the sheet while the gold carries
// on.
class EventStatChangeTest : public testsupport::PlayerStoreTest {
  protected:
    void SetUp() override {
        PlayerStoreTest::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // The tables are handed over before Init is called. The experience column is cumulative:
        // level 2 starts at 10 and level 3 at 30, which the EXP cases rely on.
        config->_lstAssets = {
            {"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n2\t10\t\n3\t30\t\n"},
            {"ConfigSurvivor",
             "Id\tRarity\tDamageFactor\tAttackSpeed\tProjectileId\tProjectileNumber\tPassiveId\tDescription\n"
             "Man\tCommon\t0.6\t1\tBullet\t1\tPassiveMan\t\n"},
            {"ConfigSurvivorPassive", "Id\tFoodConsume\tHpAfterBattle\tEXPBonus\nPassiveMan\t0\t0\t0\n"},
        };
        ConfigManager::Init();
        SetUpPlayerData();
        // A fatal assertion in a helper returns from that helper alone, so without this check the
        // lines below would go on to use data that was not set up.
        if (HasFatalFailure()) return;
        // The base for the gold figures further down, such as 80 after a gain of 30 and 55 after a
        // gain of 5.
        data->Gold->Add(50, "Test");
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        // Drops whatever the setup logged, so that the tests count just the lines they cause.
        log_.clear();
    }

    // A bound run of 5 experience, 10 food, 90 of 100 hit points, 10 damage and one of three survivors.
    std::shared_ptr<StatsManager> Bind(DaySystemManager* days = nullptr) {
        // The arguments run damage, maximum hit points, current hit points, food, experience.
        // Current is kept below the maximum so that a gain, a cap and a change of the maximum give
        // different results.
        auto sheet = std::make_shared<StatsManager>(10.f, 100.f, 90.f, 10, 5, days);
        sheet->SetSurvivorLimit(3);
        sheet->RecruitASurvivor(SurvivorId::Man);
        battle->InitStatManager(sheet, 1);
        return sheet;
    }
    // Needs a bound run, because the sheet is dereferenced unchecked. Gold comes from the player's
    // data and not from the sheet, so it is not reset by a new Bind.
    RunState Snapshot() const {
        RunState r;
        const StatsManager& s = *battle->GetStatsManager();
        r.exp = s.Exp();
        r.level = s.Level();
        r.food = s.Food();
        r.limit = s.SurvivorLimit();
        r.mainTower = s.MainTowerLevel();
        r.dmg = s.GetDMG();
        r.maxHp = s.GetMaxHP();
        r.hp = s.GetCurrentHP();
        r.gold = data->Gold->Value();
        for (const auto& [tower, level] : s.GetDictTower()) r.towers.push_back(level);
        return r;
    }
    // Hit points and damage are products of float rates, so they get a small tolerance; the whole
    // numbers, the gold and the towers must match exactly. The checks are non-fatal, so one bad
    // case reports all its differing fields and the loop goes on.
    static void ExpectRun(const RunState& want, const RunState& got, const std::string& name) {
        EXPECT_EQ(got.exp, want.exp) << name;
        EXPECT_EQ(got.level, want.level) << name;
        EXPECT_EQ(got.food, want.food) << name;
        EXPECT_EQ(got.limit, want.limit) << name;
        EXPECT_EQ(got.mainTower, want.mainTower) << name;
        EXPECT_NEAR(got.dmg, want.dmg, 1e-4) << name;
        EXPECT_NEAR(got.maxHp, want.maxHp, 1e-4) << name;
        EXPECT_NEAR(got.hp, want.hp, 1e-4) << name;
        EXPECT_EQ(got.gold, want.gold) << name;
        EXPECT_EQ(got.towers, want.towers) << name;
    }
    int CountLoggedContaining(engine::LogLevel level, const std::string& part) const {
        int n = 0;
        // The comparison and the search form one bool, which adds 1 for a matching line and 0
        // otherwise.
        for (const auto& l : log_) n += l.level == level && l.text.find(part) != std::string::npos;
        return n;
    }

    BattleManager* battle = nullptr;
};

// The expected state is a snapshot taken just before the change and then edited by the case, so a
// row names just the fields that move. This also absorbs the gold, which adds up from row to row:
// 50, then 80, then 75.
TEST_F(EventStatChangeTest, EveryKindReadsItsNumberAndAppliesOrRefusesWhole) {
    using Sheet = std::function<void(StatsManager&)>;
    using Expect = std::function<void(RunState&)>;
    const Sheet towers0010 = [](StatsManager& s) { s.SetNewDictTower({{0, 0}, {1, 0}, {2, 1}, {3, 0}}); };
    // Levels around the top of 3: one tower already there, one a step below, and the main tower a
    // step below too.
    const Sheet nearTop = [](StatsManager& s) {
        s.SetNewDictTower({{0, 0}, {1, 2}, {2, 3}, {3, 1}});
        s.SetMainTowerLevel(2);
    };
    // Used for refusals, where nothing at all may move, and for changes that are accepted without
    // touching the state.
    const Expect unchanged = [](RunState&) {};
    struct Case {
        EventStatsReward kind;
        const char* num;
        bool result;
        Expect expect;
        Sheet setup = nullptr;
        const char* logged = nullptr;  // an error line holding this text, once
    };
    // MaxHpRecover is a share of the maximum and HpRate a share of the current value: -0.5 takes
    // 50 from 90 in the first and 45 in the second. Gains stop at the maximum, so 90 + 25 gives
    // 100. The last row casts 40 to a kind, which is accepted with no effect and no error.
    const Case cases[] = {
        {EventStatsReward::EXP, "3", true, [](RunState& r) { r.exp = 8; }},
        {EventStatsReward::EXP, "7", true,
         [](RunState& r) {
             // 5 + 7 = 12 passes the 10 of level 2 but not the 30 of level 3. The level-up asks
             // for a skill choice, which logs an error without a day system, yet the change still
             // counts as applied.
             r.exp = 12;
             r.level = 2;
         },
         nullptr, "A skill choice needs the run's day system"},
        {EventStatsReward::EXP, "-3", true, [](RunState& r) { r.exp = 2; }},
        {EventStatsReward::EXP, "-8", true, [](RunState& r) { r.exp = 0; }},  // takes what there is
        {EventStatsReward::EXP, "2.5", false, unchanged, nullptr, "is not a whole number"},
        {EventStatsReward::MaxHpRate, "-0.2", true,
         [](RunState& r) {
             // Lowering the maximum does not scale the current hit points: 90 is merely cut to the
             // new maximum of 80, where scaling would give 72.
             r.maxHp = 80;
             r.hp = 80;
         }},
        {EventStatsReward::MaxHpRate, "0.5", true,
         [](RunState& r) {
             // Raising the maximum does scale them: 90 * 1.5 = 135.
             r.maxHp = 150;
             r.hp = 135;
         }},
        {EventStatsReward::MaxHpRate, "-1", false, unchanged, nullptr, "would not stay above zero"},
        {EventStatsReward::MaxHpRecover, "0.25", true, [](RunState& r) { r.hp = 100; }},
        {EventStatsReward::MaxHpRecover, "-0.5", true, [](RunState& r) { r.hp = 40; }},
        {EventStatsReward::HpRate, "0.1", true, [](RunState& r) { r.hp = 99; }},
        {EventStatsReward::HpRate, "-0.5", true, [](RunState& r) { r.hp = 45; }},
        {EventStatsReward::HpRate, "-1.5", false, unchanged, nullptr, "more hit points than there are"},
        {EventStatsReward::HpFlat, "-30.5", true, [](RunState& r) { r.hp = 59.5f; }},
        {EventStatsReward::HpFlat, "1e3", true, [](RunState& r) { r.hp = 100; }},
        {EventStatsReward::HpFlat, "ten", false, unchanged, nullptr, "is not a number"},
        {EventStatsReward::AtkRate, "0.5", true, [](RunState& r) { r.dmg = 15; }},
        {EventStatsReward::AtkRate, "-0.25", true, [](RunState& r) { r.dmg = 7.5f; }},
        {EventStatsReward::AtkRate, "-1", false, unchanged, nullptr, "would not stay above zero"},
        {EventStatsReward::Food, "-20", false, unchanged},
        {EventStatsReward::Food, "-10", true, [](RunState& r) { r.food = 0; }},
        {EventStatsReward::Food, "+5", true, [](RunState& r) { r.food = 15; }},
        {EventStatsReward::Food, "2147483647", false, unchanged, nullptr, "would overflow"},
        {EventStatsReward::Gold, "30", true, [](RunState& r) { r.gold += 30; }},
        {EventStatsReward::Gold, "0", true, unchanged},
        {EventStatsReward::Gold, "-5", true, [](RunState& r) { r.gold -= 5; }},
        {EventStatsReward::Gold, "-1000", false, unchanged},
        {EventStatsReward::SurvivorLimit, "2", true, [](RunState& r) { r.limit = 5; }},
        {EventStatsReward::SurvivorLimit, "-2", true, [](RunState& r) { r.limit = 1; }},
        {EventStatsReward::SurvivorLimit, "-3", false, unchanged},  // below the one recruited
        {EventStatsReward::SelectedSkill, "2", true, unchanged, nullptr, nullptr},
        {EventStatsReward::RandomSkill, "", true, unchanged, nullptr,
         "A random skill needs the run's day system"},
        {EventStatsReward::RandomSurvivor, "", true, unchanged, nullptr,
         "A random survivor needs the run's day system"},
        {EventStatsReward::AllTowerLevelUp, "1", true,
         [](RunState& r) {
             r.towers = {1, 1, 2, 1};
             r.mainTower = 1;
         },
         towers0010},
        {EventStatsReward::AllTowerLevelUp, "2", true,
         [](RunState& r) {
             r.towers = {2, 2, 3, 2};
             r.mainTower = 2;
         },
         towers0010},
        // Past the top level a tower stays at it.
        {EventStatsReward::AllTowerLevelUp, "2", true,
         [](RunState& r) {
             // Two levels on top of 0, 2, 3, 1 would give 2, 4, 5, 3, and the main tower would
             // reach 4; whatever passes 3 is held there.
             r.towers = {2, 3, 3, 3};
             r.mainTower = 3;
         },
         nearTop},
        {EventStatsReward::AllTowerLevelUp, "x", false, unchanged, towers0010, "is not a whole number"},
        {static_cast<EventStatsReward>(40), "7", true, unchanged},
    };
    for (const Case& c : cases) {
        const std::string name = engine::EnumName(c.kind) + ":" + c.num;
        std::shared_ptr<StatsManager> sheet = Bind();
        // Runs before the snapshot, so the prepared towers are part of the expected state.
        if (c.setup) c.setup(*sheet);
        RunState want = Snapshot();
        c.expect(want);
        log_.clear();
        EXPECT_EQ(battle->UpdateStat({c.kind, c.num}), c.result) << name;
        ExpectRun(want, Snapshot(), name);
        if (c.logged) {
            EXPECT_EQ(CountLoggedContaining(engine::LogLevel::Error, c.logged), 1) << name;
        } else if (c.kind != EventStatsReward::SelectedSkill) {
            EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0) << name;
        }
    }
}

TEST_F(EventStatChangeTest, SelectedSkillStartsItsChoicesOneAfterTheOtherAndReturns) {
    Bind();
    EXPECT_TRUE(battle->UpdateStat({EventStatsReward::SelectedSkill, "2"}));
    // Each choice of the series runs (and, without a day loop, ends with its error line).
    EXPECT_EQ(CountLoggedContaining(engine::LogLevel::Error, "A skill choice needs the run's day system"), 2);
    // Without this the two errors above would still be in the log, and a series of zero choices is
    // expected to log nothing of any level.
    log_.clear();
    EXPECT_TRUE(battle->UpdateStat({EventStatsReward::SelectedSkill, "0"}));
    EXPECT_TRUE(log_.empty());
}

TEST_F(EventStatChangeTest, KillGoldIsStoredAtOnceAndOutlivesALostRun) {
    Bind();
    EXPECT_TRUE(battle->UpdateStat({EventStatsReward::Gold, "30"}));
    // The run is lost before the stores are read again, so the 80 below (50 + 30) cannot depend on
    // a run that ended well.
    battle->BattleLose();
    // The stores read back from the save store hold the gold.
    Await(data->Setup());
    ASSERT_TRUE(data->IsReady());
    EXPECT_EQ(data->Gold->Value(), 80);
}

// Bind is deliberately not called, so Snapshot cannot be used here and the gold is read directly.
TEST_F(EventStatChangeTest, WithoutARunOnlyGoldApplies) {
    EXPECT_FALSE(battle->UpdateStat({EventStatsReward::Food, "5"}));
    EXPECT_EQ(CountLoggedContaining(engine::LogLevel::Error, "no run is bound"), 1);
    EXPECT_TRUE(battle->UpdateStat({EventStatsReward::Gold, "5"}));
    EXPECT_EQ(data->Gold->Value(), 55);
}

TEST_F(EventStatChangeTest, AListStopsAtANumberThatDoesNotRead) {
    Bind();
    const RunState before = Snapshot();
    // Food goes from 10 to 14, then "lots" does not read and the 10 gold behind it is not given.
    battle->UpdateListStat(
        {{EventStatsReward::Food, "4"}, {EventStatsReward::HpFlat, "lots"}, {EventStatsReward::Gold, "10"}});
    RunState want = before;
    want.food = 14;
    ExpectRun(want, Snapshot(), "bad second entry");
    EXPECT_EQ(CountLoggedContaining(engine::LogLevel::Error, "\"HpFlat:lots\""), 1);
    // A refused entry does not stop the list.
    battle->UpdateListStat({{EventStatsReward::Food, "-100"}, {EventStatsReward::Gold, "10"}});
    want.gold += 10;
    ExpectRun(want, Snapshot(), "refused first entry");
    battle->UpdateListStat({});
    ExpectRun(want, Snapshot(), "empty list");
}

TEST_F(EventStatChangeTest, AListStopsOnceTheRunHasStopped) {
    // The loss that empties the shelter ends the run as the battle popup does; the rest of the list
    // is not applied. After a won battle only the day loop's stop tells (the result stays Win).
    struct Case {
        const char* name;
        bool withDayLoop;
        bool wonBefore;
    };
    const Case cases[] = {
        {"a defeat of the battle", false, false},
        {"a stop of the day loop", true, false},
        {"a stop of the day loop after a won battle", true, true},
    };
    for (const Case& c : cases) {
        // One BattleManager serves all three cases and the case before ended in a defeat, so its
        // state is put back before the next run is bound.
        battle->WaitingBattle();
        DaySystemManager* days =
            c.withDayLoop ? engine::GameObject::Create("DaySystem")->AddComponent<DaySystemManager>()
                          : nullptr;
        std::shared_ptr<StatsManager> sheet = Bind(days);
        if (c.wonBefore) battle->BattleWin();
        // Stands in for the popup. It is called while the -500 entry is being applied, so the run
        // has already stopped when the list reaches its third entry.
        sheet->OnHpChange.Subscribe([this, days](float hp, float) {
            if (hp > 0) return;
            battle->BattleLose();
            if (days) days->ForceStop();
        });
        const RunState before = Snapshot();
        battle->UpdateListStat({{EventStatsReward::Food, "2"},
                                {EventStatsReward::HpFlat, "-500"},
                                {EventStatsReward::Gold, "10"},
                                {EventStatsReward::Food, "3"}});
        RunState want = before;
        // Only the first entry and the loss count: food goes from 10 to 12, and 90 - 500 ends at
        // 0, not below. The gold and the last 3 food are left out.
        want.food += 2;
        want.hp = 0;
        ExpectRun(want, Snapshot(), c.name);
        // A later list of the stopped run applies nothing.
        battle->UpdateListStat({{EventStatsReward::Gold, "10"}});
        ExpectRun(want, Snapshot(), c.name);
        if (days) engine::Object::Destroy(days->gameObject());
        Frames(1);
    }
}

}  // namespace
