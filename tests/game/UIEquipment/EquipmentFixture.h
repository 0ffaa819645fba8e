// Fixture of the equipment screen tests: a loaded player on a temporary save store with small tables,
// a UI manager whose popup database holds the real equipment templates, toast alerts, and a common
// atlas of named pictures.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIAlert/UIAlertEffectManager.h"
#include "framework/UI/Scripts/UIAlert/UIAlertItemWithEffect.h"
#include "framework/UI/Scripts/UIButton/UIButton.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupDatabase.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/ResourceManager.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/MenuUI.h"
#include "support/SaveFixture.h"

namespace equipmenttest {

// Gives each equipment test a loaded player, small known tables, named pictures and a menu UI that
// can open the equipment popups. SetUp builds these in order of need: data folder, tables, player
// data, atlas, then the UI that reads them all. Tests change the stores through Add, SetMaterial
// or `data`, open popups with Show, tap with Press, and read back texts and sprite names. TearDown
// undoes the static state, which would otherwise reach the next test.
class EquipmentTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The folder must point at the temporary directory before player data is loaded, or the
        // load would look elsewhere.
        engine::DataFolder::SetOverride(dir_);
        // The player data store is static, so values left by an earlier test in the same process
        // are dropped before loading.
        Tarnel::LocalPlayerData::ResetForTests();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<Vantor::ConfigManager>();
        // The tables are assigned before Init, which has to find them in place.
        config->_lstAssets = Tables();
        Vantor::ConfigManager::Init();
        data = engine::GameObject::Create("PlayerDataManager")->AddComponent<Vantor::PlayerDataManager>();
        Await(data->Setup());
        // A failed assertion leaves SetUp at once. gtest then skips the test body but still runs
        // TearDown, so TearDown must not rely on anything created below here.
        ASSERT_TRUE(data->IsReady());

        auto* resGo = engine::GameObject::Create("ResourceManager");
        auto* resources = resGo->AddComponent<Vantor::ResourceManager>();
        auto atlas = std::make_shared<engine::SpriteAtlas>("common");
        // The sprites are told apart by name alone, which is what SpriteName compares.
        for (const std::string& n : AtlasNames()) atlas->Add(std::make_shared<engine::Sprite>(n, nullptr));
        resources->_sprAtlasCommon.Atlas = atlas;

