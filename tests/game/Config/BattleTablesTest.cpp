// Enemy, battle, battle-by-day, hero level and skill, tower, survivor and passive tables.
#include <gtest/gtest.h>

#include "GameTableTestSupport.h"
#include "game/Config/ConfigBattle.h"
#include "game/Config/ConfigBattleByDay.h"
#include "game/Config/ConfigEnemy.h"
#include "game/Config/ConfigHeroLevel.h"
#include "game/Config/ConfigHeroSkill.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/Config/ConfigSurvivorPassive.h"
#include "game/Config/ConfigTowerLevel.h"

using namespace Vantor;
using gametables::LogCapture;
using gametables::TableText;
using Strings = std::vector<std::string>;

// Loads small tables from text rows, cells split by "|", and checks how each row lands in its
// record and how the lookups find it. Values within a row mostly differ, so that a swapped column
// shows up. The lookups differ in what they do on a miss: all return null or an empty list, but
// some also log an error, which a LogCapture collects while it is in scope. Where it is created
// therefore decides which errors a check sees.
TEST(ConfigEnemy, ColumnsByPositionAndLookup) {
    ConfigEnemy table;
    table.LoadFromString(TableText({"Zombie2|120.5|1.25|7.75|3|2", "boss1|5000|0.5|80|100|50"}));
    ASSERT_EQ(table.Records().size(), 2u);
    const ConfigEnemyRecord* z = table.GetById(EnemyId::Zombie2);
    ASSERT_NE(z, nullptr);
    EXPECT_DOUBLE_EQ(z->MaxHp, 120.5);
    EXPECT_FLOAT_EQ(z->Speed, 1.25f);
    EXPECT_DOUBLE_EQ(z->Damage, 7.75);
    EXPECT_EQ(z->Exp, 3);
    EXPECT_EQ(z->Gold, 2);
    ASSERT_NE(table.GetById(EnemyId::Boss1), nullptr);  // names ignore case
    EXPECT_EQ(table.GetById(EnemyId::Boss1)->Gold, 50);
    // An id that is in the enum but has no row gives null.
    EXPECT_EQ(table.GetById(EnemyId::Zombie1), nullptr);
}

TEST(ConfigBattle, WavesArePositionalAndBoundsChecked) {
    ConfigBattle table;
    // The two rows of B1 are split by one of B2 and carry the wave numbers 9 and 1, so a lookup by
    // that column or by plain row index would give a different answer.
    table.LoadFromString(TableText(
        {"B1|9|5|Zombie1;Zombie2|0||0|", "B2|1|3|Zombie3|0||0|", "B1|1|2|Zombie1|1|Elite1|1|Boss1"}));
    const auto* waves = table.GetLstWaveOfBattle("B1");
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->size(), 2u);
    EXPECT_EQ((*waves)[0]->NormalQuantity, 5);  // file order, not the Wave column
    EXPECT_EQ((*waves)[0]->NormalIds, "Zombie1;Zombie2");
    // Waves count from 1: wave 2 is the second row of B1, even though its Wave column says 1.
    const ConfigBattleRecord* last = table.GetWaveOfBattle("B1", 2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Wave, 1);
    EXPECT_EQ(last->EliteQuantity, 1);
    EXPECT_EQ(last->EliteIds, "Elite1");
    EXPECT_EQ(last->BossQuantity, 1);
    EXPECT_EQ(last->BossIds, "Boss1");
    // Battle keys are compared exactly, unlike the enum names in the enemy table, which ignore
    // case.
    EXPECT_EQ(table.GetLstWaveOfBattle("b1"), nullptr);  // ordinal key

    // Just below and just above the valid range of 1 to 2, and a battle without rows. All three
    // give null and the same form of error.
    for (auto [battle, wave] : std::vector<std::pair<std::string, int>>{{"B1", 0}, {"B1", 3}, {"B9", 1}}) {
        // Made anew for each case, so that exactly one error is expected each time.
        LogCapture log;
        EXPECT_EQ(table.GetWaveOfBattle(battle, wave), nullptr) << battle << wave;
        EXPECT_EQ(log.Errors(),
                  Strings{"ConfigBattle: battle " + battle + " has no wave " + std::to_string(wave)});
    }
}

