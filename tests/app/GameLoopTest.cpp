// The window's loop: the close button (a quit from the input source) ends it, and the way out runs
// OnApplicationQuit and flushes the save store, so nothing written before or at the quit is lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/save/SaveStore.h"
#include "support/SaveFixture.h"

namespace {

// Saves its progress every frame, asks for the quit (the close button) at frame 5, and saves once more
// when the application quits.
class Player : public engine::Behaviour {
  public:
    engine::ManualInputSource* input = nullptr;
    int frames = 0;
    int quits = 0;
    void Update() override {
        engine::SaveStore::Write("Progress", std::to_string(++frames));
        if (frames == 5) input->Quit();
    }
    void OnApplicationQuit() override {
        ++quits;
        engine::SaveStore::Write("Farewell", "at frame " + std::to_string(frames));
    }
};

class GameLoopTest : public testsupport::SaveTest {};

TEST_F(GameLoopTest, TheCloseButtonEndsTheLoopAndEveryWriteIsOnDisk) {
    auto* player = engine::GameObject::Create("Player")->AddComponent<Player>();
    player->input = &engine::Input::UseManualSource();
    app::RunUntilQuit(false);

    // The quit arrives at the input step of the frame after the press; that frame still runs.
    EXPECT_EQ(player->frames, 6);
    EXPECT_EQ(player->quits, 1);
    EXPECT_TRUE(engine::Engine::IsQuitting());
    // Read on a separate connection while the store is still open: the quit itself flushed.
    EXPECT_EQ(Query("SELECT value FROM records WHERE key = 'Progress'"), std::vector<std::string>{"6"});
    EXPECT_EQ(Query("SELECT value FROM records WHERE key = 'Farewell'"),
              std::vector<std::string>{"at frame 6"});
}

}  // namespace
