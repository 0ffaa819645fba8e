// Tutorial test scene: a manager, steps switched by one toggle group, and timed fake settings.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/task/Waits.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Tutorial/Basic/TutorialManager.h"
#include "kit/Tutorial/Basic/TutorialStep.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"
#include "support/Headless.h"

namespace tutorialtest {

using Tarnel::TutorialManager;
using Tarnel::TutorialStep;
using Tarnel::TutorialStepState;

// A setting whose sides wait a number of scaled seconds (negative: complete at once) and may fail
// when they end. Each side writes "<name>:show" or "<name>:hide" to the journal when it starts.
class FakeSetting : public Tarnel::TutorialStepSetting {
  public:
    std::string name;
    double showSeconds = -1;
    double hideSeconds = -1;
    bool failShow = false;
    bool failHide = false;
    std::shared_ptr<std::vector<std::string>> journal;

    engine::Task<void> Show() override { return Side(name + ":show", showSeconds, failShow, journal); }
    engine::Task<void> Hide() override { return Side(name + ":hide", hideSeconds, failHide, journal); }

  private:
    // Takes everything by value: the frame may outlive this component.
    static engine::Task<void> Side(std::string what, double seconds, bool fail,
                                   std::shared_ptr<std::vector<std::string>> journal) {
        if (journal) journal->push_back(what);
        if (seconds >= 0) co_await engine::Delay(seconds);
        if (fail) throw std::runtime_error(what + " failed");
    }
};

class TutorialTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        journal = std::make_shared<std::vector<std::string>>();
        managerObj = engine::GameObject::Create("TutorialManager");
        manager = managerObj->AddComponent<TutorialManager>();
        group = engine::GameObject::Create("Steps")->AddComponent<Orvik::ZunToggleGroup>();
    }

    // A listed step with its own toggled object; every state change goes to the journal as
    // "<id>=<state>" together with what State() reads at that moment.
    TutorialStep* AddStep(const std::string& id, const std::string& next) {
        auto* go = engine::GameObject::Create("Step_" + id, group->transform());
        go->SetActive(false);  // authored hidden; the toggle group shows it
        auto* toggle = go->AddComponent<Orvik::ZunToggle>();
        toggle->group = group;
        auto* step = go->AddComponent<TutorialStep>();
        step->_step = id;
        step->_nextStep = next;
        step->_zunToggle = toggle;
        step->OnStateChange.Subscribe([this, step, id](TutorialStepState s) {
            std::string line = id + "=" + engine::EnumName(s);
            if (step->State() != s) line += "(State " + engine::EnumName(step->State()) + ")";
            journal->push_back(line);
        });
        manager->ListSteps.push_back(step);
        return step;
    }
    FakeSetting* AddSetting(TutorialStep* step, const std::string& name, double showSeconds = -1,
                            double hideSeconds = -1) {
        auto* s = engine::GameObject::Create("Setting_" + name)->AddComponent<FakeSetting>();
        s->name = name;
        s->showSeconds = showSeconds;
        s->hideSeconds = hideSeconds;
        s->journal = journal;
        step->_listSettings.push_back(s);
        return s;
    }
    // Calls Next on the current step once a frame whenever it is Shown, until the chain ends.
    bool RunChainToEnd(const engine::Task<void>& play, int maxFrames = 2000) {
        return RunUntil(
            [&] {
                if (auto* s = manager->CurrentStep()) s->Next();
                return play.IsCompleted();
            },
            maxFrames);
    }
    static bool Visible(TutorialStep* step) { return step->gameObject()->activeSelf(); }
    std::vector<std::string> Journal() const { return *journal; }

    std::shared_ptr<std::vector<std::string>> journal;
    engine::GameObject* managerObj = nullptr;
    TutorialManager* manager = nullptr;
    Orvik::ZunToggleGroup* group = nullptr;
};

}  // namespace tutorialtest
