// BattleManager's camera zooms (sizes, durations on scaled time, the visitor moves, the early end) and
// the enemy scale of a battle day.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/Config/ConfigManager.h"
#include "support/Headless.h"

using namespace Vantor;

namespace {

// The fixture builds just a BattleManager, a camera and a small tab-separated day table, enough to
// run zooms and set enemy scales without a full battle scene. A zoom returns a task that advances
// as frames are stepped, and the tests read the camera between or after those frames. The table
// text must be in place before ConfigManager::Init, and the manager needs its camera before a zoom
// is started. Time scale is global and one test changes it, so teardown puts it back to 1.
class BattleCameraTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* config = engine::GameObject::Create("ConfigManager")->AddComponent<ConfigManager>();
        // Chapter 1 has two days, chapter 2 one; the Exp and Gold columns are never read.
        config->_lstAssets = {
            {"ConfigBattleByDay",
             "Day\tChapter\tBattlePool\tHPBonusNormalRate\tAtkBonusNormalRate\tSpdBonusNormalRate\t"
             "ExpBonusNormalRate\tGoldBonusNormalRate\tHPBonusHardRate\tAtkBonusHardRate\tSpdBonusHardRate\t"
             "ExpBonusHardRate\tGoldBonusHardRate\n"
             "1\t1\tB1\t0\t0\t0\t9\t9\t0.5\t0.25\t0.1\t9\t9\n"
             "2\t1\tB2\t0.2\t0.1\t0.05\t9\t9\t1\t0.5\t0.2\t9\t9\n"
             "1\t2\tB3\t0.3\t0.3\t0.3\t9\t9\t2\t2\t2\t9\t9\n"},
        };
        ConfigManager::Init();
        battle = engine::GameObject::Create("BattleManager")->AddComponent<BattleManager>();
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        battle->_camera = camera;
        // Drops lines logged during setup, so tests that count errors or warnings see only their
        // own.
        log_.clear();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        HeadlessTest::TearDown();
    }

    // Runs the zoom to its end; the number of frames it took.
    int FramesToEnd(engine::Task<void>& zoom) {
        int frames = 0;
        // The cap keeps a zoom that does not end from hanging the run; the result is then 1000 and
        // the task is still unfinished.
        while (!zoom.IsCompleted() && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    BattleManager* battle = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(BattleCameraTest, EachZoomEasesToItsSizeOverItsDurationOfScaledTime) {
    using Zoom = std::function<engine::Task<void>(BattleManager&)>;
    struct Case {
        const char* name;
        Zoom zoom;
        float size;
        float duration;
    };
    const Case cases[] = {
        {"battle day", [](BattleManager& b) { return b.SetCameraBattleDay(); }, 9, 0.3f},
        {"normal day", [](BattleManager& b) { return b.SetCameraNormalDay(); }, 7, 0.3f},
        {"visitor appears", [](BattleManager& b) { return b.SetCameraNPCAppear(); }, 6.5f, 0.4f},
        {"visitor leaves", [](BattleManager& b) { return b.SetCameraNPCLeave(); }, 7, 0.4f},
    };
    for (float timeScale : {1.f, 0.5f}) {
        engine::Time::SetTimeScale(timeScale);
        Frames(1);  // a frame of the new scale, whose time the first step counts
        for (const Case& c : cases) {
            const std::string name = std::string(c.name) + " at time scale " + std::to_string(timeScale);
            // All four targets are larger than 5, so every case zooms in the same direction and
            // the checks for a growing size fit each of them.
            camera->SetOrthographicSize(5);
            engine::Task<void> zoom = c.zoom(*battle);
            EXPECT_FALSE(zoom.IsCompleted()) << name;
            // Each frame takes the size further toward the target, never past it.
            float last = camera->orthographicSize();
            int frames = 0;
            while (!zoom.IsCompleted() && frames < 1000) {
                Frames(1);
                ++frames;
                const float now = camera->orthographicSize();
                EXPECT_GE(now, last) << name;
                EXPECT_LE(now, c.size) << name;
                last = now;
            }
            // One step a frame until the duration has passed on the scaled clock (1/60 s a frame).
            const float steps = c.duration / (timeScale / 60.f);
            // Float division can land just beside a whole number, so the count may lie between the
            // rounded-down value and one frame above the rounded-up value.
            EXPECT_GE(frames, std::floor(steps)) << name;
            EXPECT_LE(frames, std::ceil(steps) + 1) << name;
            EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-3) << name;
        }
    }
}

TEST_F(BattleCameraTest, AZoomAtItsTargetSizeEndsAtOnceWithoutMovingTheCamera) {
    // The visitor's position differs from the camera's in both x and y, so a move toward it would
    // show in either check below.
    battle->_npcCameraPos = {0, 2, -10};
    camera->transform()->SetLocalPosition({1, 1, -10});
    struct Case {
        const char* name;
        std::function<engine::Task<void>(BattleManager&)> zoom;
        float size;
    };
    const Case cases[] = {
        {"battle day", [](BattleManager& b) { return b.SetCameraBattleDay(); }, 9},
        {"normal day", [](BattleManager& b) { return b.SetCameraNormalDay(); }, 7},
        {"visitor appears", [](BattleManager& b) { return b.SetCameraNPCAppear(); }, 6.5f},
        {"visitor leaves", [](BattleManager& b) { return b.SetCameraNPCLeave(); }, 7},
    };
    for (const Case& c : cases) {
        camera->SetOrthographicSize(c.size);
        engine::Task<void> zoom = c.zoom(*battle);
        EXPECT_TRUE(zoom.IsCompleted()) << c.name;
        // A few more frames show that nothing was left running to change the camera later.
        Frames(3);
        EXPECT_EQ(camera->orthographicSize(), c.size) << c.name;
        EXPECT_EQ(camera->transform()->localPosition().x, 1) << c.name;
        EXPECT_EQ(camera->transform()->localPosition().y, 1) << c.name;
    }
}

TEST_F(BattleCameraTest, VisitorZoomsTakeTheCameraTowardTheVisitorAndBackHome) {
    battle->_npcCameraPos = {0, 2, -10};
    // Home and visitor positions differ only in y, so the move can be followed on that axis while
    // z must hold still.
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->SetOrthographicSize(7);
    engine::Task<void> appear = battle->SetCameraNPCAppear();
    FramesToEnd(appear);
    const engine::Vector3 shown = camera->transform()->localPosition();
    // The position eases by the elapsed seconds, so it ends close to the visitor's view, not at it.
    EXPECT_GT(shown.y, 1.9f);
    EXPECT_LT(shown.y, 2.f);
    EXPECT_FLOAT_EQ(shown.z, -10);
    // Starts from where the first zoom left the camera, so the two have to run in this order.
    engine::Task<void> leave = battle->SetCameraNPCLeave();
    FramesToEnd(leave);
    // The way back also stops a little short, hence the wider tolerance for the position than for
    // the size.
    EXPECT_NEAR(camera->transform()->localPosition().y, 0, 0.05);
    EXPECT_NEAR(camera->orthographicSize(), 7, 1e-3);
}

TEST_F(BattleCameraTest, AZoomEndsWhenTheManagerGoes) {
    camera->SetOrthographicSize(7);
    engine::Task<void> zoom = battle->SetCameraBattleDay();
    // Three of the roughly 18 frames leave the zoom well short of its target when the manager is
    // destroyed.
    Frames(3);
    engine::Object::Destroy(battle->gameObject());
    Frames(2);
    ASSERT_TRUE(zoom.IsCompleted());
    const float stoppedAt = camera->orthographicSize();
    EXPECT_LT(stoppedAt, 9);
    // Thirty frames would have been enough to finish the zoom, so an unchanged size shows that it
    // really stopped.
    Frames(30);
    EXPECT_EQ(camera->orthographicSize(), stoppedAt);
}

TEST_F(BattleCameraTest, TheDayRowSetsTheEnemyScaleFromItsNormalOrHardColumns) {
    auto* scale = engine::GameObject::Create("EnvironmentScale")->AddComponent<EnvironmentScale>();
    EXPECT_EQ(scale->EnemyHpScale, 1);
    EXPECT_EQ(scale->EnemySpeedScale, 1);
    EXPECT_EQ(scale->EnemyDmgScale, 1);
    struct Case {
        int chapter, day;
        bool hard;
        // The order here is hp, speed, damage, while the table columns run HP, Atk, Spd.
        float hp, speed, dmg;
    };
    // Rows are taken by position in the chapter; without a row the previous scales stay.
    const Case cases[] = {
        {1, 1, false, 1, 1, 1},           {1, 1, true, 1.5f, 1.1f, 1.25f}, {1, 2, false, 1.2f, 1.05f, 1.1f},
        {1, 3, false, 1.2f, 1.05f, 1.1f}, {1, 2, true, 2, 1.2f, 1.5f},     {2, 1, true, 3, 3, 3},
        {3, 1, false, 3, 3, 3},           {2, 0, false, 3, 3, 3},          {2, 1, false, 1.3f, 1.3f, 1.3f},
    };
    for (const Case& c : cases) {
        const std::string name = "chapter " + std::to_string(c.chapter) + " day " + std::to_string(c.day) +
                                 (c.hard ? " hard" : " normal");
        // Days count from 1, so day 0 finds no row, just like a day past the end of the chapter.
        battle->SetupEnvironmentScale(c.chapter, c.day, c.hard);
        EXPECT_FLOAT_EQ(scale->EnemyHpScale, c.hp) << name;
        EXPECT_FLOAT_EQ(scale->EnemySpeedScale, c.speed) << name;
        EXPECT_FLOAT_EQ(scale->EnemyDmgScale, c.dmg) << name;
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "ConfigBattleByDay: chapter 1 has no day 3"));
}

TEST_F(BattleCameraTest, WithoutAnEnemyScaleInTheSceneADayIsSetUpWithAWarning) {
    // The row for this day exists, so no error is due; the single warning comes from the absent
    // EnvironmentScale.
    battle->SetupEnvironmentScale(1, 2, false);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 1);
}

}  // namespace
