// The menu's layout on the real scene for a returning player: the currency pills keep their icons
// inside, the milestone badge stays off its caption, popups fit between the currency row and the tab
// bar, locked perk rows are shaded in their own rounded shape, the merge result slot and claimed
// milestones look unlike their neighbours; and the back button closes the popup on top of the tab.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/Model/ProfileModel.h"
#include "game/PlayerData/Model/TutorialModel.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/GameScene.h"

namespace {

using engine::GameObject;
using namespace Vantor;

// A rectangle in canvas units of the 1080 x 1920 screen, measured from its top-left corner.
struct Box {
    float left, top, right, bottom;
    bool Inside(const Box& o) const {
        constexpr float e = 0.5f;
        return left >= o.left - e && right <= o.right + e && top >= o.top - e && bottom <= o.bottom + e;
    }
    bool Overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

class MenuLayoutTest : public testsupport::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        input_ = &engine::Input::UseManualSource();
        // A returning player whose tutorial is done: the menu opens without the first launch's trip.
        ProfileModel profile;
        profile.FirstTimeLogin = false;
        Tarnel::LocalPlayerData::UpdatePlayerData("Profile", profile, nullptr);
        TutorialModel tutorial;
        tutorial.Equipment = true;
        Tarnel::LocalPlayerData::UpdatePlayerData("Tutorial", tutorial, nullptr);
        engine::SaveStore::FlushNow();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("scene_main"));
        ASSERT_TRUE(RunUntilReal([] {
            return PlayerDataManager::GetReady() && Orvik::UIManager::GetVisiblePopup("Adventure") &&
                   !engine::SceneTransition::IsRunning();
        }));
        // The currency row shows once the start-up has finished.
        ASSERT_TRUE(RunUntilReal([] { return Find("ObjCurrencyContainer") != nullptr; }));
        canvas_ = Find("Canvas");
        ASSERT_NE(canvas_, nullptr);
    }

    // Where `go` is on the screen, in canvas units.
    Box ScreenBox(GameObject* go) const {
        const auto s = engine::RectTransform::Of(canvas_->transform())->GetWorldCorners();
        const auto c = engine::RectTransform::Of(go->transform())->GetWorldCorners();
        const float sx = 1080 / (s[2].x - s[0].x), sy = 1920 / (s[2].y - s[0].y);
        return {(c[0].x - s[0].x) * sx, (s[2].y - c[2].y) * sy, (c[2].x - s[0].x) * sx,
                (s[2].y - c[0].y) * sy};
    }
    GameObject* Open(const std::string& name, std::any param = {}) {
        Orvik::UIManager::ShowPopup(name, std::move(param));
        RunUntilReal([&] {
            auto* p = Orvik::UIManager::GetVisiblePopup(name);
            return p && p->VisibilityState == Orvik::VisibilityState::Shown;
        });
        auto* p = Orvik::UIManager::GetVisiblePopup(name);
        return p ? p->gameObject() : nullptr;
    }
    static std::string SpriteOf(GameObject* go) {
        auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
        return img && img->sprite() ? img->sprite()->name() : "";
    }

    engine::ManualInputSource* input_ = nullptr;
    GameObject* canvas_ = nullptr;
};

TEST_F(MenuLayoutTest, CurrencyIconsStayInsideTheirPillsAndTheScreen) {
    const Box screen{0, 0, 1080, 1920};
    GameObject* row = Find("ObjCurrencyContainer");
    for (const char* bar : {"CurrencyGold", "CurrencyGem", "CurrencyEnhanceMat", "Energy"}) {
        SCOPED_TRACE(bar);
        GameObject* pill = Find("Pill", Find(bar, row));
        ASSERT_NE(pill, nullptr);
        GameObject* icon = Find("Icon", pill);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(ScreenBox(icon).Inside(ScreenBox(pill)));
        EXPECT_TRUE(ScreenBox(pill).Inside(screen));
    }
}

