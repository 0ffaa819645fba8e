// TutorialBlockTap: the timed block and its hide.
#include "kit/Tutorial/Basic/TutorialBlockTap.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

namespace Tarnel {

namespace {

engine::Task<void> HideAfter(engine::Ref<TutorialBlockTap> blocker, int64_t milliseconds) {
    co_await TutorialElementUtils::WaitMilliseconds(milliseconds);
    if (auto* b = blocker.Get()) b->Hide();
}

}  // namespace

void TutorialBlockTap::Awake() {
    Hide();
}

void TutorialBlockTap::Show(float duration) {
    if (*_state == State::Shown) return;
    if (auto* img = _imgBlockTap.Get()) img->gameObject()->SetActive(true);
    _state = State::Shown;
    // Whole seconds only; a negative duration blocks no longer than a zero one.
    const float whole = duration > 0 && std::isfinite(duration) ? std::trunc(duration) : 0.f;
    HideAfter(engine::Ref<TutorialBlockTap>(this), TutorialElementUtils::ToMilliseconds(whole)).Forget();
}

void TutorialBlockTap::Hide() {
    if (auto* img = _imgBlockTap.Get()) img->gameObject()->SetActive(false);
    _state = State::Hidden;
}

}  // namespace Tarnel
