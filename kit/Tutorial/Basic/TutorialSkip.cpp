// TutorialSkip: placing and showing the skip button, and its tap.
#include "kit/Tutorial/Basic/TutorialSkip.h"

#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/RectTransform.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"
#include "kit/Tutorial/Basic/TutorialManager.h"
#include "kit/Tutorial/Basic/TutorialStep.h"
#include "kit/Util/Utils/UI/RectTransformUtils.h"

namespace Tarnel {

namespace {

// Places a button at an anchor corner, activates it at once or after a detached wait, and turns
// its tap into a Skip call on the step the manager is playing. Show also stores whether that tap
// hides the button, which OnButtonClick reads later.
engine::Task<void> ActivateAfter(engine::Ref<engine::RectTransform> button, int milliseconds) {
    co_await TutorialElementUtils::WaitMilliseconds(milliseconds);
    if (auto* rt = button.Get()) rt->gameObject()->SetActive(true);
}

}  // namespace

void TutorialSkip::Show(int alignment, engine::Vector2 anchorPosition, int milisecondDelay,
                        bool inactiveAfterClick) {
    _inactiveAfterClick = inactiveAfterClick;
    engine::RectTransform* button = _rTrans.Get();
    if (!button) return;
    RectTransformUtils::SetAnchorCorner(button, alignment);
    // The anchored position is an offset from the anchors, so the corner has to be set first.
    button->SetAnchoredPosition(anchorPosition);
    if (milisecondDelay > 0)
        ActivateAfter(engine::Ref<engine::RectTransform>(button), milisecondDelay).Forget();
    else
        button->gameObject()->SetActive(true);
}

void TutorialSkip::Hide() {
    if (auto* button = _rTrans.Get()) button->gameObject()->SetActive(false);
}

void TutorialSkip::OnButtonClick() {
    auto* manager = TutorialManager::IsInstanceValid() ? TutorialManager::Instance() : nullptr;
    TutorialStep* step = manager ? manager->CurrentStep() : nullptr;
    if (!step) return;
    // Hidden before Skip runs, so a step that shows the button again from its Skip is not undone.
    if (_inactiveAfterClick) Hide();
    step->Skip();
}

}  // namespace Tarnel
