// The stores and quests gallery page: its buttons change the saved stores, progress and claim quests.
#include <gtest/gtest.h>

#include <string>

#include "app/DemoScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/LocalPlayerData/Implements/QuestCenter.h"
#include "support/SaveFixture.h"

namespace {

// Drives the stores page through its buttons and reads the results from its labels, against a save
// store that SaveTest provides. Open loads the scene and waits for the counts to appear, Press
// clicks and lets a frame pass, and Text reads a label back. The test then reopens the store and
// the page to compare the saved state.
class DemoStoresTest : public testsupport::SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        if (!engine::SceneManager::IsRegistered("demo_stores")) app::RegisterDemoScene();
    }
    void TearDown() override {
        Tarnel::QuestCenter::ResetForTests();
        SaveTest::TearDown();
    }
    void Open() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("demo_stores"));
        // The energy count shows a dash until its value arrives, so reading any label before this
        // could see an unfilled page.
        ASSERT_TRUE(RunUntil([&] { return Text("ItemEnergy/Count") != "–"; }, 600));
    }
    engine::Transform* At(const std::string& path) {
        auto* canvas = engine::GameObject::Find("Canvas");
        return canvas ? canvas->transform()->Find(path) : nullptr;
    }
    std::string Text(const std::string& path) {
        auto* t = At(path);
        auto* text = t ? t->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : "";
    }
    void Press(const std::string& path) {
        auto* t = At(path);
        ASSERT_NE(t, nullptr) << path;
        auto* button = t->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        // The event is raised directly, so the interactable check has to be made here; a disabled
        // button is skipped without failing the test.
        if (button->IsInteractable()) button->onClick().Invoke();
        Frames(1);
    }
};

TEST_F(DemoStoresTest, ButtonsAddAndSpendSavedItemsAndQuestsProgressToAClaim) {
    Open();
    EXPECT_EQ(Text("ItemEnergy/Count"), "3");
    EXPECT_EQ(Text("Questcollect/Progress"), "8 / 10");
    Press("ItemEnergy/Add");
    Press("ItemEnergy/Add");
    EXPECT_EQ(Text("ItemEnergy/Count"), "5");
    EXPECT_EQ(Text("Total"), "Tổng: 10 / 30");
    // The two added energy items also count for this quest, 8 + 2 = 10, which makes it ready to
    // claim.
    EXPECT_EQ(Text("Questcollect/Progress"), "10 / 10");
    Press("Questcollect/Claim");
    EXPECT_EQ(Text("Questcollect/Claim"), "Đã nhận");
    // The claim pays out one item, and that single item is what the two spends below compete for.
    EXPECT_EQ(Text("ItemEquipRan/Count"), "1");
    Press("Questcollect/Claim");  // once only
    EXPECT_EQ(Text("ItemEquipRan/Count"), "1");
    Press("ItemEquipRan/Spend");
    Press("ItemEquipRan/Spend");  // none left: refused
    EXPECT_EQ(Text("Notice"), "Không còn Rương trang bị");
    // Two spend presses leave the quest at 1, as the refused one does not count.
    EXPECT_EQ(Text("Questuse/Progress"), "1 / 5");
    Press("Name2");
    EXPECT_EQ(Text("Filtered"), "Hiển thị: *beep* boy");

    // A new session reads the same stores and quests back.
    engine::SaveStore::Close();
    // The same database path is opened again, so the values below can only come from what was
    // saved.
    engine::SaveStore::Open(DbPath());
    Open();
    EXPECT_EQ(Text("ItemEnergy/Count"), "5");
    // One item granted and one spent leaves zero, and the refused spend did not take it below.
    EXPECT_EQ(Text("ItemEquipRan/Count"), "0");
    EXPECT_EQ(Text("Questcollect/Claim"), "Đã nhận");
    EXPECT_EQ(Text("Questuse/Progress"), "1 / 5");
    for (const auto& line : ErrorLines()) ADD_FAILURE() << line;
}

}  // namespace
