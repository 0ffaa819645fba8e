// The equipment tutorial from the Adventure tab: the three taps, the item it grants only when needed,
// the analytics sequence and the saved done flag.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/Scenes/TutorialTemplates.h"
#include "game/Tutorial/TutorialEquipTapEquip.h"
#include "game/Tutorial/TutorialEquipTapItem.h"
#include "game/Tutorial/TutorialEquipTapMenu.h"
#include "kit/Tutorial/Basic/TutorialManager.h"

namespace flowtest {
namespace {

using Tarnel::TutorialManager;
using Tarnel::TutorialStepState;

// SetUp builds the main menu shell and the tutorial on the fixture's canvas, and the tests then
// start the tutorial by showing the Adventure tab. They walk through its three steps by waiting
// until one is shown and calling its script's tap handler directly, which leaves the button out of
// it. The inventory, the equipped state, the recorded events and the stored flag tell whether each
// tap had its effect.
class TutorialTest : public FlowTest {
  protected:
    void SetUp() override {
        // Comes first, because the lines below use the data and the canvas prepared there.
        FlowTest::SetUp();
        data->Tutorial->SetEquipmentComplete(false);
        Vantor::BuildMainMenuShell(canvas, engine::GameObject::Create("World"));
        Vantor::BuildEquipmentTutorial(canvas);
        ASSERT_NE(TutorialManager::Instance(), nullptr);
    }
    // Runs frames until step `id` is the current one and shown.
    bool WaitShown(const std::string& id) {
        return RunUntil(
            [&] {
                // There is no current step before the tutorial starts or after it ends, so null
                // simply means waiting on, for up to 600 frames.
                auto* s = TutorialManager::Instance()->CurrentStep();
                return s && s->Step() == id && s->State() == TutorialStepState::Shown;
            },
            600);
    }
    template <class S>
    S* Script(const std::string& id) {
        // Gives null for an unknown id or a step without this script. The tests call through the
        // result directly, so the ids must match those of the built tutorial.
        auto* step = TutorialManager::Instance()->GetStep(id);
        return step ? step->gameObject()->GetComponent<S>() : nullptr;
    }
};

TEST_F(TutorialTest, ThreeTapsEquipAnItemReportEachStepAndSaveTheFlag) {
    struct Case {
        bool ownsFreeItem;
    };
    // The second pass goes on with the data of the first, where an item is already worn and the
    // tutorial is marked done.
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.ownsFreeItem);
        if (c.ownsFreeItem) {
            data->Tutorial->SetEquipmentComplete(false);
            // A spare item is needed here because a worn one does not count; without it the first
            // tap would grant another.
            data->EquipInven->AddItem("Armor_01", Vantor::EquipmentRarity::Rare, 2, true);
        }
        // Counted after the spare item is added, so that one is not taken for a grant.
        const size_t before = data->EquipInven->Items().size();
        // Both passes must give the same six events, so those of the pass before are dropped.
        events.clear();
        ShowAndSettle<Orvik::UIPopup>("Adventure");
        ASSERT_TRUE(WaitShown("Equip_TapMenu"));

        Script<Vantor::TutorialEquipTapMenu>("Equip_TapMenu")->OnBtnTapMenu();
        // A new player gets one Common level-1 item of the first row; an unequipped item is enough.
        ASSERT_EQ(data->EquipInven->Items().size(), c.ownsFreeItem ? before : before + 1);
        if (!c.ownsFreeItem) {
            const auto& added = data->EquipInven->Items().back();
            EXPECT_EQ(added.Id, "Helmet_01");
            EXPECT_EQ(added.Rarity, Vantor::EquipmentRarity::Common);
            EXPECT_EQ(added.Level, 1);
        }
        ASSERT_NE(WaitVisible<Orvik::UIPopup>("Equipment"), nullptr);
        ASSERT_TRUE(WaitShown("Equip_TapItem"));

        Script<Vantor::TutorialEquipTapItem>("Equip_TapItem")->OnBtnTapItem();
        ASSERT_NE(WaitVisible<Orvik::UIPopup>("EquipmentItemInfo"), nullptr);
        ASSERT_TRUE(WaitShown("Equip_TapEquip"));

        Script<Vantor::TutorialEquipTapEquip>("Equip_TapEquip")->OnBtnTapEquip();
        ASSERT_TRUE(RunUntil([] { return TutorialManager::Instance()->CurrentStep() == nullptr; }, 600));
        EXPECT_TRUE(WaitHidden("EquipmentItemInfo"));
        int equipped = 0;
        // Each true counts as 1. The second pass may find the first pass's item still worn besides
        // the new one, hence at least one and not exactly one.
        for (const auto& item : data->EquipInven->Items()) equipped += data->Equipment->IsEquipped(item.Uid);
        EXPECT_GE(equipped, 1);
        EXPECT_TRUE(data->Tutorial->IsCompelteEquipment());
        auto stored = Stored("Tutorial");
        ASSERT_TRUE(stored);
        EXPECT_NE(stored->find("\"Equipment\":true"), std::string::npos) << *stored;
        // The whole list is compared in order: each step must report its completion before the
        // next one starts, and a completion carries no step number.
        const std::vector<Event> expected{{"tutorial_step_started", "1"}, {"tutorial_step_completed", ""},
                                          {"tutorial_step_started", "2"}, {"tutorial_step_completed", ""},
                                          {"tutorial_step_started", "3"}, {"tutorial_step_completed", ""}};
        EXPECT_EQ(events, expected);

        // Done: the Adventure tab no longer starts it.
        Orvik::UIManager::HideAllPopups(true);
        ShowAndSettle<Orvik::UIPopup>("Adventure");
        // Gives a wrongly restarted tutorial a few frames to set a current step before the check.
        Frames(5);
        EXPECT_EQ(TutorialManager::Instance()->CurrentStep(), nullptr);
        Orvik::UIManager::HideAllPopups(true);
    }
}

TEST_F(TutorialTest, TapsWithoutTheirPopupDoNothingAndTheStepStays) {
    ShowAndSettle<Orvik::UIPopup>("Adventure");
    ASSERT_TRUE(WaitShown("Equip_TapMenu"));
    Script<Vantor::TutorialEquipTapMenu>("Equip_TapMenu")->OnBtnTapMenu();
    ASSERT_TRUE(WaitShown("Equip_TapItem"));
    // Takes away the equipment window the second tap acts on, while the step itself stays shown.
    Orvik::UIManager::HideAllPopups(true);
    Script<Vantor::TutorialEquipTapItem>("Equip_TapItem")->OnBtnTapItem();
    // Enough frames for a popup or a step change to show up if the tap had caused one.
    Frames(30);
    EXPECT_EQ(TutorialManager::Instance()->CurrentStep()->Step(), "Equip_TapItem");
    EXPECT_EQ(Visible("EquipmentItemInfo"), nullptr);
    // The third step's handler is called out of turn, with the second step current and no item
    // popup open; it must not complete the tutorial.
    Script<Vantor::TutorialEquipTapEquip>("Equip_TapEquip")->OnBtnTapEquip();
    EXPECT_FALSE(data->Tutorial->IsCompelteEquipment());
}

}  // namespace
}  // namespace flowtest