TEST(ConfigBattleByDay, DaysArePositionalAndColumnsInOrder) {
    ConfigBattleByDay table;
    table.LoadFromString(TableText({"5|1|B1;B2|0.1|0.2|0.3|0.4|0.5|1.1|1.2|1.3|1.4|1.5",
                                    "1|2|B3|0|0|0|0|0|0|0|0|0|0", "6|1|B4|0|0|0|0|0|0|0|0|0|0"}));
    // The arguments are chapter, then day, and the day is a position counted from 1. Day 1 of
    // chapter 1 is the row whose Day column says 5; day 2 is the third row, as the one between
    // belongs to chapter 2.
    const ConfigBattleByDayRecord* first = table.GetDayOfChapter(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Day, 5);
    EXPECT_EQ(first->BattlePool, "B1;B2");
    // The five normal rates come first and the five hard ones after them, each in the order HP,
    // attack, speed, experience, gold.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f};
    const float actual[] = {first->HPBonusNormalRate,  first->AtkBonusNormalRate,  first->SpdBonusNormalRate,
                            first->ExpBonusNormalRate, first->GoldBonusNormalRate, first->HPBonusHardRate,
                            first->AtkBonusHardRate,   first->SpdBonusHardRate,    first->ExpBonusHardRate,
                            first->GoldBonusHardRate};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << i;
    ASSERT_NE(table.GetDayOfChapter(1, 2), nullptr);
    EXPECT_EQ(table.GetDayOfChapter(1, 2)->BattlePool, "B4");
    ASSERT_NE(table.GetListDays(2), nullptr);
    EXPECT_EQ(table.GetListDays(2)->size(), 1u);
    // Asking for the list of an unknown chapter gives null, not an empty list.
    EXPECT_EQ(table.GetListDays(3), nullptr);

    // Starts after the lookups above, so it holds just the errors of the two that follow. A day
    // past the end and an unknown chapter are reported in the same form.
    LogCapture log;
    EXPECT_EQ(table.GetDayOfChapter(1, 3), nullptr);
    EXPECT_EQ(table.GetDayOfChapter(3, 1), nullptr);
    EXPECT_EQ(log.Errors(), (Strings{"ConfigBattleByDay: chapter 1 has no day 3",
                                     "ConfigBattleByDay: chapter 3 has no day 1"}));
}

TEST(ConfigBattleByDay, BattlePoolDropsEmptyPiecesWithoutTrimming) {
    struct Case {
        std::string pool;
        Strings expected;
    };
    // Spaces stay part of a piece, so " B1" would not match a battle with the key "B1". A pool of
    // separators alone gives an empty list.
    const Case cases[] = {
        {"B1;;B2;", {"B1", "B2"}}, {"", {}}, {" B1;B2 ", {" B1", "B2 "}}, {";;", {}}, {"Solo", {"Solo"}}};
    for (const Case& c : cases) {
        ConfigBattleByDayRecord row;
        row.BattlePool = c.pool;
        EXPECT_EQ(row.GetListBattlePool(), c.expected) << "[" << c.pool << "]";
    }
}

TEST(ConfigHeroLevel, GetByExpWalksRisingCumulativeExperience) {
    ConfigHeroLevel table;
    // The first row's cumEXP is never consulted.
    table.LoadFromString(TableText({"1|999|", "2|10|r2", "3|30|r3", "4|60|r4"}));
    // Reaching a threshold is enough: 29 is still level 2, and 30 is level 3. For 59 the
    // thresholds 10 and 30 are reached but 60 is not, so it stays at 3. Values below the first
    // threshold, negative ones included, give the first row, and those past the last give the last
    // row.
    const std::pair<int, int> cases[] = {{0, 1},  {-5, 1}, {9, 1},  {10, 2},    {29, 2},
                                         {30, 3}, {59, 3}, {60, 4}, {100000, 4}};
    for (auto [exp, level] : cases) {
        const ConfigHeroLevelRecord* row = table.GetByExp(exp);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->Level, level) << "exp " << exp;
    }
    ASSERT_NE(table.GetByLevel(3), nullptr);
    EXPECT_EQ(table.GetByLevel(3)->Reward, "r3");
    // A lookup by level doesn't settle for the nearest row: level 5 is past the end and gives
    // null.
    EXPECT_EQ(table.GetByLevel(5), nullptr);

    // Without rows there is no first level to fall back on, so the result is null and an error is
    // logged.
    ConfigHeroLevel empty;
    LogCapture log;
    EXPECT_EQ(empty.GetByExp(0), nullptr);
    EXPECT_EQ(log.Errors(), Strings{"ConfigHeroLevel: no level rows"});
}

TEST(ConfigHeroSkill, ColumnsAndEmptyEnumCells) {
    ConfigHeroSkill table;
    table.LoadFromString(TableText({"SkillGun|Bullet|Fire|2|0.75|3|Gun", "|||1|1|0|Blank"}));
    // The row with an empty skill cell is kept as a record as well and gets the id None.
    ASSERT_EQ(table.Records().size(), 2u);
    const ConfigHeroSkillRecord* gun = table.GetBySkill(HeroSkillId::SkillGun);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->ProjectileId, ProjectileId::Bullet);
    EXPECT_EQ(gun->DamageElement, DamageElement::Fire);
    EXPECT_EQ(gun->ProjectileNumber, 2);
    EXPECT_FLOAT_EQ(gun->Cooldown, 0.75f);
    EXPECT_EQ(gun->BulletLimit, 3);
    EXPECT_EQ(gun->Name, "Gun");
    // An empty projectile cell is the smallest member by unsigned value, not None (-1).
    EXPECT_EQ(table.Records()[1].ProjectileId, ProjectileId::LightningDischarge);
    // For these two enums an empty cell does come out as None, so the result of an empty cell
    // depends on the enum's values.
    EXPECT_EQ(table.Records()[1].Id, HeroSkillId::None);
    EXPECT_EQ(table.Records()[1].DamageElement, DamageElement::None);
}

