// The menu badges against real player stores: enhance, equipment tab, talent and milestone marks.
#include <string>

#include "game/Notification/NotiEquipment.h"
#include "game/Notification/NotiMenuEquipment.h"
#include "game/Notification/NotiMilestoneReward.h"
#include "game/Notification/NotiTalent.h"
#include "game/PlayerData/PlayerDataFixture.h"

using namespace Vantor;

namespace playerdatatest {
namespace {

class BadgesTest : public PlayerDataTest {
  protected:
    // A badge on its own object with an icon that starts shown.
    template <class T>
    T* MakeBadge() {
        auto* badge = engine::GameObject::Create("Badge")->AddComponent<T>();
        icon_ = engine::GameObject::Create("Icon");
        badge->_objIcon = icon_;
        return badge;
    }
    // One check period of the default 1 s, with a frame to spare.
    void Period() { Frames(62); }
    bool Shown() const { return icon_->activeSelf(); }
    std::string Item(int32_t level) {
        return manager_->EquipInven->AddItem("helmet_1", EquipmentRarity::Common, level, false).Uid;
    }

    engine::GameObject* icon_ = nullptr;
};

TEST_F(BadgesTest, EnhanceBadge) {
    // Level rows 1..3; reaching level 2 costs 5 material.
    struct Case {
        const char* name;
        int32_t level;  // 0: an uid that names no item
        double material;
        bool shown;
    };
    const Case cases[] = {
        {"next cost covered", 1, 5, true},
        {"one short", 1, 4, false},
        {"max level, rich", 3, 1e9, false},
        {"missing item", 0, 1e9, false},
    };
    SetupPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager_->EnhanceMat->Subtract(manager_->EnhanceMat->Value(), "Test");
        manager_->EnhanceMat->Add(c.material, "Test");
        auto* badge = MakeBadge<NotiEquipment>();
        badge->Setup(c.level == 0 ? std::string("no-such-uid") : Item(c.level));
        if (c.shown) icon_->SetActive(false);
        Frames(30);
        EXPECT_EQ(Shown(), !c.shown);  // nothing decided before the period ends
        Period();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(BadgesTest, EnhanceBadgeFollowsBalanceAndUid) {
    SetupPlayer();
    auto* badge = MakeBadge<NotiEquipment>();
    Frames(1);
    EXPECT_FALSE(Shown());  // no uid: hidden at once
    icon_->SetActive(true);
    Period();
    EXPECT_FALSE(Shown());  // and every frame, without waiting for a period

    badge->Setup(Item(1));
    Period();
    EXPECT_FALSE(Shown());
    manager_->EnhanceMat->Add(5, "Test");
    Period();
    EXPECT_TRUE(Shown());  // the balance reaching the cost shows within one period
    manager_->EnhanceMat->Subtract(1, "Test");
    Period();
    EXPECT_FALSE(Shown());
}

TEST_F(BadgesTest, MenuEquipmentBadgeLooksAtWornItemsOnly) {
    SetupPlayer();
    manager_->EnhanceMat->Add(5, "Test");
    MakeBadge<NotiMenuEquipment>();
    const std::string loose = Item(1);  // owned, enhanceable, not worn
    Period();
    EXPECT_FALSE(Shown());

    const std::string top = manager_->EquipInven->AddItem("armor_1", EquipmentRarity::Common, 3, false).Uid;
    manager_->Equipment->Equip(EquipmentType::Armor, top);
    Period();
    EXPECT_FALSE(Shown());  // the worn item is at the top level

    manager_->Equipment->Equip(EquipmentType::Helmet, loose);
    Period();
    EXPECT_TRUE(Shown());
    manager_->Equipment->Remove(loose);
    Period();
    EXPECT_FALSE(Shown());
}

TEST_F(BadgesTest, TalentBadgeEvaluatesOnGoldChanges) {
    SetupPlayer();
    MakeBadge<NotiTalent>();
    Period();
    EXPECT_TRUE(Shown());  // balance 0 equals the start value: the authored state stays

    manager_->Gold->Add(100, "Test");  // the level-2 rows cost 100
    icon_->SetActive(false);
    Period();
    EXPECT_TRUE(Shown());

    icon_->SetActive(false);
    Period();
    EXPECT_FALSE(Shown());  // balance unchanged: not evaluated again

    // Buying a talent spends the gold: evaluated again at the next period.
    ASSERT_TRUE(manager_->Gold->Subtract(100, "Test"));
    manager_->Talent->LevelUp(TalentType::Hp);
    icon_->SetActive(true);
    Period();
    EXPECT_FALSE(Shown());
}

TEST_F(BadgesTest, MilestoneBadge) {
    SetupPlayer();
    PlayerMilestoneReward& m = *manager_->MilestoneReward;
    MakeBadge<NotiMilestoneReward>();
    Period();
    EXPECT_FALSE(Shown());  // no progress yet

    m.Update(1, 2);
    Period();
    EXPECT_TRUE(Shown());  // 1_2 is reached and unclaimed

    auto* model = m.GetLocalModel();
    model->ClaimedChapter = 1;
    model->ClaimedDay = 2;
    Period();
    EXPECT_FALSE(Shown());  // the next one, 1_5, is not reached

    m.Update(2, 3);
    Period();
    EXPECT_TRUE(Shown());

    // The last milestone claimed: the current one stays the claimed one, and the badge hides.
    model->ClaimedChapter = 2;
    model->ClaimedDay = 3;
    Period();
    EXPECT_FALSE(Shown());
}

TEST_F(BadgesTest, BadgesWaitForTheStores) {
    // Before the stores are set up no badge reads them or changes its mark.
    MakeBadge<NotiMilestoneReward>();
    engine::GameObject* milestoneIcon = icon_;
    auto* equip = MakeBadge<NotiEquipment>();
    equip->Setup("some-uid");
    MakeBadge<NotiMenuEquipment>();
    engine::GameObject* menuIcon = icon_;
    Period();
    EXPECT_TRUE(milestoneIcon->activeSelf());
    EXPECT_TRUE(menuIcon->activeSelf());
}

}  // namespace
}  // namespace playerdatatest
