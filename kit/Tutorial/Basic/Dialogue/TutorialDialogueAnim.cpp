// TutorialDialogueAnim: showing and hiding the box's animated parts.
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueAnim.h"

namespace Tarnel {

// Passes the box's show and hide on to its animated parts, skipping empty references; Show calls
// the parts whatever their state, while Hide reads VisibilityState first.
void TutorialDialogueAnim::Show() {
    for (auto& comp : _lstAnimComps)
        if (comp) comp->Show();
}

void TutorialDialogueAnim::Hide(bool instant) {
    for (auto& comp : _lstAnimComps) {
        if (!comp) continue;
        const auto state = comp->VisibilityState;
        if (state == Orvik::VisibilityState::Showing || state == Orvik::VisibilityState::Shown)
            comp->Hide(instant);
    }
}

}  // namespace Tarnel
