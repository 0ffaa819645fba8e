// Test fixture for framework UI elements: a root canvas of the reference size and a sound recorder.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/Base/UISound.h"
#include "support/Headless.h"

class UITest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Orvik::UISound::SetPlayer([this](const std::string& n) { sounds.push_back(n); });
        root = engine::GameObject::Create<engine::RectTransform>("Root");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        engine::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        Orvik::UISound::SetPlayer(nullptr);
        HeadlessTest::TearDown();
    }
    // A child element of `size` under the root (or `parent`).
    engine::GameObject* Element(const std::string& name, engine::Vector2 size = {100, 100},
                                engine::GameObject* parent = nullptr) {
        auto* go =
            engine::GameObject::Create<engine::RectTransform>(name, (parent ? parent : root)->transform());
        Rect(go)->SetSizeDelta(size);
        return go;
    }
    static engine::RectTransform* Rect(engine::GameObject* go) {
        return engine::RectTransform::Of(go->transform());
    }
    // Frames until `seconds` of simulated time have passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.f + 0.5f)); }

    engine::GameObject* root = nullptr;
    std::vector<std::string> sounds;
};
