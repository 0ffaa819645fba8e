// Tutorial element test scene: a 1080 x 1920 screen rectangle whose centre is the screen's centre,
// seen without a UI camera, so a screen point p is the local point p - (540, 960).
#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/Headless.h"

namespace tutorialtest {

class TutorialElementTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        screen = static_cast<engine::RectTransform*>(
            engine::GameObject::Create<engine::RectTransform>("Screen")->transform());
        screen->SetSizeDelta({1080, 1920});
        screen->SetLocalPosition({540, 960, 0});
    }
    // A child rectangle of the screen, anchored at its centre.
    engine::RectTransform* Child(const char* name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create<engine::RectTransform>(name, parent ? parent : screen);
        auto* rt = static_cast<engine::RectTransform*>(go->transform());
        rt->SetSizeDelta({100, 100});
        return rt;
    }
    // Runs frames until `done` holds and returns the scaled time then.
    float TimeWhen(const std::function<bool()>& done, int maxFrames = 2000) {
        EXPECT_TRUE(RunUntil(done, maxFrames));
        return engine::Time::time();
    }
    static float Now() { return engine::Time::time(); }

    engine::RectTransform* screen = nullptr;
};

}  // namespace tutorialtest