        // The popups come from the registered templates, as the scene's database names them.
        Vantor::RegisterEquipmentTemplates();
        // These three names are the popups that the tests can open; a test for a further one has
        // to add its name here.
        auto ui = testsupport::BuildMenuUI(
            testsupport::RegisteredRows({"Equipment", "HeroStat", "EquipmentItemInfo"}), true);
        canvas = ui.canvas;
        popups = ui.popups;
        alerts = ui.alerts;
        // Runs the layout once so that rects have their sizes before the test begins.
        engine::Canvas::ForceUpdateCanvases();
        // Emptied last, so that a test starts without entries from the set-up above.
        log_.clear();
    }
    void TearDown() override {
        SaveTest::TearDown();
        Tarnel::LocalPlayerData::ResetForTests();
        engine::DataFolder::SetOverride({});
    }

    // Shows the popup and runs frames until it is Shown.
    template <class P>
    P* Show(const std::string& name, std::any param = {}) {
        // The state is checked before each frame, so the wait ends as soon as the popup is Shown
        // and lasts 300 frames at most. A popup of another type than P gives null through the
        // cast, without the failure message below.
        Orvik::UIManager::ShowPopup(name, std::move(param));
        for (int i = 0; i < 300; ++i) {
            auto* p = popups->GetPopup(name);
            if (p && p->VisibilityState == Orvik::VisibilityState::Shown) return dynamic_cast<P*>(p);
            Frames(1);
        }
        // This failure does not stop the test, so callers need to check the result for null before
        // using it.
        ADD_FAILURE() << name << " did not show";
        return nullptr;
    }
    bool IsShownOrShowing(const std::string& name) const {
        // A popup that was never created, or is on its way out, counts as not shown. Counting
        // Showing as well lets a test prove that a tap opened nothing, without waiting for the
        // transition.
        auto* p = popups->GetPopup(name);
        return p && (p->VisibilityState == Orvik::VisibilityState::Shown ||
                     p->VisibilityState == Orvik::VisibilityState::Showing);
    }
    // Blanks the texts of the toast alerts made so far (their objects are pooled and reused).
    void ClearAlertTexts() {
        auto* c = alerts->alertContainer.Get();
        // Blanking is enough because AlertTexts skips empty texts: after this call it returns just
        // the alerts made since. Without a container the loop does not run.
        for (int i = 0; c && i < c->childCount(); ++i)
            if (auto* a = c->GetChild(i)->gameObject()->GetComponent<Orvik::UIAlertItemWithEffect>())
                if (a->AlertMessage) a->AlertMessage->SetText("");
    }
    // Non-empty texts of the toast alerts.
    std::vector<std::string> AlertTexts() const {
        std::vector<std::string> texts;
        auto* c = alerts->alertContainer.Get();
        for (int i = 0; c && i < c->childCount(); ++i)
            if (auto* a = c->GetChild(i)->gameObject()->GetComponent<Orvik::UIAlertItemWithEffect>())
                if (a->AlertMessage && !a->AlertMessage->text().empty())
                    texts.push_back(a->AlertMessage->text());
        return texts;
    }
    // A tap on the button at `path` below the popup's root, as the event system delivers it: to the
    // engine button and to the framework button on the object. Fails the test when neither is there.
    static void Press(Orvik::UIPopup* popup, const std::string& path) {
        // The assertions return from Press, not from the calling test, which carries on after a
        // wrong path.
        auto* t = popup->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        auto* b = t->gameObject()->GetComponent<engine::Button>();
        auto* ui = t->gameObject()->GetComponent<Orvik::UIButton>();
        ASSERT_TRUE(b || ui) << path;
        // An object may carry both kinds of button; then both are clicked, the engine's first.
        if (b) b->Press();
        if (ui) ui->ExecuteClick();
    }
    static std::string SpriteName(const engine::Image* img) {
        // A missing image or sprite gives an empty string, so a comparison fails with a readable
        // message instead of crashing.
        return img && img->sprite() ? img->sprite()->name() : std::string();
    }
    std::string Add(const std::string& id, Vantor::EquipmentRarity rarity, int32_t level) {
        // The returned uid is the handle for Equip, Enhance and RemoveItem; several items may
        // share one id.
        return data->EquipInven->AddItem(id, rarity, level, true).Uid;
    }
    void SetMaterial(double amount) {
        auto* mat = data->EnhanceMat.get();
        // Sets an exact balance by emptying it and then adding: from 30, SetMaterial(5) subtracts
        // 30 and adds 5. Zero steps are skipped, and an amount of zero or less leaves the balance
        // empty.
        if (mat->Value() > 0) mat->Subtract(mat->Value(), "Test");
        if (amount > 0) mat->Add(amount, "Test");
    }

    static std::vector<std::string> AtlasNames() {
        // The first four names equal the ids in the ConfigEquipment table below, so each item
        // finds its icon. A new item there needs its picture here too.
        std::vector<std::string> names = {"Helmet_01", "Armor_01", "Shoes_01", "Glove_01", "EnhanceMat"};
        // Each rarity has four pictures: the plain name and one each with title_, tag_ and lock_.
        for (const char* r : {"Common", "Rare", "Epic", "Legendary", "Mythical"}) {
            names.emplace_back(r);
            names.push_back(std::string("title_") + r);
            names.push_back(std::string("tag_") + r);
            names.push_back(std::string("lock_") + r);
        }
        for (const char* t : {"Helmet", "Armor", "Pant", "Glove", "Cuff", "Shoes"}) names.emplace_back(t);
        return names;
    }

    // Levels 1 to 4: reaching level 2 costs 5, level 3 costs 10, level 4 costs 20.
    static std::vector<Vantor::ConfigTextAsset> Tables() {
        // Each table is a header line and rows with tab-separated columns. Empty cells keep their
        // tabs, so the perks stay under their rarity: Armor_01 has a Rare perk and three empty
        // ones, Shoes_01 and Glove_01 have none. Tests rely on these numbers, such as the 0.05
        // crit rate of a Rare Helmet_01, so a change here moves their expected results.
        return {
            {"ConfigItemType",
             "ItemType\tSubCategory\tCategory\tEqual\tRangeMin\tRangeMax\tContain\n"
             "Gold\tGold\tCurrency\tGold\t0\t0\t\n"
             "Gem\tGem\tCurrency\tGem\t0\t0\t\n"
             "EnhanceMat\tEnhanceMat\tCurrency\tEnhanceMat\t0\t0\t\n"
             "Energy\tEnergy\tResource\tEnergy\t0\t0\t\n"
             "EquipRan\tEquip\tEquip\t\t0\t0\tequipR\n"
             "Equipment\tEquip\tEquip\t\t0\t0\t_\n"},
            {"ConfigEquipment",
             "Id\tType\tName\tBaseAtk\tRarePerk\tEpicPerk\tLegendaryPerk\tMythicalPerk\n"
             "Helmet_01\tHelmet\tIron Cap\t10\tCritRate:0.05\tAtkRate:0.125\tCritDmg:0.135\tAtkSpd:0.2\n"
             "Armor_01\tArmor\tLeather Vest\t20\tAtkRate:0.1\t\t\t\n"
             "Shoes_01\tShoes\tBoots\t5\t\t\t\t\n"
             "Glove_01\tGlove\tMitts\t8\t\t\t\t\n"},
            {"ConfigEquipmentRarity",
             "Rarity\tAtkBonus\nCommon\t0\nRare\t0.5\nEpic\t1\nLegendary\t2\nMythical\t3\n"},
            {"ConfigEquipmentLevel", "Level\tCost\tAtkBonus\n1\t0\t0\n2\t5\t0.1\n3\t10\t0.2\n4\t20\t0.3\n"},
            {"ConfigTalent",
             "Id\tType\tLevel\tApprentice\tBonus\tCost\n"
             "Hp_1\tHp\t1\t1\t1000\t0\n"
             "Atk_1\tAtk\t1\t1\t0\t0\n"
             "Food_1\tFood\t1\t1\t10\t0\n"},
            {"ConfigApprentice", "Point\tApprentice\tGoldReward\n0\t1\t0\n"},
            {"ConfigChapterDay",
             "DayMin\tDayMax\tChapter\tEvents\tIsSort\tIsShow\tIsNail\n1\t1\t1\tStart\ttrue\ttrue\tfalse\n"},
        };
    }

    // The pointers below are set in SetUp and borrowed: the components live on game objects, which
    // the fixture does not delete itself.
    Vantor::PlayerDataManager* data = nullptr;
    Orvik::UIPopupManager* popups = nullptr;
    Orvik::UIAlertEffectManager* alerts = nullptr;
    engine::GameObject* canvas = nullptr;
};

}  // namespace equipmenttest
