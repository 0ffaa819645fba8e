// Step setting test scene: the screen of TutorialElementTest with the shared elements (overlay, tip,
// hand, focus mask, skip button), a manager and steps whose objects toggle in one group.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Tutorial/Basic/TutorialHand.h"
#include "kit/Tutorial/Basic/TutorialManager.h"
#include "kit/Tutorial/Basic/TutorialOverlay.h"
#include "kit/Tutorial/Basic/TutorialSkip.h"
#include "kit/Tutorial/Basic/TutorialStep.h"
#include "kit/Tutorial/Basic/TutorialTip.h"
#include "kit/Tutorial/TutorialElementFixture.h"
#include "kit/Util/Utils/UI/InvertMask/UIFocusMaskController.h"

namespace tutorialtest {

// Builds a tutorial screen piece by piece for step setting tests. SetUp makes only the manager and
// the steps' toggle group; a test then adds the elements it needs, lists steps with AddStep and
// hangs settings on them with AddSetting, which needs the step first. The helpers wire component
// fields by hand and keep plain pointers for the test to inspect. Tasks are driven with Await, and
// TearDown compares the logged errors with the number the test announced.
class StepSettingTest : public TutorialElementTest {
  protected:
    void SetUp() override {
        TutorialElementTest::SetUp();
        manager = engine::GameObject::Create("TutorialManager")->AddComponent<Tarnel::TutorialManager>();
        group = engine::GameObject::Create("Steps")->AddComponent<Orvik::ZunToggleGroup>();
    }
    void TearDown() override {
        // Counted before the base teardown, so errors logged by the teardown itself do not enter
        // the comparison.
        EXPECT_EQ(CountLogged(engine::LogLevel::Error), expectedErrors);
        TutorialElementTest::TearDown();
    }

    void AddOverlay() {
        auto* rt = Child("Overlay");
        overlayImg = rt->gameObject()->AddComponent<engine::Image>();
        // Alpha 0: the overlay starts fully transparent, so any dimming seen later was put there
        // by the code under test.
        overlayImg->SetColor({0, 0, 0, 0});
        overlay = rt->gameObject()->AddComponent<Tarnel::TutorialOverlay>();
        overlay->_imgOverlay = overlayImg;
    }
    void AddTip() {
        auto* go = Child("Tip")->gameObject();
        tipGroup = go->AddComponent<engine::CanvasGroup>();
        auto* bubble = Child("Bubble", go->transform());
        tipText = Child("Text", bubble)->gameObject()->AddComponent<engine::Text>();
        tip = go->AddComponent<Tarnel::TutorialTip>();
        // The bubble is the rectangle the tip works on, while the canvas group sits on the tip's
        // root, so fading covers bubble and text together.
        tip->_rTrans = bubble;
        tip->_txtTip = tipText;
        tip->_canvasGroup = tipGroup;
    }
    void AddHand() {
        auto* rt = Child("Hand");
        hand = rt->gameObject()->AddComponent<Tarnel::TutorialHand>();
        hand->_rTrans = rt;
        handRt = rt;
    }
    void AddFocusMask() {
        auto* dim = Child("FocusMask");
        dim->SetSizeDelta({1080, 1920});
        maskHole = Child("Hole", dim);
        auto* shapes = maskHole->gameObject()->AddComponent<Orvik::ZunToggleGroup>();
        std::vector<engine::Ref<Orvik::ZunToggle>> toggles;
        for (int i = 0; i < 2; ++i) {
            auto* go = engine::GameObject::Create("Shape", maskHole);
            // Hidden before the toggle is added, and the group is set while still hidden, so a
            // shape is never active without its group.
            go->SetActive(false);
            auto* t = go->AddComponent<Orvik::ZunToggle>();
            t->group = shapes;
            toggles.emplace_back(t);
        }
        mask = dim->gameObject()->AddComponent<Tarnel::UIFocusMaskController>();
        mask->_rTrans = maskHole;
        mask->_lstZtgShapes = std::move(toggles);
    }
    void AddSkip() {
        auto* rt = Child("Skip");
        skip = rt->gameObject()->AddComponent<Tarnel::TutorialSkip>();
        skip->_rTrans = rt;
        // Hidden only after the component is added and wired, the other way round from shapes and
        // steps.
        rt->gameObject()->SetActive(false);
    }
    void AddAllElements() {
        AddOverlay();
        AddTip();
        AddHand();
        AddFocusMask();
        AddSkip();
    }

    // A listed step whose object (hidden until the step shows) holds its settings.
    Tarnel::TutorialStep* AddStep(const std::string& id, const std::string& next = "") {
        auto* go = engine::GameObject::Create("Step_" + id, group->transform());
        go->SetActive(false);
        auto* toggle = go->AddComponent<Orvik::ZunToggle>();
        toggle->group = group;
        auto* step = go->AddComponent<Tarnel::TutorialStep>();
        step->_step = id;
        step->_nextStep = next;
        step->_zunToggle = toggle;
        // Steps are listed in call order, and nothing here checks for an id used twice.
        manager->ListSteps.push_back(step);
        return step;
    }
    // A setting of type S on the step's object, listed in its settings.
    template <class S>
    S* AddSetting(Tarnel::TutorialStep* step) {
        auto* s = step->gameObject()->AddComponent<S>();
        // Settings are listed in call order; calling again with the same S adds a second
        // component.
        step->_listSettings.push_back(s);
        return s;
    }
    // A target rectangle on the screen at local point `local` (the screen point local + (540, 960)).
    engine::RectTransform* Target(engine::Vector2 local, const char* name = "Target") {
        // For example, local (100, -60) lies at screen point (640, 900).
        auto* rt = Child(name);
        rt->SetAnchoredPosition(local);
        return rt;
    }
    // False both when the frames run out and when the task ended with an error. The error is not
    // rethrown, so a test that wants it has to ask the task.
    bool Await(const engine::Task<void>& t, int maxFrames = 2000) {
        const bool done = RunUntil([&] { return t.IsCompleted(); }, maxFrames);
        return done && !t.IsFaulted();
    }
    // Reads the object's own flag only: a child switched on under a hidden parent still counts as
    // active.
    static bool Active(const engine::Component* c) { return c->gameObject()->activeSelf(); }

    // A test that provokes error lines must set this to their exact number, or TearDown fails it.
    int expectedErrors = 0;
    Tarnel::TutorialManager* manager = nullptr;
    Orvik::ZunToggleGroup* group = nullptr;
    // This and the pointers below stay null until the matching Add call.
    Tarnel::TutorialOverlay* overlay = nullptr;
    engine::Image* overlayImg = nullptr;
    Tarnel::TutorialTip* tip = nullptr;
    engine::CanvasGroup* tipGroup = nullptr;
    engine::Text* tipText = nullptr;
    Tarnel::TutorialHand* hand = nullptr;
    engine::RectTransform* handRt = nullptr;
    Tarnel::UIFocusMaskController* mask = nullptr;
    engine::RectTransform* maskHole = nullptr;
    Tarnel::TutorialSkip* skip = nullptr;
};

}  // namespace tutorialtest
