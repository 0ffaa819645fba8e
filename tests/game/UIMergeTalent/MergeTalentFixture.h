// Fixture of the merge and talent popup tests: a loaded player on a temporary save store with small
// tables, a UI manager whose popup database holds the real templates, and a toast alert manager.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "game/Scenes/MergeTemplates.h"
#include "game/Scenes/TalentTemplates.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/MenuUI.h"
#include "support/SaveFixture.h"

namespace mergetalenttest {

// Runs each test against a fresh player on a throwaway data folder. SetUp redirects the folder,
// loads the config tables, awaits the player data and then builds the menu UI, in that order, so
// the popups are built over stores that are already loaded. Tests write to the stores through
// data, open a popup with Show, which pumps frames until it is Shown, and read toasts back with
// AlertTexts. The folder override and the local data are static state, so TearDown resets both.
class MenuPopupTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::DataFolder::SetOverride(dir_);
        Tarnel::LocalPlayerData::ResetForTests();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
        // Init takes no arguments, so the tables have to be on the component before it is called.
        config->_lstAssets = Tables();
        Vantor::ConfigManager::Init();
        data = engine::GameObject::Create("PlayerDataManager")->AddComponent<Vantor::PlayerDataManager>();
        Await(data->Setup());
        // A failed assertion leaves SetUp here with popups, alerts and canvas still null; gtest
        // then skips the test body but still calls TearDown.
        ASSERT_TRUE(data->IsReady());

        auto ui = testsupport::BuildMenuUI({{"EquipmentMerge", Vantor::BuildEquipmentMergePopup},
                                            {"EquipmentItemInfo", Vantor::BuildEquipmentItemInfoPopup},
                                            {"Talent", Vantor::BuildTalentPopup}},
                                           true);
        canvas = ui.canvas;
        popups = ui.popups;
        alerts = ui.alerts;
        // Drops what was logged while building, so a test sees messages from its own steps.
        log_.clear();
    }
    void TearDown() override {
        SaveTest::TearDown();
        Tarnel::LocalPlayerData::ResetForTests();
        engine::DataFolder::SetOverride({});
    }

    // Shows the popup and runs frames until it is Shown.
    template <class P>
    P* Show(const std::string& name) {
        Orvik::UIManager::ShowPopup(name);
        return WaitShown<P>(name);
    }
    // Runs frames until the popup is Shown.
    template <class P>
    P* WaitShown(const std::string& name) {
        // The limit of 300 frames turns a popup that does not open into a failure instead of an
        // endless loop.
        for (int i = 0; i < 300; ++i) {
            auto* p = popups->GetPopup(name);
            // A popup of another class than P gives null here without a recorded failure, so
            // callers assert on the result.
            if (p && p->VisibilityState == Orvik::VisibilityState::Shown) return dynamic_cast<P*>(p);
            Frames(1);
        }
        ADD_FAILURE() << name << " did not show";
        return nullptr;
    }
    // Texts of the toast alerts made so far.
    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> texts;
        auto* c = alerts->alertContainer.Get();
        // A missing container gives an empty list, and children without an alert component or a
        // message label are skipped.
        for (int i = 0; c && i < c->childCount(); ++i)
            if (auto* a = c->GetChild(i)->gameObject()->GetComponent<Orvik::UIAlertItemWithEffect>())
                if (a->AlertMessage) texts.push_back(a->AlertMessage->text());
        return texts;
    }

    // Tab-separated text with a header row; empty perk cells keep their tabs so the columns stay
    // aligned. The talent tests count on these numbers: rank 2 starts at 3 points and rank 3 at 6,
    // Hp_3 needs rank 3, and Food_2 is free.
    static std::vector<Vantor::ConfigTextAsset> Tables() {
        return {
            {"ConfigEquipment",
             "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"
             "Helmet_01\tHelmet\tIron Cap\t10\t\t\t\t\n"
             "Armor_01\tArmor\tLeather Vest\t20\t\t\t\t\n"},
            {"ConfigEquipmentRarity",
             "Rarity\tAtkBonus\nCommon\t0\nRare\t0.5\nEpic\t1\nLegendary\t2\nMythical\t3\n"},
            {"ConfigEquipmentLevel",
             "Level\tCost\tAtkBonus\n1\t0\t0\n2\t5\t0.1\n3\t10\t0.2\n4\t10\t0.3\n5\t10\t0.4\n6\t10\t0.5\n"
             "7\t10\t0.6\n"},
            {"ConfigTalent",
             "Id\tType\tLevel\tApprentice\tBonus\tCost\n"
             "Hp_1\tHp\t1\t1\t1000\t0\n"
             "Hp_2\tHp\t2\t1\t1150\t100\n"
             "Hp_3\tHp\t3\t3\t1300\t200\n"
             "Atk_1\tAtk\t1\t1\t0\t0\n"
             "Atk_2\tAtk\t2\t1\t2.5\t100\n"
             "Food_1\tFood\t1\t1\t10\t0\n"
             "Food_2\tFood\t2\t1\t20\t0\n"},
            {"ConfigApprentice", "Point\tApprentice\tGoldReward\n0\t1\t0\n3\t2\t0\n6\t3\t0\n"},
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n1\t1\t1\tStart\ttrue\ttrue\tfalse\n"},
        };
    }

    // Set in SetUp and owned by their scene objects; the fixture does not delete them.
    Vantor::PlayerDataManager* data = nullptr;
    Orvik::UIPopupManager* popups = nullptr;
    Orvik::UIAlertEffectManager* alerts = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace mergetalenttest
