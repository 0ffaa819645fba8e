// StatsManager: levels from experience, hit-point and food limits, recruits and their passives, the
// cost factors, skill-buff pools and the saved form.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// Runs the stat sheet without a battle: a headless engine, a ConfigManager with small tables
// written inline, and sheets whose last constructor argument, nullptr, leaves the battle out. The
// expected numbers in the tests come from these tables, so changing a row changes the tests that
// use it.
class StatsManagerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // Each asset is a table name and tab-separated text with a header row. The level rows give
        // the total experience a level needs: 10 for level 2, 30 for level 3, 60 for level 4.
        config->_lstAssets = {
            {"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n2\t10\t\n3\t30\t\n4\t60\t\n"},
            {"ConfigSurvivor",
             "Id\tRarity\tDamageFactor\tAttackSpeed\tProjectileId\tProjectileNumber\tPassiveId\tDescription\n"
             "Man\tCommon\t0.6\t1\tBullet\t1\tPassiveMan\t\n"
             "Woman\tCommon\t0.6\t1\tBullet\t1\tPassiveWoman\t\n"
             "Doctor\tRare\t0.6\t1\tBullet\t1\tPassiveDoctor\t\n"},
            {"ConfigSurvivorPassive",
             "Id\tFoodConsume\tHpAfterBattle\tEXPBonus\n"
             "PassiveMan\t0.25\t0\t0\nPassiveWoman\t0\t0.1\t0.5\nPassiveDoctor\t0\t0.05\t0\n"},
            {"ConfigEventSkillBuff",
             "Id\tName\tRarity\tType\tDescription\tRequiredSkillBuff\tRequiredChapter\tRequiredSurvivor\n"
             "GunDmgBonus\tHollow Points\tCommon\tHeroSkillBuff\t\tNone\t1\t0\n"
             "AllSurvivorDmgBonus\tDrill\tLegendary\tBuff\t\tNone\t1\t1\n"
             "SkillTB\tGrenades\tLegendary\tSkill\t\tNone\t2\t0\n"
             "GunExplosion\tMatch Grade\tCommon\tHeroSkillBuff\t\tGunDmgBonus\t1\t0\n"},
            {"ConfigHeroSkillBuff",
             "Id\tSkillId\tStackable\tProjectileDmgBonus\tProjectileDuration\tExplosionAdd\tExplosionDmgBonus"
             "\t"
             "ExplosionRangeBonus\tProjectileCountBonus\tPenetration\tExplosionBuffAdd\tProjectileBuffAdd\t"
             "KnockbackBonus\tProjectileChildId\tProjectileChildAdd\tProjectileChildDmgBonus\tDmgBuffId\t"
             "DmgBuffBonus\tDmgBuffDurAdd\n"
             "GunDmgBonus\tSkillGun\t2\t0.1\t0\tNone\t0\t0\t0\t0\tNone\tNone\t0\tNone\t0\t0\tNone\t0\t0\n"
             "GunExplosion\tSkillGun\t0\t0.1\t0\tNone\t0\t0\t0\t0\tNone\tNone\t0\tNone\t0\t0\tNone\t0\t0\n"},
            {"ConfigBuffStat",
             "Id\tTarget\tStackable\tDuration\tDmgBonus\tPhysDmgBonus\tFireDmgBonus\tIceDmgBonus\t"
             "LightningDmgBonus\tSpeedBonus\tEffectId\n"
             "AllSurvivorDmgBonus\tSurvivor\t1\t0\t0.15\t0\t0\t0\t0\t0\tNone\n"},
        };
        // Has to follow the assignment, since the tables are read from the asset list. The log is
        // cleared afterwards so that a test starts with an empty one.
        ConfigManager::Init();
        log_.clear();
    }

    // Takes the current hit points before the maximum, while the constructor wants the maximum
    // first. Keep the swap in mind when adding arguments.
    static std::shared_ptr<StatsManager> Sheet(float hp = 100, float maxHp = 100, int32_t food = 3) {
        return std::make_shared<StatsManager>(10.f, maxHp, hp, food, 0, nullptr);
    }
};

