// In scene_main, each popup class's own name opens a popup of that class, so a show by class reaches it.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Battle/UIBattleWinPopup.h"
#include "game/UI/Equipment/UIEquipmentItemInfoPopup.h"
#include "game/UI/Equipment/UIEquipmentMergePopup.h"
#include "game/UI/Equipment/UIEquipmentPopup.h"
#include "game/UI/Equipment/UIHeroStatPopup.h"
#include "game/UI/Main/UIAdventurePopup.h"
#include "game/UI/Reward/UIMilestoneRewardPopup.h"
#include "game/UI/Reward/UIRewardPopup.h"
#include "game/UI/Talent/UITalentPopup.h"
#include "support/GameScene.h"

namespace {

using namespace Vantor;

// Loads scene_main, waits for the menu's event, then looks up one popup per listed class and
// checks the dynamic type of what comes back. The test supplies the manager and the class list,
// and the template helper does the lookup and the check. The menu wait comes first because the
// manager is reached through the UIManager instance.
class PopupClassTest : public testsupport::GameSceneTest {
  protected:
    template <class P>
    void Check(Orvik::UIPopupManager& popups) {
        const std::string name = Orvik::PopupNameOf<P>();
        SCOPED_TRACE(name);
        Orvik::UIPopupController* c = nullptr;
        // A failed ASSERT leaves just this Check, so the classes listed after it are still tried.
        // An exception from the lookup counts as a failure of that one name.
        ASSERT_NO_THROW(c = popups.GetPopupFromCacheOrCreate(name, {}));
        ASSERT_NE(c, nullptr);
        // A popup of P or of a class derived from it passes.
        EXPECT_NE(dynamic_cast<P*>(c->Popup()), nullptr)
            << "the template named " << name << " is of another class";
    }
};

TEST_F(PopupClassTest, EveryPopupClassNamesATemplateOfItsOwnClass) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("scene_main"));
    ASSERT_TRUE(RunUntilReal([&] { return Events("main_menu_loaded") > 0; }));
    Orvik::UIManager* ui = Orvik::UIManager::Instance();
    ASSERT_NE(ui, nullptr);
    Orvik::UIPopupManager& popups = *ui->_popupManager;
    Check<UIAdventurePopup>(popups);
    Check<UIEquipmentPopup>(popups);
    Check<UIHeroStatPopup>(popups);
    Check<UIEquipmentItemInfoPopup>(popups);
    Check<UIEquipmentMergePopup>(popups);
    Check<UITalentPopup>(popups);
    Check<UIMilestoneRewardPopup>(popups);
    Check<UIRewardPopup>(popups);
    Check<UIBattleDefeatPopup>(popups);
    Check<UIBattleWinPopup>(popups);
    Check<Orvik::UIMessageBox>(popups);
}

}  // namespace
