// The headless runner: scene load, frame bound, predicate and captured log.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/scene/HeadlessRunner.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "support/Headless.h"

namespace {
// Runs a registered scene through HeadlessRunner::Run and checks the result handed back: frames
// run, simulated time and captured log. Ticker gives the scene its one log line, and an
// unregistered scene name shows the path where no frame runs.
class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override {
        if (++ticks == 30) engine::Debug::LogError("thirty");
    }
};
}  // namespace

class Runner : public testsupport::HeadlessTest {};

TEST_F(Runner, RunsUntilThePredicateHoldsAndCapturesTheLog) {
    engine::SceneManager::Register("tick", [](engine::Scene&) { engine::GameObject::Create("t")->AddComponent<Ticker>(); });
    // Fifty frames of 0.1 s reach 5 s, far below maxFrames, so the predicate ends the run. Its
    // 1e-4 margin absorbs float rounding, which could otherwise cost a 51st frame.
    auto result = engine::HeadlessRunner::Run(
        {.scene = "tick", .maxFrames = 1000, .frameStep = 0.1f,
         .until = [] { return engine::Time::time() >= 5.f - 1e-4f; }});
    EXPECT_TRUE(result.sceneLoaded);
    EXPECT_TRUE(result.conditionMet);
    EXPECT_EQ(result.frames, 50);
    EXPECT_NEAR(result.simulatedSeconds, 5.0, 1e-6);
    ASSERT_EQ(result.log.size(), 1u);
    EXPECT_EQ(result.log[0].text, "thirty");
}

TEST_F(Runner, UnknownSceneRunsNothing) {
    auto result = engine::HeadlessRunner::Run({.scene = "nowhere", .maxFrames = 10, .until = nullptr});
    EXPECT_FALSE(result.sceneLoaded);
    EXPECT_EQ(result.frames, 0);
    EXPECT_FALSE(result.log.empty());
}
