// scene_battle as the game builds it: the battlefield camera and ground of the run's chapter, the battle
// manager, and the run screen opened at the scene's start with its chapter's music.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/ui/Image.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Scenes/SceneBattleBuilder.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/UICurrencyBar.h"
#include "support/GameScene.h"

namespace {

using engine::SceneManager;
using namespace Vantor;

// Two kinds of check share this suite: a plain table test of the function that picks a chapter's
// ground sprite, and a fixture test that loads real scenes and inspects what they built. The
// fixture test starts at scene_main, waits until scene_battle is active with no transition
// running, then waits for the battle popup. Only then does it read the singletons, scene objects,
// music and event counts, because those later reads need the finished scene.
class SceneBattleTest : public testsupport::GameSceneTest {
  protected:
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
};

// The table goes past both ends of the chapters with their own look: 4 lies above them, 0 and -2
// below. All three must give chapter 1's path, so a lookup that used the chapter as a bare index
// would fail here.
TEST(BattleGroundSprite, EachChapterHasItsLookAndOthersTakeTheFirst) {
    const std::pair<int, const char*> cases[] = {
        {1, "battle/ground_chapter1"}, {2, "battle/ground_chapter2"}, {3, "battle/ground_chapter3"},
        {4, "battle/ground_chapter1"}, {0, "battle/ground_chapter1"}, {-2, "battle/ground_chapter1"}};
    for (auto [chapter, sprite] : cases) EXPECT_EQ(BattleGroundSprite(chapter), sprite) << chapter;
}

TEST_F(SceneBattleTest, AFirstLaunchEntersTheRunScreenOverTheBattlefield) {
    ASSERT_TRUE(SceneManager::LoadSceneNow("scene_main"));
    // A first launch goes on into the battle scene by itself.
    ASSERT_TRUE(
        RunUntilReal([] { return Active() == "scene_battle" && !engine::SceneTransition::IsRunning(); }));
    // An active scene does not yet mean a visible popup, so this is a separate wait. The pointer
    // fetched next is used without its own null check and relies on this assertion.
    ASSERT_TRUE(RunUntilReal([] { return Orvik::UIManager::GetVisiblePopup<UIBattlePopup>() != nullptr; }));
    UIBattlePopup* popup = Orvik::UIManager::GetVisiblePopup<UIBattlePopup>();
    ASSERT_TRUE(popup->_goldBar);
    EXPECT_NE(popup->_goldBar->_imgIcon->sprite(), nullptr) << "the gold bar shows its currency's icon";
    EXPECT_EQ(Events("gameplay_started"), 1);
    EXPECT_EQ(Events("level_started"), 1);

    BattleManager* battle = BattleManager::Instance();
    ASSERT_NE(battle, nullptr);
    ASSERT_NE(battle->Cam(), nullptr);
    EXPECT_FLOAT_EQ(battle->Cam()->orthographicSize(), 7);
    EXPECT_NE(battle->_txtSurvivorCount.Get(), nullptr);
    EXPECT_NE(battle->GetStatsManager(), nullptr) << "the run's sheet is bound";
    EXPECT_NE(EnvironmentScale::Instance(), nullptr) << "battle days scale their enemies";

    auto* ground = Find("Ground");
    ASSERT_NE(ground, nullptr);
    auto* renderer = ground->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sprite(), nullptr);
    // The sprite's own name has no "battle/" folder, unlike the path BattleGroundSprite returns.
    EXPECT_EQ(renderer->sprite()->name(), "ground_chapter1");
    EXPECT_TRUE(Orvik::AudioManager::Instance()->IsMusicPlaying("bg_idle_chapter1"));
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{}) << "the run screen starts clean";
    // The right-hand side flips with the name: for BtnPause it is false, so Find must return an
    // object; for the two banner buttons it is true, so Find must return null.
    for (const char* button : {"BtnPause", "BtnShowEventBanner", "BtnHideEventBanner"})
        EXPECT_EQ(Find(button) == nullptr, std::string(button) != "BtnPause") << button;
}

}  // namespace
