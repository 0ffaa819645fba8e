// The game's button.
#include "game/UI/UIVantorButton.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace Vantor {

// Adds a repeated hold action and swapped looks to the engine's button, whose own handler runs
// first in each pointer and state override. The pointer handlers only set or clear the held state;
// Update sums the time and invokes the action.
void UIVantorButton::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    _isHeldDown = true;
}

void UIVantorButton::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    _isHeldDown = false;
    // Makes the next press wait the full start time again.
    _interval = 0;
}

void UIVantorButton::Update() {
    if (!UseHoldAction || !_isHeldDown) return;
    _interval += engine::Time::deltaTime();
    // Frame times summed in float fall a hair short of whole periods (0.9 + 6 x 1/60 < 1).
    constexpr float kSlack = 1e-4f;
    if (_interval + kSlack >= TimeStartHoldAction) {
        // Set back by one interval, not to zero: with 1 and 0.1 the timer resumes at 0.9, so the
        // next action follows 0.1 seconds later. At most one action runs per frame.
        _interval = TimeStartHoldAction - HoldActionInterval;
        HoldAction.Invoke();
    }
}

void UIVantorButton::DoStateTransition(SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    if (!UseSwapEffect) return;
    // The texts are swapped only as a pair, so a button with just one of them never hides it.
    const bool both = NormalText && DisableText;
    // States other than Disabled and Normal keep the look last set.
    if (state == SelectionState::Disabled) {
        if (auto* img = image(); img && DisableSprite) img->SetSprite(DisableSprite);
        if (both) {
            DisableText->SetActive(true);
            NormalText->SetActive(false);
        }
    } else if (state == SelectionState::Normal) {
        if (auto* img = image(); img && NormalSprite) img->SetSprite(NormalSprite);
        if (both) {
            NormalText->SetActive(true);
            DisableText->SetActive(false);
        }
    }
}

}  // namespace Vantor
