// The save fixture with the game's player stores on its own data folder: a test loads its tables,
// then calls SetUpPlayerData.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/SaveFixture.h"

namespace testsupport {

class PlayerStoreTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::DataFolder::SetOverride(dir_);
        Tarnel::LocalPlayerData::ResetForTests();
    }
    void TearDown() override {
        SaveTest::TearDown();
        Tarnel::LocalPlayerData::ResetForTests();
        engine::DataFolder::SetOverride({});
    }
    // The player data manager, set up and ready.
    void SetUpPlayerData() {
        data = engine::GameObject::Create("PlayerDataManager")->AddComponent<Vantor::PlayerDataManager>();
        Await(data->Setup());
        ASSERT_TRUE(data->IsReady());
    }

    Vantor::PlayerDataManager* data = nullptr;
};

}  // namespace testsupport
