// BattleManager's battle days: spawn pacing on the wall clock, the wave counter and OnWaveChange, kill
// accounting in its order, the win with its clean-up, nothing more once the battle is not waiting, the
// day's enemy scale, the shelter's hits and waves whose enemies cannot spawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BattlefieldFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/Battle/HealthBar.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/Player/VantorCurrency.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/PlayerStore.h"

using namespace Vantor;

namespace {

// Plays whole battle days on the miniature battlefield, with player data added so that gold and
// the save flag can be checked. SetUp swaps in its own tables, opens one spawn group, lifts the
// fixture's pause and binds a sheet with 80 of 100 hit points. Each test starts a battle with Play
// and then either reports kills and hits by hand or runs frames to let enemies spawn. Wave changes
// arrive through OnWaveChange and pile up in a list of done and total pairs.
class BattlePlayTest : public battlefield::BattlefieldTestOn<testsupport::PlayerStoreTest> {
  protected:
    void SetUp() override {
        BattlefieldTestOn::SetUp();
        // Replaces the tables the base fixture loaded, so Init has to be called a second time.
        // Each battle id serves one situation: Three has three short waves, Paced mixes all the
        // ranks, Crowd is one large wave, and Broken, Empty and Nobody hold enemies that cannot
        // spawn or none at all.
        ConfigManager::Instance()->_lstAssets = {
            {"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n2\t1000\t\n"},
            {"ConfigEnemy",
             "Id\tMaxHp\tSpeed\tDamage\tExp\tGold\nZombie1\t30\t36\t2\t2\t1\nElite1\t250\t45\t8\t20\t8\n"
             "Boss1\t900\t30\t20\t50\t30\n"},
            {"ConfigBattle",
             "Battle\tWave\tNormalQuantity\tNormalIds\tEliteQuantity\tEliteIds\tBossQuantity\tBossIds\n"
             "Three\t1\t2\tZombie1\t0\t\t0\t\n"
             "Three\t2\t1\tZombie1\t1\tElite1\t0\t\n"
             "Three\t3\t1\tZombie1\t0\t\t0\t\n"
             "Paced\t1\t3\tZombie1\t1\tElite1\t1\tBoss1\n"
             "Crowd\t1\t30\tZombie1\t0\t\t0\t\n"
             "Broken\t1\t2\tZombie1;Nobody\t1\tNobody\t0\t\n"
             "Empty\t1\t0\t\t0\t\t0\t\n"
             "Nobody\t1\t2\tNobody\t0\t\t0\t\n"},
            {"ConfigBattleByDay",
             "Day\tChapter\tBattlePool\tHPBonusNormalRate\tAtkBonusNormalRate\tSpdBonusNormalRate\t"
             "ExpBonusNormalRate\tGoldBonusNormalRate\tHPBonusHardRate\tAtkBonusHardRate\tSpdBonusHardRate\t"
             "ExpBonusHardRate\tGoldBonusHardRate\n"
             "1\t1\tThree\t0.1\t0.3\t0.2\t0\t0\t0.5\t0.7\t0.6\t0\t0\n"},
        };
        ConfigManager::Init();
        SetUpPlayerData();
        // A fatal assertion in a helper only leaves that helper, so SetUp has to stop by itself
        // before it uses the player data.
        if (HasFatalFailure()) return;

        // The spawner's only group, so the enemies appear at y = -6, four units below the lower
        // wall at y = -2.
        AddGroup(Side::Down, {0, -6, 0});
        battle->Pause = false;
        battle->OnWaveChange = [this](int32_t done, int32_t total) { waves.emplace_back(done, total); };
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 80.f, 10, 0, nullptr);
        battle->InitStatManager(sheet, 1);
        // Raises the save flag up front, so that the win test can see it cleared.
        data->SaveData->SetUseSaveData(true);
        // Drops what the setup logged, so error counts cover the test body alone.
        log_.clear();
    }
    double Gold() const { return data->Gold->Value(); }
    bool BarShown() const { return bar->gameObject()->activeSelf(); }
    size_t Alive() const {
        size_t n = 0;
        // An entry can outlive its enemy and then yields null, so the list's size alone would
        // count too many.
        for (const auto& e : enemies->LstEnemies()) n += e.Get() != nullptr;
        return n;
    }
    // Real milliseconds pass on the simulated clock's realtime as frames run.
    void RunMs(int ms) {
        // The added half rounds to the nearest frame: 100 ms is 6 frames, and a quotient a hair
        // under 6 would otherwise be cut to 5.
        const int frames = static_cast<int>(ms / (1000.0 / 60) + 0.5);
        Frames(frames);
    }

    std::shared_ptr<StatsManager> sheet;
    std::vector<std::pair<int32_t, int32_t>> waves;
};