TEST_F(MenuLayoutTest, TheMilestoneBadgeStaysOffItsCaption) {
    GameObject* button = Find("BtnMilestoneReward");
    ASSERT_NE(button, nullptr);
    GameObject* badge = Find("Badge", button);
    GameObject* caption = Find("Caption", button);
    ASSERT_TRUE(badge && caption);
    EXPECT_FALSE(ScreenBox(badge).Overlaps(ScreenBox(caption)));
}

TEST_F(MenuLayoutTest, PopupsFitBetweenTheCurrencyRowAndTheTabBar) {
    const Box free{0, 170, 1080, 1920 - 220};
    const auto& rows = ConfigManager::Equipment()->Records();
    ASSERT_FALSE(rows.empty());
    UIEquipmentItemInfoPopup::Param info;
    info.Info =
        PlayerDataManager::GetReady()->EquipInven->AddItem(rows[0].Id, EquipmentRarity::Common, 1, false);
    struct Case {
        const char* popup;
        std::any param;
    };
    const Case cases[] = {{"EquipmentItemInfo", info}, {"EquipmentMerge", {}}, {"MilestoneReward", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        GameObject* popup = Open(c.popup, c.param);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(ScreenBox(Find("Container", popup)).Inside(free));
        Orvik::UIManager::GetVisiblePopup(c.popup)->Hide(true);
    }
}

TEST_F(MenuLayoutTest, LockedPerkResultSlotAndClaimedMilestoneHaveTheirOwnLook) {
    const auto& rows = ConfigManager::Equipment()->Records();
    UIEquipmentItemInfoPopup::Param info;
    info.Info =
        PlayerDataManager::GetReady()->EquipInven->AddItem(rows[0].Id, EquipmentRarity::Common, 1, false);
    GameObject* itemInfo = Open("EquipmentItemInfo", info);
    ASSERT_NE(itemInfo, nullptr);
    // A common item has every perk row locked; the shade is the row's rounded panel, not a square.
    GameObject* lock = Find("Lock", itemInfo);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(SpriteOf(lock), SpriteOf(Find("Perk", itemInfo)));
    EXPECT_NE(SpriteOf(lock), "");
    Orvik::UIManager::GetVisiblePopup("EquipmentItemInfo")->Hide(true);

    GameObject* merge = Open("EquipmentMerge");
    ASSERT_NE(merge, nullptr);
    EXPECT_NE(SpriteOf(Find("SlotResult", merge)), SpriteOf(Find("SlotMain", merge)));
    Orvik::UIManager::GetVisiblePopup("EquipmentMerge")->Hide(true);

    PlayerDataManager::GetReady()->MilestoneReward->Update(1, 14);
    PlayerDataManager::GetReady()->MilestoneReward->Claim(1, 6);
    GameObject* milestones = Open("MilestoneReward");
    ASSERT_NE(milestones, nullptr);
    const std::string claimed = SpriteOf(Find("Node", Find("Previous", milestones)));
    const std::string ahead = SpriteOf(Find("Node", Find("Next", milestones)));
    EXPECT_NE(claimed, "");
    EXPECT_NE(claimed, ahead);
}

TEST_F(MenuLayoutTest, TheBackButtonClosesThePopupOverTheTabAndNotTheTab) {
    const auto& rows = ConfigManager::Equipment()->Records();
    UIEquipmentItemInfoPopup::Param info;
    info.Info =
        PlayerDataManager::GetReady()->EquipInven->AddItem(rows[0].Id, EquipmentRarity::Common, 1, false);
    ASSERT_NE(Open("EquipmentItemInfo", info), nullptr);
    input_->Back();
    EXPECT_TRUE(RunUntilReal([] { return !Orvik::UIManager::GetVisiblePopup("EquipmentItemInfo"); }));
    input_->Back();  // the tab popup is not closed by the back button
    for (int i = 0; i < 30; ++i) engine::Engine::RunFrame();
    EXPECT_NE(Orvik::UIManager::GetVisiblePopup("Adventure"), nullptr);
}

}  // namespace