TEST_F(StatsManagerTest, ANewSheetHasTheDefaultsAndTheLevelOfItsExperience) {
    auto fresh = Sheet();
    EXPECT_EQ(fresh->Level(), 1);
    EXPECT_EQ(fresh->SurvivorLimit(), 5);
    EXPECT_EQ(fresh->MainTowerLevel(), 0);
    EXPECT_EQ(fresh->GetDictTower().size(), 4u);
    EXPECT_EQ(fresh->GetTowerLevel(3), 0);
    // An index that is not among the four towers reads as level 0 instead of failing.
    EXPECT_EQ(fresh->GetTowerLevel(9), 0);
    EXPECT_EQ(fresh->GetSkillCount(), 999);
    // 35 experience lies between the 30 of level 3 and the 60 of level 4, so the sheet starts at
    // level 3 without any AddEXP.
    StatsManager veteran(10.f, 100.f, 100.f, 0, 35, nullptr);
    EXPECT_EQ(veteran.Level(), 3);
}

TEST_F(StatsManagerTest, HitPointChangesKeepTheirLimitsAndReportOnce) {
    struct Case {
        const char* name;
        float hp, maxHp;
        // A pointer to member, so that one loop can run the different methods, which share the
        // form bool(float).
        bool (StatsManager::*change)(float);
        float arg;
        float hpAfter, maxAfter;
    };
    // A change that hits a limit still counts as done: it returns true and reports once, with the
    // limited value. Rates of the current value multiply it, 80 * 1.5 = 120 cut to 100, while the
    // RateMaxHp pair works on the maximum, 90 - 0.25 * 100 = 65.
    const Case cases[] = {
        {"rate -0.5 of 80", 80, 100, &StatsManager::IncreaseCurrentHpRate, -0.5f, 40, 100},
        {"rate past the maximum", 80, 100, &StatsManager::IncreaseCurrentHpRate, 0.5f, 100, 100},
        {"max +10% lifts the current", 50, 100, &StatsManager::IncreaseMaxHpRate, 0.1f, 55, 110},
        {"max -20% lowers the current to it", 90, 100, &StatsManager::IncreaseMaxHpRate, -0.2f, 80, 80},
        {"a loss past zero", 80, 100, &StatsManager::AddCurrentHp, -500, 0, 100},
        {"a gain past the maximum", 80, 100, &StatsManager::AddCurrentHp, 50, 100, 100},
        {"subtract past zero", 10, 100, &StatsManager::SubtractCurrentHp, 50, 0, 100},
        {"a share of the maximum", 90, 100, &StatsManager::SubtractCurrentHpByRateMaxHp, 0.25f, 65, 100},
        {"a restored share", 50, 200, &StatsManager::AddCurrentHpByRateMaxHp, 0.1f, 70, 200},
        {"set above the maximum", 10, 100, &StatsManager::SetCurrentHp, 150, 100, 100},
    };
    for (const Case& c : cases) {
        auto sheet = Sheet(c.hp, c.maxHp);
        // Subscribed after the sheet is built, so the list holds just the reports of the change
        // itself.
        std::vector<std::pair<float, float>> reports;
        sheet->OnHpChange.Subscribe([&](float hp, float max) { reports.emplace_back(hp, max); });
        EXPECT_TRUE(((*sheet).*c.change)(c.arg)) << c.name;
        EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), c.hpAfter) << c.name;
        EXPECT_FLOAT_EQ(sheet->GetMaxHP(), c.maxAfter) << c.name;
        // Stops the test on a wrong count, because the next lines read the first entry.
        ASSERT_EQ(reports.size(), 1u) << c.name;
        EXPECT_FLOAT_EQ(reports[0].first, c.hpAfter) << c.name;
        EXPECT_FLOAT_EQ(reports[0].second, c.maxAfter) << c.name;
    }
}

TEST_F(StatsManagerTest, RefusedChangesChangeNothingAndReportNothing) {
    auto sheet = Sheet(80, 100, 3);
    int reports = 0;
    sheet->OnHpChange.Subscribe([&](float, float) { ++reports; });
    sheet->OnFoodChange.Subscribe([&](float) { ++reports; });
    // Food may not go below zero: 3 - 5 and 3 - 4 are refused whole, not cut to what is there. For
    // hit points, a negative value to set is refused too, while a loss past zero through
    // AddCurrentHp is cut to 0.
    EXPECT_FALSE(sheet->AddFood(-5));
    EXPECT_FALSE(sheet->SubtractFood(4));
    EXPECT_FALSE(sheet->SetCurrentHp(-1));
    EXPECT_EQ(sheet->Food(), 3);
    EXPECT_FLOAT_EQ(sheet->GetCurrentHP(), 80);
    // Checked before the accepted changes below, which are free to report.
    EXPECT_EQ(reports, 0);
    // Spending exactly what is there is allowed and leaves 0, from which the next gain gives 1000.
    EXPECT_TRUE(sheet->AddFood(-3));
    EXPECT_TRUE(sheet->AddFood(1000));
    EXPECT_EQ(sheet->Food(), 1000);
}

