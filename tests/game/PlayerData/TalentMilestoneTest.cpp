// PlayerTalent, PlayerMilestoneReward, PlayerProfile and PlayerTutorial.
#include <limits>

#include "PlayerDataFixture.h"
#include "game/Config/ConfigMilestoneReward.h"

using namespace Vantor;

namespace playerdatatest {
namespace {

TEST_F(PlayerDataTest, TalentLevels) {
    SetupPlayer();
    PlayerTalent& t = *manager_->Talent;
    t.LevelUp(TalentType::Hp);
    EXPECT_EQ(t.GetLevel(TalentType::Hp), 2);
    EXPECT_EQ(t.GetTotalLevelPoint(), 2);
    EXPECT_EQ(t.GetLevel(TalentType::Atk), 1);

    auto& levels = t.GetLocalModel()->DctLevels;
    levels[TalentType::Atk] = 0;
    levels[TalentType::Food] = 1;
    EXPECT_EQ(t.GetLevel(TalentType::Atk), 1);  // stored 0 and 1 read as 1
    EXPECT_EQ(t.GetLevel(TalentType::Food), 1);
    EXPECT_EQ(t.GetTotalLevelPoint(), 3);  // but count as stored

    // Hp_3 needs rank 3; the total of 3 gives rank 1: refused, nothing saved.
    const int32_t version = t.GetLocalModel()->Version;
    t.LevelUp(TalentType::Hp);
    EXPECT_EQ(t.GetLevel(TalentType::Hp), 2);
    EXPECT_EQ(t.GetLocalModel()->Version, version);
    // Food_3 does not exist: the talent is at its top.
    levels[TalentType::Food] = 2;
    t.LevelUp(TalentType::Food);
    EXPECT_EQ(t.GetLevel(TalentType::Food), 2);

    // Sums of hostile stored levels stay in range.
    levels[TalentType::Hp] = std::numeric_limits<int32_t>::max();
    levels[TalentType::Atk] = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(t.GetTotalLevelPoint(), std::numeric_limits<int32_t>::max());
    t.LevelUp(TalentType::Hp);
    EXPECT_EQ(t.GetLevel(TalentType::Hp), std::numeric_limits<int32_t>::max());
}

TEST_F(PlayerDataTest, CanUpgradeNeedsRankAndGold) {
    SetupPlayer();
    PlayerTalent& t = *manager_->Talent;
    EXPECT_FALSE(t.CanUpgrade());  // no gold
    manager_->Gold->Add(99, "Test");
    EXPECT_FALSE(t.CanUpgrade());  // the level-2 rows cost 100
    manager_->Gold->Add(1, "Test");
    EXPECT_TRUE(t.CanUpgrade());
    // Every next row needs rank 3 or is missing; the total of 6 gives rank 2.
    auto& levels = t.GetLocalModel()->DctLevels;
    levels[TalentType::Hp] = 2;
    levels[TalentType::Atk] = 2;
    levels[TalentType::Food] = 2;
    manager_->Gold->Add(100000, "Test");
    EXPECT_FALSE(t.CanUpgrade());
}

TEST_F(PlayerDataTest, ProgressOnlyMovesForward) {
    SetupPlayer();
    PlayerMilestoneReward& m = *manager_->MilestoneReward;
    m.Update(2, 5);
    const int32_t version = m.GetLocalModel()->Version;
    m.Update(2, 3);
    m.Update(1, 9);
    EXPECT_EQ(m.GetAdventureDayOfChapter(2), 5);
    EXPECT_EQ(m.GetLocalModel()->Version, version);
    m.Update(2, 5);  // an equal point is saved again
    EXPECT_EQ(m.GetLocalModel()->Version, version + 1);
    m.Update(3, 1);
    EXPECT_EQ(m.GetAdventureDayOfChapter(3), 1);
    EXPECT_EQ(m.GetAdventureDayOfChapter(4), 0);
}

TEST_F(PlayerDataTest, AdventureChapter) {
    struct Case {
        int32_t chapter, day, expected;
    };
    const Case cases[] = {
        {0, 0, 1},  // no progress
        {1, 4, 1},  // chapter 1 not finished
        {1, 5, 2},  // finished, chapter 2 exists
        {2, 3, 2},  // the last chapter finished is played again
        {2, 9, 2},
    };
    SetupPlayer();
    for (const Case& c : cases) {
        auto& model = *manager_->MilestoneReward->GetLocalModel();
        model.Chapter = c.chapter;
        model.Day = c.day;
        EXPECT_EQ(manager_->MilestoneReward->GetAdventureChapter(), c.expected) << c.chapter << "_" << c.day;
    }
}

TEST_F(PlayerDataTest, MilestoneClaims) {
    SetupPlayer();
    PlayerMilestoneReward& m = *manager_->MilestoneReward;
    std::vector<std::vector<VantorItemInfo>> shown;
    PlayerMilestoneReward::ShowRewardPopup = [&](const std::vector<VantorItemInfo>& items) {
        shown.push_back(items);
    };
    ASSERT_NE(m.GetCurMilestoneReward(), nullptr);
    EXPECT_EQ(m.GetCurMilestoneReward()->Id, "1_2");

    m.Claim(1, 2);  // beyond the progress
    EXPECT_EQ(manager_->Gold->Value(), 0);
    EXPECT_TRUE(shown.empty());

    m.Update(1, 5);
    EXPECT_TRUE(m.IsCanClaim(1, 2));
    EXPECT_FALSE(m.IsCanClaim(1, 6));
    // The claim is recorded and saved before anything is granted.
    bool claimedBeforeGrant = false;
    manager_->Gold->OnChangeValue.Subscribe([&](double, double) { claimedBeforeGrant = m.IsClaimed(1, 2); });
    const int32_t version = m.GetLocalModel()->Version;
    m.Claim(1, 2);
    EXPECT_TRUE(claimedBeforeGrant);
    EXPECT_EQ(m.GetLocalModel()->Version, version + 1);
    EXPECT_EQ(manager_->Gold->Value(), 100);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].size(), 1u);
    EXPECT_EQ(shown[0][0].Type, ItemType::Gold);
    EXPECT_EQ(m.GetCurMilestoneReward()->Id, "1_5");

