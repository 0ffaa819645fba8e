// TutorialStep: one scene-authored step of a tutorial chain, with its settings and state machine.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"
#include "kit/Tutorial/Basic/TutorialStepState.h"

namespace Tarnel {

class TutorialStep : public engine::Behaviour {
  public:
    // Raised after every state change with the new state, which State() already returns.
    using OnStageChangeEvent = engine::Event<TutorialStepState>;

    TutorialStep() = default;

    // Authored in the scene.
    std::string _step;
    std::string _nextStep;                     // empty or unknown: the chain ends after this step
    engine::Ref<Orvik::ZunToggle> _zunToggle;  // required
    std::vector<engine::Ref<TutorialStepSetting>> _listSettings;  // started in this order
    OnStageChangeEvent OnStateChange;

    // Shows the step and completes once it has been hidden again (by Next). Ends quietly when the
    // step is destroyed meanwhile; a failing hide ends it with that failure.
    virtual engine::Task<void> Play();

  protected:
    // Showing, the step's objects shown, every setting's show awaited together, Shown.
    virtual engine::Task<void> Show();
    // Hidding, every setting's hide awaited together, the step's objects hidden, Hiden.
    virtual engine::Task<void> Hide();

  public:
    // A hook for the skip button; the base step does nothing.
    virtual void Skip() {}

    // Hides the step when it is Shown; otherwise does nothing. The hiding runs on by itself.
    void Next();
    bool CanNext() const { return _state == TutorialStepState::Shown; }

    const std::string& Step() const { return _step; }
    const std::string& NextStep() const { return _nextStep; }
    void NextStep(std::string next) { _nextStep = std::move(next); }
    TutorialStepState State() const { return _state; }

  private:
    void SetState(TutorialStepState state);
    Orvik::ZunToggle& RequireToggle() const;
    std::vector<engine::Task<void>> StartSettings(bool show);

    // A copy starts hidden, with no hide running.
    engine::NotCloned<TutorialStepState, TutorialStepState::Hiden> _state;
    engine::NotCloned<engine::Task<void>> _hiding;  // the hide that Next started; Play reports its failure
};

}  // namespace Tarnel