using Waves = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(BattlePlayTest, WavesClearOnTheirFullCountAndTheLastOneWinsTheDay) {
    battle->Play("Three", 1, 1, false);
    EXPECT_EQ(battle->BattleState(), BattleState::Waiting);
    EXPECT_TRUE(battle->InCombat());
    EXPECT_TRUE(BarShown());
    EXPECT_EQ(waves, (Waves{{0, 3}}));
    EXPECT_EQ(battle->TotalEnemy(), 2);

    // Wave 2 holds a normal and an elite: the elite's kill clears it only as the second kill.
    EXPECT_EQ(Alive(), 1u) << "the first enemy spawns inside the start";
    const double gold0 = Gold();
    battle->OnEnemyKilled(EnemyId::Zombie1);
    EXPECT_EQ(waves.size(), 1u) << "one kill of two clears nothing";
    // This kill counts although only one enemy has spawned: no frame has run, and the wave clears
    // on reported kills against its planned total of 2.
    battle->OnEnemyKilled(EnemyId::Zombie1);
    EXPECT_EQ(waves, (Waves{{0, 3}, {1, 3}}));
    EXPECT_EQ(battle->TotalEnemy(), 2);
    // The kill count starts again at 0 with each wave.
    EXPECT_EQ(battle->KilledEnemy(), 0);
    battle->OnEnemyKilled(EnemyId::Elite1);
    battle->OnEnemyKilled(EnemyId::Zombie1);
    EXPECT_EQ(waves, (Waves{{0, 3}, {1, 3}, {2, 3}}));
    // Three zombies at 2 and one elite at 20 make 26. The day's experience and gold bonuses are 0,
    // so the table values arrive unscaled.
    EXPECT_EQ(sheet->Exp(), 2 + 2 + 20 + 2);
    EXPECT_DOUBLE_EQ(Gold() - gold0, 1 + 1 + 8 + 1) << "kill gold is stored at once";

    engine::Task<bool> result = battle->ListeningBattleResult();
    // 50 off the 80 hit points leaves 30, which the sheet is checked for after the win.
    shelter->TakeDamage(DamageValue{{}, 50, DamageCritType::Normal, DamageElement::None}, {});
    battle->OnEnemyKilled(EnemyId::Zombie1);
    EXPECT_EQ(battle->BattleState(), BattleState::Win);
    EXPECT_EQ(waves.back(), std::make_pair(3, 3)) << "raised after the win";
    EXPECT_FALSE(battle->InCombat());
    EXPECT_FALSE(BarShown());
    EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), 30) << "the shelter's damage reaches the sheet at the win";
    EXPECT_FALSE(data->SaveData->HaveResumableSaveData()) << "the run's save flag is cleared";
    // The state changes within the kill call, but the listening task needs a frame to complete.
    Frames(1);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result());
}

TEST_F(BattlePlayTest, NothingActsForTheRunOnceTheBattleIsNotWaiting) {
    battle->Play("Three", 1, 1, false);
    battle->Pause = true;
    battle->BattleLose();
    const double gold0 = Gold();
    // Ten kills are more than the 2 + 2 + 1 that the whole battle needs, so they would win it if
    // they still counted.
    for (int i = 0; i < 10; ++i) battle->OnEnemyKilled(EnemyId::Zombie1);
    EXPECT_EQ(battle->BattleState(), BattleState::Lose) << "no win after a defeat";
    EXPECT_EQ(sheet->Exp(), 0);
    EXPECT_DOUBLE_EQ(Gold(), gold0);
    EXPECT_EQ(waves, (Waves{{0, 3}})) << "no further wave";
    EXPECT_TRUE(battle->InCombat()) << "a defeat leaves the combat flag; the pause stops the battle";
    EXPECT_TRUE(battle->Pause);
}

TEST_F(BattlePlayTest, ABattleDayScalesItsEnemiesFromItsRowAndKeepsThemWithoutOne) {
    struct Case {
        int32_t day;
        bool hard;
        // The order differs from the table, where the attack bonus stands before the speed bonus.
        // A scale is 1 plus its bonus: 0.1, 0.3 and 0.2 in the row become hp 1.1, damage 1.3 and
        // speed 1.2.
        float hp, speed, dmg;
    };
    // The order of the cases matters: day 9 has no row and is expected to keep the hard values set
    // by the case just before it.
    const Case cases[] = {
        {1, false, 1.1f, 1.2f, 1.3f},
        {1, true, 1.5f, 1.6f, 1.7f},
        {9, false, 1.5f, 1.6f, 1.7f},  // no row: the last values stand
    };
    for (const Case& c : cases) {
        battle->Play("Three", 1, c.day, c.hard);
        EXPECT_FLOAT_EQ(scale->EnemyHpScale, c.hp) << c.day << c.hard;
        EXPECT_FLOAT_EQ(scale->EnemySpeedScale, c.speed) << c.day << c.hard;
        EXPECT_FLOAT_EQ(scale->EnemyDmgScale, c.dmg) << c.day << c.hard;
    }
}

