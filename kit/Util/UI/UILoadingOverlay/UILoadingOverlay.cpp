// The three looks of the blocking overlay.
#include "kit/Util/UI/UILoadingOverlay/UILoadingOverlay.h"

namespace Tarnel {

// Switches a blocking overlay between three looks by way of their toggles, and starts with all of
// them hidden when this object is the registered instance.
void UILoadingOverlay::Awake() {
    ManualSingletonMono::Awake();
    if (Instance() != this) return;
    Hide();
}

void UILoadingOverlay::Show(Option opt) {
    _opt = opt;
    Orvik::ZunToggle* t = nullptr;
    switch (opt) {
        case Option::Empty:
            t = _ztgEmpty.Get();
            break;
        case Option::LoadingIcon:
            t = _ztgLoadingIcon.Get();
            break;
        case Option::LoadingProcess:
            t = _ztgLoadingProcess.Get();
            break;
    }
    // With no toggle set for the look, _opt still changes but the screen stays as it was.
    if (t) t->Show();
}

void UILoadingOverlay::Hide() {
    for (auto* r : {&_ztgEmpty, &_ztgLoadingIcon, &_ztgLoadingProcess})
        if (auto* t = r->Get()) t->SetVisible(false);
}

}  // namespace Tarnel
