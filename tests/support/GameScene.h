// Fixture for tests of the game's real scenes: a fresh store and data folder, the game's scenes
// registered, the null audio backend, and the analytics events recorded.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "framework/Utils/GlobalData.h"
#include "game/Scenes/SceneMainBuilder.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "support/SaveFixture.h"

namespace testsupport {

class GameSceneTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        engine::DataFolder::SetOverride(dir_);
        Tarnel::LocalPlayerData::ResetForTests();
        Orvik::GlobalData::ClearCacheForTests();
        engine::Audio::UseNullBackend();
        engine::Analytics::SetSink([this](const engine::AnalyticsEvent& e) { events_.push_back(e); });
        Vantor::RegisterGameScenes();
    }
    void TearDown() override {
        engine::Analytics::ResetSink();
        SaveTest::TearDown();
        Tarnel::LocalPlayerData::ResetForTests();
        Orvik::GlobalData::ClearCacheForTests();
        engine::DataFolder::SetOverride({});
    }

    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : events_) n += e.name == name;
        return n;
    }
    // Runs frames (giving the save store's writer real time) until `done` holds; 10 s at most.
    bool RunUntilReal(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

    // The first active object named `name`, depth first through every loaded scene (under `under`
    // when given).
    static engine::GameObject* FindIn(engine::Transform* t, const std::string& name) {
        if (!t->gameObject()->activeInHierarchy()) return nullptr;
        if (t->gameObject()->name() == name) return t->gameObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (engine::GameObject* g = FindIn(t->GetChild(i), name)) return g;
        return nullptr;
    }
    static engine::GameObject* Find(const std::string& name, engine::GameObject* under = nullptr) {
        if (under) return FindIn(under->transform(), name);
        std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
        scenes.push_back(&engine::SceneManager::DontDestroyScene());
        for (engine::Scene* s : scenes)
            for (const auto& root : s->roots())
                if (engine::GameObject* g = FindIn(root->transform(), name)) return g;
        return nullptr;
    }

    std::vector<engine::AnalyticsEvent> events_;
};

}  // namespace testsupport
