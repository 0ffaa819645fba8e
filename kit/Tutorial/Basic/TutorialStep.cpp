// TutorialStep: showing and hiding a step through its toggle and settings, and its state events.
#include "kit/Tutorial/Basic/TutorialStep.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/task/Waits.h"

namespace Tarnel {

engine::Task<void> TutorialStep::Play() {
    engine::Ref<TutorialStep> self(this);
    co_await Show();
    // Checked before the first wait: a step hidden within the show ends without a frame's delay.
    while (self && self->_state != TutorialStepState::Hiden) {
        if (self->_hiding->IsFaulted()) {
            std::exception_ptr failure = self->_hiding->Exception();
            self->_hiding = {};
            std::rethrow_exception(failure);
        }
        co_await engine::NextFrame();
    }
}

engine::Task<void> TutorialStep::Show() {
    engine::Ref<TutorialStep> self(this);
    SetState(TutorialStepState::Showing);
    RequireToggle().Show();
    std::vector<engine::Task<void>> shows = StartSettings(true);
    if (!shows.empty()) {
        co_await engine::WhenAll(std::move(shows));
        if (!self) co_return;
    }
    SetState(TutorialStepState::Shown);
}

engine::Task<void> TutorialStep::Hide() {
    engine::Ref<TutorialStep> self(this);
    SetState(TutorialStepState::Hidding);
    std::vector<engine::Task<void>> hides = StartSettings(false);
    if (!hides.empty()) {
        co_await engine::WhenAll(std::move(hides));
        if (!self) co_return;
    }
    RequireToggle().SetVisible(false);
    SetState(TutorialStepState::Hiden);
}

void TutorialStep::Next() {
    if (!CanNext()) return;
    // State is Hidding before this returns, so a second Next during the hide does nothing.
    _hiding = Hide();
}

void TutorialStep::SetState(TutorialStepState state) {
    _state = state;
    OnStateChange.Invoke(state);
}

Orvik::ZunToggle& TutorialStep::RequireToggle() const {
    auto* toggle = _zunToggle.Get();
    if (!toggle) throw std::logic_error("TutorialStep " + _step + " has no ZunToggle");
    return *toggle;
}

std::vector<engine::Task<void>> TutorialStep::StartSettings(bool show) {
    // A copy: a setting may change the list while it starts.
    const std::vector<engine::Ref<TutorialStepSetting>> settings = _listSettings;
    std::vector<engine::Task<void>> tasks;
    tasks.reserve(settings.size());
    // Each side is started before the next setting's, so they run side by side.
    for (const auto& ref : settings) {
        TutorialStepSetting* setting = ref.Get();
        if (!setting) {
            engine::Debug::LogError("TutorialStep " + _step + " has a missing setting");
            continue;
        }
        tasks.push_back(show ? setting->Show() : setting->Hide());
    }
    return tasks;
}

}  // namespace Tarnel
