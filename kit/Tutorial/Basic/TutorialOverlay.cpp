// TutorialOverlay: the delayed fade in, the fade out and their cancellation.
#include "kit/Tutorial/Basic/TutorialOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

namespace Tarnel {

// Fades a full-screen image in and out and ties the object's active state to those fades. Show and
// Hide share _cancelSource: each cancels the source it finds there, stores its own, starts a tween
// and waits out the fade time on its own token. ClearIfOwn then empties the slot unless a newer
// call has taken it.
void TutorialOverlay::Awake() {
    ManualSingletonMono<TutorialOverlay>::Awake();
    gameObject()->SetActive(false);
}

engine::Task<void> TutorialOverlay::Show(Param p, float delaySecond) {
    engine::Ref<TutorialOverlay> self(this);
    if (*_cancelSource) (*_cancelSource)->Cancel();
    const engine::CancellationTokenSource own;
    *_cancelSource = own;
    try {
        if (delaySecond > 0) {
            co_await TutorialElementUtils::WaitSeconds(delaySecond, own.Token());
            // The overlay may be destroyed during the wait, so its members are touched only after
            // this check.
            if (!self) co_return;
        }
        gameObject()->SetActive(true);
        if (engine::Image* img = _imgOverlay.Get()) {
            img->SetRaycastTarget(p.RayCast);
            // The tween of an interrupted Hide runs on through the delay and would compete with
            // the new fade if it were not killed here.
            engine::KillTweens(img);
            engine::FadeTo(img, p.Alpha, _durSecond);
        }
        co_await TutorialElementUtils::WaitSeconds(_durSecond, own.Token());
    } catch (...) {
        // Cancelled by a newer call, or failed: ends quietly.
    }
    if (self) self->ClearIfOwn(own);
}

engine::Task<void> TutorialOverlay::Hide() {
    engine::Ref<TutorialOverlay> self(this);
    if (*_cancelSource) (*_cancelSource)->Cancel();
    const engine::CancellationTokenSource own;
    bool finished = false;
    try {
        if (engine::Image* img = _imgOverlay.Get()) {
            engine::KillTweens(img);
            engine::FadeTo(img, 0.f, _durSecond);
        }
        *_cancelSource = own;
        co_await TutorialElementUtils::WaitSeconds(_durSecond, own.Token());
        finished = true;
    } catch (...) {
    }
    if (!self) co_return;
    // A Show that cancels this wait leaves finished false, so the overlay it needs stays active.
    if (finished) gameObject()->SetActive(false);
    ClearIfOwn(own);
}

void TutorialOverlay::ClearIfOwn(const engine::CancellationTokenSource& own) {
    // Only its own: a cancelled call must not leave the newer one uncancellable.
    if (*_cancelSource && **_cancelSource == own) *_cancelSource = std::nullopt;
}

}  // namespace Tarnel