    m.Claim(1, 2);  // claimed already
    m.Claim(1, 1);  // behind the last claim
    m.Claim(1, 4);  // no milestone row
    EXPECT_EQ(manager_->Gold->Value(), 100);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(m.ClaimedDay(), 2);

    const int32_t inven = manager_->EquipInven->GetLocalModel()->Version;
    m.Claim(1, 5);
    EXPECT_EQ(manager_->Gem->Value(), 5);
    EXPECT_EQ(manager_->EquipInven->Items().size(), 1u);
    EXPECT_EQ(manager_->EquipInven->GetLocalModel()->Version, inven + 1);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].size(), 2u);

    m.Update(2, 3);
    m.Claim(2, 3);
    EXPECT_TRUE(m.IsClaimed(1, 9));                   // every earlier milestone counts as claimed
    EXPECT_EQ(m.GetCurMilestoneReward()->Id, "2_3");  // the last one stays
    PlayerMilestoneReward::ShowRewardPopup = nullptr;

    SetupPlayer();
    EXPECT_EQ(manager_->MilestoneReward->ClaimedChapter(), 2);
    EXPECT_EQ(manager_->MilestoneReward->ClaimedDay(), 3);
}

TEST_F(PlayerDataTest, ProfileAndTutorialFlagsPersist) {
    SetupPlayer();
    manager_->Profile->SetFirstTimeLogin(false);
    manager_->Tutorial->SetEquipmentComplete(true);
    SetupPlayer();
    EXPECT_FALSE(manager_->Profile->FirstTimeLogin());
    EXPECT_TRUE(manager_->Tutorial->IsCompelteEquipment());
    EXPECT_EQ(*Stored("Profile"), R"({"Version":1,"FirstTimeLogin":false})");
    EXPECT_EQ(*Stored("Tutorial"), R"({"Version":1,"Equipment":true})");
}

}  // namespace
}  // namespace playerdatatest