TEST_F(StatsManagerTest, RecruitsAreRefusedAtTheLimitOrTwiceAndAddTheirPassives) {
    auto sheet = Sheet();
    sheet->SetSurvivorLimit(2);
    EXPECT_TRUE(sheet->RecruitASurvivor(SurvivorId::Man));
    // The second Man is refused while a place is still free, and he takes none, so Woman still
    // fits within the limit of 2.
    EXPECT_FALSE(sheet->RecruitASurvivor(SurvivorId::Man));
    EXPECT_TRUE(sheet->RecruitASurvivor(SurvivorId::Woman));
    EXPECT_TRUE(sheet->IsSurvivorReachLimit());
    EXPECT_FALSE(sheet->RecruitASurvivor(SurvivorId::Doctor));
    EXPECT_EQ(sheet->LstSurvivor(), (std::vector<SurvivorId>{SurvivorId::Man, SurvivorId::Woman}));
    // Food factor 1 - 0.25, experience factor 1 + 0.5.
    EventStatRewardModel food{EventStatsReward::Food, "-10"};
    // Halves go to the even neighbour, for negative amounts too. Rounding them away from zero
    // would give 11 instead of 10 in the experience case below.
    EXPECT_EQ(sheet->RecalculateStat(food).NumStr, "-8");  // -7.5 to the even -8
    EventStatRewardModel exp{EventStatsReward::EXP, "7"};
    EXPECT_EQ(sheet->RecalculateStat(exp).NumStr, "10");  // 10.5 to the even 10
    EventStatRewardModel gold{EventStatsReward::Gold, "7"};
    // Gold has no factor here, so the amount passes through unchanged.
    EXPECT_EQ(sheet->RecalculateStat(gold).NumStr, "7");
    sheet->AddSurvivorLimit(1);
    EXPECT_FALSE(sheet->IsSurvivorReachLimit());
}

TEST_F(StatsManagerTest, PoolsFollowRarityChapterRequirementsAndStackLimits) {
    auto sheet = Sheet();
    using V = std::vector<EventBuffId>;
    // Rarity None means no filter by rarity. In chapter 1 the other three rows drop out: the drill
    // needs one recruit, the grenades chapter 2, and GunExplosion needs GunDmgBonus first.
    EXPECT_EQ(sheet->GetPoolEventSkillBuffAvailable(EventBuffRarity::None, 1), V{EventBuffId::GunDmgBonus});
    // The list keeps the order of the table rows. The extra parentheses are needed because a macro
    // would split the braces at their comma.
    EXPECT_EQ(sheet->GetPoolEventSkillBuffAvailable(EventBuffRarity::None, 2),
              (V{EventBuffId::GunDmgBonus, EventBuffId::SkillTB}));
    EXPECT_EQ(sheet->GetPoolEventSkillBuffAvailable(EventBuffRarity::Legendary, 2), V{EventBuffId::SkillTB});

    sheet->AddEventSkillBuff(EventBuffId::GunDmgBonus);
    EXPECT_EQ(sheet->GetNumEventSkillBuffReceived(EventBuffId::GunDmgBonus), 1);
    EXPECT_EQ(sheet->GetListHeroSkillBuff(), std::vector<HeroSkillBuffId>{HeroSkillBuffId::GunDmgBonus});
    // Its follow-up needs it received once; it stacks twice.
    EXPECT_EQ(sheet->GetPoolEventSkillBuffAvailable(EventBuffRarity::Common, 1),
              (V{EventBuffId::GunDmgBonus, EventBuffId::GunExplosion}));
    sheet->AddEventSkillBuff(EventBuffId::GunDmgBonus);
    // The second receipt reaches the limit of 2 and takes GunDmgBonus out, while the follow-up
    // that depends on it remains.
    EXPECT_EQ(sheet->GetPoolEventSkillBuffAvailable(EventBuffRarity::Common, 1),
              V{EventBuffId::GunExplosion});

    // A skill until received once; a buff from one recruit on, up to its stack limit.
    sheet->AddEventSkillBuff(EventBuffId::SkillTB);
    EXPECT_EQ(sheet->LstSkillId(), std::vector<HeroSkillId>{HeroSkillId::SkillTB});
    sheet->RecruitASurvivor(SurvivorId::Man);
    // The grenades left when they were received, and the drill came in with the first recruit. Its
    // Stackable of 1 then empties the legendary pool after one receipt.
    EXPECT_EQ(sheet->GetPoolEventSkillBuffAvailable(EventBuffRarity::Legendary, 2),
              V{EventBuffId::AllSurvivorDmgBonus});
    sheet->AddEventSkillBuff(EventBuffId::AllSurvivorDmgBonus);
    EXPECT_EQ(sheet->GetListBuff(), std::vector<BuffId>{BuffId::AllSurvivorDmgBonus});
    EXPECT_TRUE(sheet->GetPoolEventSkillBuffAvailable(EventBuffRarity::Legendary, 2).empty());
    // None ids change nothing.
    sheet->AddEventSkillBuff(EventBuffId::None);
    sheet->UnlockSkill(HeroSkillId::None);
    sheet->AddBuff(BuffId::None);
    EXPECT_EQ(sheet->GetListBuff().size(), 1u);
    EXPECT_EQ(sheet->LstSkillId().size(), 1u);
}

