// TutorialManager: the scene singleton that plays chains of tutorial steps by step id.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "kit/Tutorial/Basic/TutorialStep.h"

namespace Tarnel {

class TutorialSkip;  // the shared skip button; the manager only holds it for the steps
class TutorialBridge;

class TutorialManager : public Orvik::ManualSingletonMono<TutorialManager> {
  public:
    TutorialManager() = default;

    // Authored in the scene.
    engine::Ref<TutorialSkip> Skip;  // may be none
    // Filled by callers through RegisterEvent or Subscribe; the manager never raises it.
    engine::Event<std::string> OnCompleteStep;
    std::vector<engine::Ref<TutorialStep>> ListSteps;

    // Plays the chain that starts at `startStep`, following each finished step's NextStep until
    // no listed step has it. Refused with an error line while a step is current; ends at once for
    // an unknown id. A failure inside a step is logged and ends the chain; CurrentStep is none
    // again on every way out. The chain runs on when the returned task is dropped.
    engine::Task<void> Play(std::string startStep);
    // The first listed step whose id equals `stepType` exactly; null for an empty or unknown id.
    TutorialStep* GetStep(std::string_view stepType) const;
    TutorialStep* CurrentStep() const { return _currentStep->Get(); }

    // Replaces any registered bridge.
    void RegisterTutorialInScene(TutorialBridge* linker);
    // Forgets the registered bridge only when it is `linker`.
    void UnRegisterTutorialInScene(TutorialBridge* linker);
    TutorialBridge* CurrentBridge() const;

    // Replaces every callback of OnCompleteStep with this one.
    void RegisterEvent(std::function<void(std::string)> onCompleteStep);

  private:
    engine::Task<void> RunChain(std::string startStep);

    // The running chain and the scene's bridge are the original's own: a copy starts idle.
    engine::NotCloned<engine::Ref<TutorialStep>> _currentStep;
    engine::NotCloned<engine::Ref<TutorialBridge>> _tutInScene;
    // Advanced by each chain that starts; a chain that finds another one started since stops
    // without touching CurrentStep (its step was destroyed and a new chain began).
    engine::NotCloned<uint64_t> _chain;
    engine::NotCloned<engine::Task<void>>
        _chainTask;  // the latest chain; dies with the manager when nobody awaits it
};

}  // namespace Tarnel