TEST_F(BattlePlayTest, AShelterHitReportsTheHitPointsLeftNotBelowZero) {
    battle->Play("Three", 1, 1, false);
    std::vector<std::pair<float, float>> reports;
    sheet->OnHpChange.Subscribe([&](float hp, float max) { reports.emplace_back(hp, max); });
    battle->OnShelterTakeDamage(DamageValue{{}, 30, DamageCritType::Normal, DamageElement::None});
    // 80 - 30 = 50 after the first hit. This one would lead to -20, and 0 is reported.
    battle->OnShelterTakeDamage(DamageValue{{}, 70, DamageCritType::Normal, DamageElement::None});
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], std::make_pair(50.f, 100.f));
    EXPECT_EQ(reports[1], std::make_pair(0.f, 100.f));
    EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), 80) << "the sheet itself is untouched during the battle";
}

TEST_F(BattlePlayTest, AWaveSpawnsItsNormalsOneStepApartAndItsEliteAndBossTogetherAfterThem) {
    battle->Play("Paced", 1, 1, false);
    // Spawned so far, step by step of 100 ms of real time: 1 at the start, 2, 3, then 5 at once.
    const size_t expected[] = {1, 2, 3, 5, 5};
    // Each pass counts first and then lets 100 ms go by, so the checks fall at 0, 100, 200, 300
    // and 400 ms. The last one shows that nothing follows the elite and the boss.
    for (size_t step = 0; step < std::size(expected); ++step) {
        EXPECT_EQ(Alive(), expected[step]) << "after " << step * 100 << " ms";
        RunMs(100);
    }
    std::vector<EnemyId> kinds;
    for (const auto& e : enemies->LstEnemies()) kinds.push_back(e->GetEnemyId());
    EXPECT_EQ(kinds, (std::vector<EnemyId>{EnemyId::Zombie1, EnemyId::Zombie1, EnemyId::Zombie1,
                                           EnemyId::Elite1, EnemyId::Boss1}));
    std::vector<std::string> ids;
    // Ids run through the whole wave in spawn order, without a restart for the elite or the boss.
    for (const auto& e : enemies->LstEnemies()) ids.push_back(e->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
}

TEST_F(BattlePlayTest, ThePauseStopsTheTicksButNotTheSpawning) {
    battle->Play("Crowd", 1, 1, false);
    Frames(1);
    battle->Pause = true;
    // 600 frames, far beyond the 2.9 s that thirty enemies need at 100 ms apart.
    RunMs(10000);
    EXPECT_EQ(Alive(), 30u) << "every enemy of the wave appeared during the pause";
    for (const auto& e : enemies->LstEnemies()) EXPECT_EQ(e->CurState(), Enemy::State::Spawn) << "none moved";
    battle->Pause = false;
    // With ticks back, two seconds take every enemy out of Spawn and leave it still walking to the
    // wall.
    RunMs(2000);
    for (const auto& e : enemies->LstEnemies()) EXPECT_EQ(e->CurState(), Enemy::State::Move);
}

TEST_F(BattlePlayTest, EnemiesThatCannotSpawnLeaveTheWaveSoItStillClears) {
    battle->Play("Broken", 1, 1, false);
    RunMs(400);
    // Zombie1 or "Nobody" twice (a drawn name that is no kind is dropped), then the elite "Nobody".
    const int spawned = static_cast<int>(Alive());
    EXPECT_EQ(battle->TotalEnemy(), spawned);
    for (int i = 0; i < spawned; ++i) battle->OnEnemyKilled(EnemyId::Zombie1);
    EXPECT_EQ(battle->BattleState(), BattleState::Win);
    EXPECT_GT(CountLogged(engine::LogLevel::Error), 0);

    // A battle of nobody (an empty wave, or one whose every enemy fails) is won, not waited on forever.
    for (const char* id : {"Empty", "Nobody"}) {
        waves.clear();
        battle->Play(id, 1, 1, false);
        // Leaves time for both of Nobody's enemies to come up and fail.
        RunMs(300);
        EXPECT_EQ(battle->BattleState(), BattleState::Win) << id;
        EXPECT_FALSE(battle->InCombat()) << id;
        EXPECT_FALSE(BarShown()) << id;
        // One wave in all: announced as 0 of 1, then cleared as 1 of 1 without a kill.
        EXPECT_EQ(waves, (Waves{{0, 1}, {1, 1}})) << id;
    }
}

}  // namespace
