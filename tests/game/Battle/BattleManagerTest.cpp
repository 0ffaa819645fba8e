// BattleManager: binding a run, the battle's result (won or lost only while waiting), and the banner's
// camera moves.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigManager.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// Drives a bare BattleManager with only a camera, a text label and a run sheet around it, without
// enemies or a shelter. SetUp builds these anew for each test. A test calls the manager directly
// and then steps frames, because the result task and the camera moves need frames to progress,
// while the survivor label changes within the call.
class BattleManagerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // One level row is enough here. The table text goes in before Init is called.
        config->_lstAssets = {{"ConfigHeroLevel", "Level\tcumEXP\tReward\n1\t0\t\n"}};
        ConfigManager::Init();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        battle->_camera = camera;
        // The label has to be in place before a run is bound, since binding writes the count to
        // it.
        battle->_txtSurvivorCount =
            engine::GameObject::Create("SurvivorCount")->AddComponent<engine::TextMesh>();
        sheet = std::make_shared<StatsManager>(10.f, 100.f, 100.f, 0, 0, nullptr);
    }

    BattleManager* battle = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<StatsManager> sheet;
};

TEST_F(BattleManagerTest, BindingARunShowsItsSurvivorCountAndFollowsRecruits) {
    sheet->SetSurvivorLimit(3);
    battle->InitStatManager(sheet, 1);
    EXPECT_EQ(battle->GetStatsManager(), sheet);
    EXPECT_EQ(battle->_txtSurvivorCount->text(), "0/3");
    sheet->RecruitASurvivor(SurvivorId::Man);  // no passive row: an error line, the recruit stands
    EXPECT_EQ(battle->_txtSurvivorCount->text(), "1/3");
    // The amount is added to the limit of 3, giving 5, and the one recruit is kept.
    sheet->AddSurvivorLimit(2);
    EXPECT_EQ(battle->_txtSurvivorCount->text(), "1/5");
}

TEST_F(BattleManagerTest, AResultIsTakenOnlyWhileTheBattleWaits) {
    using Act = std::function<void(BattleManager&)>;
    const Act win = [](BattleManager& b) { b.BattleWin(); };
    const Act lose = [](BattleManager& b) { b.BattleLose(); };
    struct Case {
        const char* name;
        Act first;
        Act second;
        BattleState state;
        bool won;
    };
    const Case cases[] = {
        {"a win", win, nullptr, BattleState::Win, true},
        {"a loss", lose, nullptr, BattleState::Lose, false},
        {"a kill after a defeat", lose, win, BattleState::Lose, false},
        {"a quit after a win", win, lose, BattleState::Win, true},
    };
    for (const Case& c : cases) {
        // Puts the state back to waiting, so one manager can serve all four cases despite the
        // result left by the case before.
        battle->WaitingBattle();
        engine::Task<bool> result = battle->ListeningBattleResult();
        Frames(3);
        EXPECT_FALSE(result.IsCompleted()) << c.name;
        c.first(*battle);
        // The second act comes before any frame runs, so the state itself has to refuse it, not
        // the listening task.
        if (c.second) c.second(*battle);
        EXPECT_EQ(battle->BattleState(), c.state) << c.name;
        Frames(1);
        ASSERT_TRUE(result.IsCompleted()) << c.name;
        EXPECT_EQ(result.Result(), c.won) << c.name;
    }
}

TEST_F(BattleManagerTest, BannerMovesTakeTheCameraAndStopWithTheManager) {
    battle->_showEventBannerPos = {0, 2, -10};
    battle->_hideEventBannerPos = {0, 0, -10};
    camera->transform()->SetPosition({0, 0, -10});
    battle->MoveToShowEventBannerPos();
    Frames(30);  // 0.5 s, past the 0.25 s move
    EXPECT_NEAR(camera->transform()->position().y, 2, 1e-4);
    // A new move replaces the running one.
    battle->MoveToHideEventBannerPos();
    // Three frames are 0.05 s of the 0.25 s move, so the hide move is still running when the next
    // one starts. Left alive, it would pull y back towards 0.
    Frames(3);
    battle->MoveToShowEventBannerPos();
    Frames(30);
    EXPECT_NEAR(camera->transform()->position().y, 2, 1e-4);
    // Disabling the manager stops a move half-way.
    battle->MoveToHideEventBannerPos();
    // Five frames are about 0.083 s, a third of the move, which leaves y between 2 and 0.
    Frames(5);
    battle->SetEnabled(false);
    const float stoppedAt = camera->transform()->position().y;
    Frames(30);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, stoppedAt);
    // Shows the move was cut short: a finished one would also stand still, but at 0.
    EXPECT_GT(stoppedAt, 0.f);
}

}  // namespace