TEST(ConfigTowerLevel, FirstRowOfTowerAndLevel) {
    ConfigTowerLevel table;
    // TowerFire has two rows for level 2; the earlier one, with 0.8, must win over the one with 9.
    // The TowerIce row in between shows that rows of a tower need not be adjacent.
    table.LoadFromString(TableText(
        {"TowerFire|1|0.5|1|1", "TowerIce|1|0.7|2|1", "TowerFire|2|0.8|1.5|2", "TowerFire|2|9|9|9"}));
    const ConfigTowerLevelRecord* row = table.GetByIdAndLevel(TowerId::TowerFire, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->DamagePercent, 0.8f);
    EXPECT_FLOAT_EQ(row->AttackSpeed, 1.5f);
    EXPECT_EQ(row->ProjectileNumber, 2);
    EXPECT_FLOAT_EQ(table.GetByIdAndLevel(TowerId::TowerIce, 1)->DamagePercent, 0.7f);
    {
        // Kept in its own block so that this capture ends before the next one starts.
        LogCapture log;
        EXPECT_EQ(table.GetByIdAndLevel(TowerId::TowerFire, 3), nullptr);
        EXPECT_TRUE(log.Errors().empty());  // the tower has rows: a missing level is a plain miss
    }
    LogCapture log;
    // Here the tower has no row at all, which is logged as an error on top of the null result.
    EXPECT_EQ(table.GetByIdAndLevel(TowerId::TowerMortar, 1), nullptr);
    EXPECT_EQ(log.Errors(), Strings{"ConfigTowerLevel: no rows for tower TowerMortar"});
}

TEST(ConfigSurvivor, LookupsAndRarityListIsACopy) {
    ConfigSurvivor table;
    table.LoadFromString(TableText({"Man|Common|1.5|2|Bullet|1|P1|The man", "Woman|Rare|1|1|Cyclone|2|P2|W",
                                    "Doctor|Common|0.5|1|IceBall|1|P3|D"}));
    const ConfigSurvivorRecord* woman = table.GetById(SurvivorId::Woman);
    ASSERT_NE(woman, nullptr);
    EXPECT_EQ(woman->Rarity, SurvivorRarity::Rare);
    EXPECT_FLOAT_EQ(woman->DamageFactor, 1.f);
    EXPECT_EQ(woman->ProjectileId, ProjectileId::Cyclone);
    EXPECT_EQ(woman->ProjectileNumber, 2);
    EXPECT_EQ(woman->PassiveId, "P2");
    EXPECT_EQ(woman->Description, "W");
    EXPECT_EQ(table.GetById(SurvivorId::Veteran), nullptr);

    auto commons = table.GetByRarity(SurvivorRarity::Common);
    ASSERT_EQ(commons.size(), 2u);
    EXPECT_EQ(commons[0]->Id, SurvivorId::Man);
    EXPECT_EQ(commons[1]->Id, SurvivorId::Doctor);
    // Emptying the list the caller holds must leave the table's own rows as they were.
    commons.clear();
    EXPECT_EQ(table.GetByRarity(SurvivorRarity::Common).size(), 2u);
    // A rarity without survivors gives an empty list, so callers can loop over it without a null
    // check.
    EXPECT_TRUE(table.GetByRarity(SurvivorRarity::Epic).empty());
}

TEST(ConfigSurvivorPassive, StringKeyDuplicateKeepsFirst) {
    ConfigSurvivorPassive table;
    // The duplicate is reported during loading, so the capture has to exist before the table is
    // loaded.
    LogCapture log;
    table.LoadFromString(TableText({"P1|0.1|0.2|0.3", "P1|9|9|9", "P2|0|0|0.5"}));
    EXPECT_TRUE(log.HasErrorStartingWith("Trung id: "));
    const ConfigSurvivorPassiveRecord* p1 = table.GetById("P1");
    ASSERT_NE(p1, nullptr);
    // These are the values of the first P1 row; the later one with 9 in each cell is dropped, not
    // merged or written over it.
    EXPECT_FLOAT_EQ(p1->FoodConsume, 0.1f);
    EXPECT_FLOAT_EQ(p1->HpAfterBattle, 0.2f);
    EXPECT_FLOAT_EQ(p1->EXPBonus, 0.3f);
    // String keys are matched with case, so "p1" finds nothing.
    EXPECT_EQ(table.GetById("p1"), nullptr);
}
