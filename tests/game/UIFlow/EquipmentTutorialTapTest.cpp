// The equipment tutorial's tap targets: a tap counts only once its step is shown, and a tap that
// found no popup to act on can be made again.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/ui/Button.h"
#include "game/Scenes/MainMenuShell.h"
#include "game/Scenes/TutorialTemplates.h"
#include "kit/Tutorial/Basic/TutorialManager.h"

namespace flowtest {
namespace {

using Tarnel::TutorialManager;
using Tarnel::TutorialStepState;

class TutorialTapTest : public FlowTest {
  protected:
    void SetUp() override {
        FlowTest::SetUp();
        data->Tutorial->SetEquipmentComplete(false);
        Vantor::BuildMainMenuShell(canvas, engine::GameObject::Create("World"));
        Vantor::BuildEquipmentTutorial(canvas);
    }
    static Tarnel::TutorialStep* Current() { return TutorialManager::Instance()->CurrentStep(); }
    bool WaitState(const std::string& id, TutorialStepState state) {
        return RunUntil([&] { return Current() && Current()->Step() == id && Current()->State() == state; },
                        600);
    }
    // The step's tap target, pressed as a click would (nothing while it is not interactable).
    static engine::Button* Tap(const std::string& id) {
        auto* step = TutorialManager::Instance()->GetStep(id);
        auto* t = step ? step->transform()->Find("View/Tap") : nullptr;
        return t ? t->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(TutorialTapTest, TapsDuringTheShowAreIgnoredAndATapWithoutItsPopupCanBeRepeated) {
    const size_t items = data->EquipInven->Items().size();
    ShowAndSettle<Orvik::UIPopup>("Adventure");

    // Each step: a tap while it shows does nothing; once shown, one tap ends it.
    ASSERT_TRUE(WaitState("Equip_TapMenu", TutorialStepState::Showing));
    Tap("Equip_TapMenu")->Press();
    EXPECT_EQ(data->EquipInven->Items().size(), items);
    ASSERT_TRUE(WaitState("Equip_TapMenu", TutorialStepState::Shown));
    Tap("Equip_TapMenu")->Press();
    EXPECT_EQ(data->EquipInven->Items().size(), items + 1);
    EXPECT_EQ(Current()->State(), TutorialStepState::Hidding);
    EXPECT_FALSE(Tap("Equip_TapMenu")->interactable());

    ASSERT_TRUE(WaitState("Equip_TapItem", TutorialStepState::Showing));
    Tap("Equip_TapItem")->Press();
    ASSERT_TRUE(WaitState("Equip_TapItem", TutorialStepState::Shown));
    EXPECT_EQ(Visible("EquipmentItemInfo"), nullptr);
    // Without its popup the tap does nothing; the step stays and takes another tap.
    Orvik::UIManager::HideAllPopups(true);
    Tap("Equip_TapItem")->Press();
    EXPECT_EQ(Current()->State(), TutorialStepState::Shown);
    EXPECT_TRUE(Tap("Equip_TapItem")->interactable());
    ShowAndSettle<Orvik::UIPopup>("Equipment");
    Tap("Equip_TapItem")->Press();
    EXPECT_EQ(Current()->State(), TutorialStepState::Hidding);

    ASSERT_TRUE(WaitState("Equip_TapEquip", TutorialStepState::Showing));
    Tap("Equip_TapEquip")->Press();
    EXPECT_FALSE(data->Tutorial->IsCompelteEquipment());
    ASSERT_TRUE(WaitState("Equip_TapEquip", TutorialStepState::Shown));
    ASSERT_NE(Visible("EquipmentItemInfo"), nullptr);
    Tap("Equip_TapEquip")->Press();
    EXPECT_TRUE(RunUntil([] { return Current() == nullptr; }, 600));
    EXPECT_TRUE(data->Tutorial->IsCompelteEquipment());
}

}  // namespace
}  // namespace flowtest
