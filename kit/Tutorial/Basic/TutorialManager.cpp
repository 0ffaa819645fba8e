// TutorialManager: chain playing, step lookup and the scene bridge registration.
#include "kit/Tutorial/Basic/TutorialManager.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "kit/Tutorial/Basic/TutorialBridge.h"

namespace Tarnel {

engine::Task<void> TutorialManager::Play(std::string startStep) {
    if (_currentStep) {
        engine::Debug::LogError("CurrentStep is running");
        co_return;
    }
    // The manager holds the chain, so it runs on when the caller drops this task.
    engine::Task<void> chain = RunChain(std::move(startStep));
    _chainTask = chain;
    co_await chain;
}

engine::Task<void> TutorialManager::RunChain(std::string startStep) {
    engine::Ref<TutorialManager> self(this);
    const uint64_t chain = ++_chain;
    _currentStep = GetStep(startStep);
    try {
        while (TutorialStep* step = _currentStep->Get()) {
            engine::Ref<TutorialStep> played(step);
            co_await step->Play();
            if (!self || self->_chain != chain) co_return;
            // Looked up only now: the step may have changed its successor while it ran.
            TutorialStep* finished = played.Get();
            _currentStep = finished ? GetStep(finished->NextStep()) : nullptr;
        }
    } catch (...) {
        if (self && self->_chain == chain) self->_currentStep = nullptr;
        engine::Engine::LogUnhandled(std::current_exception());
    }
}

TutorialStep* TutorialManager::GetStep(std::string_view stepType) const {
    if (stepType.empty()) return nullptr;
    for (const auto& ref : ListSteps)
        if (TutorialStep* step = ref.Get(); step && step->Step() == stepType) return step;
    return nullptr;
}

void TutorialManager::RegisterTutorialInScene(TutorialBridge* linker) {
    _tutInScene = linker;
}

void TutorialManager::UnRegisterTutorialInScene(TutorialBridge* linker) {
    if (_tutInScene->Get() == linker) _tutInScene = nullptr;
}

TutorialBridge* TutorialManager::CurrentBridge() const {
    return _tutInScene->Get();
}

void TutorialManager::RegisterEvent(std::function<void(std::string)> onCompleteStep) {
    OnCompleteStep.Clear();
    if (onCompleteStep) OnCompleteStep.Subscribe(std::move(onCompleteStep));
}

}  // namespace Tarnel
