// The circle-mask transition: the load happens once the circle is closed, the overlay survives the
// load and is gone after it, and requests while one runs are ignored.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/time/Time.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using engine::SceneTransition;

class SceneTransitionTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        for (const char* name : {"first", "second", "third"}) {
            // The builder runs long after this loop, so it captures the pointer by value. That is
            // enough because the names are string literals, which live as long as the program.
            SceneManager::Register(name,
                                   [name](engine::Scene&) { GameObject::Create(std::string("in_") + name); });
        }
        // Each test starts in "first". A failed ASSERT here makes gtest skip the test body.
        ASSERT_TRUE(SceneManager::LoadSceneNow("first"));
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT in the paused case would otherwise leave time scale
        // 0 behind.
        engine::Time::SetTimeScale(1);
        HeadlessTest::TearDown();
    }
    static std::string Active() { return SceneManager::GetActiveScene().name(); }
    static bool OverlayAlive() { return GameObject::Find("SceneTransition") != nullptr; }
};

// Runs the whole transition three times: plain, with time paused, and with a delay before the
// circle closes.
TEST_F(SceneTransitionTest, LoadsBehindTheClosedCircleAndRemovesTheOverlay) {
    struct Case {
        float timeScale;
        float delay;
    };
    // Unscaled time: a paused game (time scale 0) still changes scene.
    for (Case c : {Case{1, 0}, Case{0, 0}, Case{1, 0.5f}}) {
        SCOPED_TRACE(testing::Message() << "timeScale " << c.timeScale << " delay " << c.delay);
        // The previous case ended in "second", so the scene is put back before the next one
        // starts.
        ASSERT_TRUE(SceneManager::LoadSceneNow("first"));
        engine::Time::SetTimeScale(c.timeScale);
        SceneTransition::LoadScene("second", c.delay);
        EXPECT_TRUE(SceneTransition::IsRunning());
        // Converted at 60 frames per second, so the 0.5 s delay adds 30 frames. The cast drops any
        // fraction, and the test stops two frames early below to leave room for rounding, then
        // allows up to ten for the load.
        const int closeFrames = static_cast<int>((c.delay + SceneTransition::kCloseSeconds) * 60);
        Frames(closeFrames - 2);
        EXPECT_EQ(Active(), "first") << "the scene changes only once the circle is closed";
        ASSERT_TRUE(RunUntil([] { return Active() == "second"; }, 10));
        EXPECT_TRUE(OverlayAlive()) << "the overlay is kept across the load";
        EXPECT_TRUE(SceneTransition::IsRunning());
        EXPECT_NE(GameObject::Find("in_second"), nullptr);
        ASSERT_TRUE(RunUntil([] { return !SceneTransition::IsRunning(); }, 40));
        // The overlay may still exist in the frame where IsRunning turns false, so its removal is
        // checked one frame later.
        Frames(1);
        EXPECT_FALSE(OverlayAlive());
        EXPECT_EQ(Active(), "second");
    }
}

TEST_F(SceneTransitionTest, IgnoresARequestWhileOneRuns) {
    SceneTransition::LoadScene("second");
    Frames(5);
    // Ignored with a warning, not queued. The counts here are running totals, so the second
    // refusal brings the total to 2.
    SceneTransition::LoadScene("third");
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 1);
    // Also after the load, while the circle opens again.
    ASSERT_TRUE(RunUntil([] { return Active() == "second"; }, 60));
    SceneTransition::LoadScene("third");
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 2);
    ASSERT_TRUE(RunUntil([] { return !SceneTransition::IsRunning(); }, 60));
    // A request that had been put off rather than dropped would have time to run in these 60
    // frames and would leave "in_third" behind.
    Frames(60);
    EXPECT_EQ(Active(), "second");
    EXPECT_EQ(GameObject::Find("in_third"), nullptr);

    // Once it has finished, the next request runs.
    SceneTransition::LoadScene("third");
    ASSERT_TRUE(RunUntil([] { return !SceneTransition::IsRunning(); }, 120));
    EXPECT_EQ(Active(), "third");
}

// The name is checked before anything starts: no overlay is made, the running flag stays false,
// and a later request isn't blocked.
TEST_F(SceneTransitionTest, UnknownSceneStartsNothing) {
    SceneTransition::LoadScene("nowhere");
    EXPECT_FALSE(SceneTransition::IsRunning());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Scene not registered: nowhere"));
    Frames(2);
    EXPECT_FALSE(OverlayAlive());
    EXPECT_EQ(Active(), "first");
}

}  // namespace
