// Scene loads: the asynchronous load's progress and completion, and the scene-loaded event.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/Headless.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

class SceneLoadTest : public testsupport::HeadlessTest {};

// Follows one load through the order vector: the call only queues the work, and the next frame
// runs the builder, fires the event and completes the operation.
TEST_F(SceneLoadTest, AsyncLoadReportsProgressAndCompletesAfterTheBuilder) {
    std::vector<std::string> order;
    SceneManager::Register("field", [&](engine::Scene&) {
        order.push_back("builder");
        GameObject::Create("ground");
    });
    auto old = GameObject::Create("old");
    // The Ref turns false once the object is destroyed, so it can be tested after the load, when
    // the raw pointer must no longer be used.
    engine::Ref<GameObject> oldRef(old);
    SceneManager::sceneLoaded().Subscribe([&](engine::Scene& s) {
        // The builder ran and its objects exist when the event fires.
        order.push_back("loaded " + s.name() + (GameObject::Find("ground") ? " with ground" : ""));
    });
    auto op = SceneManager::LoadSceneAsync("field");
    op->completed.Subscribe([&] { order.push_back("completed"); });
    EXPECT_FALSE(op->isDone);
    EXPECT_LT(op->progress, 1.f);
    EXPECT_GE(op->progress, 0.f);
    EXPECT_TRUE(order.empty());  // nothing happens before the end of the frame
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.f);
    EXPECT_FALSE(oldRef);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0], "builder");
    // Only the builder's place is fixed. The event and the completion are searched for, so either
    // may come first.
    EXPECT_NE(std::find(order.begin(), order.end(), "loaded field with ground"), order.end());
    EXPECT_NE(std::find(order.begin(), order.end(), "completed"), order.end());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "field");
}

// An unknown name gives back an operation that is already finished, so code waiting on isDone
// doesn't wait forever. The extra frame shows that no load, and so no event, follows later.
TEST_F(SceneLoadTest, AsyncLoadOfAnUnknownSceneIsDoneAtOnceWithAnError) {
    bool loaded = false;
    SceneManager::sceneLoaded().Subscribe([&](engine::Scene&) { loaded = true; });
    auto op = SceneManager::LoadSceneAsync("nowhere");
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.f);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    Frames(1);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
}

}  // namespace