TEST_F(StatsManagerTest, ExperienceNeverLowersTheLevel) {
    auto sheet = Sheet();
    std::vector<int32_t> reported;
    sheet->OnExpChange.Subscribe([&](int32_t e) { reported.push_back(e); });
    sheet->AddEXP(5);
    sheet->AddEXP(-5);
    EXPECT_EQ(sheet->Level(), 1);
    // The event carries the new total, not the amount added: 5, then 5 - 5 = 0. Both totals lie
    // below the 10 that level 2 needs.
    EXPECT_EQ(reported, (std::vector<int32_t>{5, 0}));
}

TEST_F(StatsManagerTest, TheSavedFormRebuildsTheSheetWithItsMainTowerLevel) {
    auto sheet = Sheet(70, 120, 9);
    sheet->RecruitASurvivor(SurvivorId::Woman);
    sheet->UnlockTower(2, 3);
    sheet->UnlockTower(1, 0);  // level 0 changes nothing
    sheet->SetMainTowerLevel(2);
    sheet->AddEventSkillBuff(EventBuffId::GunDmgBonus);
    // Taken after the changes above and before the next food gain, which brings the sheet to 109
    // but leaves the model at 9.
    const auto model = sheet->GetSaveModel();
    sheet->AddFood(100);  // a snapshot: later changes stay out of it
    EXPECT_EQ(model->Food, 9);

    StatsManager resumed(*model, nullptr);
    EXPECT_EQ(resumed.Food(), 9);
    EXPECT_FLOAT_EQ(resumed.GetCurrentHP(), 70);
    EXPECT_FLOAT_EQ(resumed.GetMaxHP(), 120);
    EXPECT_EQ(resumed.LstSurvivor(), std::vector<SurvivorId>{SurvivorId::Woman});
    EXPECT_EQ(resumed.GetTowerLevel(2), 3);
    EXPECT_EQ(resumed.GetTowerLevel(1), 0);
    EXPECT_EQ(resumed.MainTowerLevel(), 2);
    EXPECT_EQ(resumed.GetNumEventSkillBuffReceived(EventBuffId::GunDmgBonus), 1);
    EventStatRewardModel exp{EventStatsReward::EXP, "10"};
    // The passives are not lost in the saved form: Woman's bonus gives 10 * (1 + 0.5) = 15 on the
    // rebuilt sheet.
    EXPECT_EQ(resumed.RecalculateStat(exp).NumStr, "15");
    // The level is the model's own.
    model->Level = 7;
    // The sheet has no experience, which would mean level 1, yet it takes the 7. The level is not
    // worked out again from the experience when a saved form is loaded.
    EXPECT_EQ(StatsManager(*model, nullptr).Level(), 7);
}

}  // namespace
