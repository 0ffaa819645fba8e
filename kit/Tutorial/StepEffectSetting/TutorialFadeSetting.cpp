// TutorialFadeSetting: the fade in, the fade out and their waits.
#include "kit/Tutorial/StepEffectSetting/TutorialFadeSetting.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

namespace Tarnel {

// Keeps at most one tween on a canvas group's alpha: the show, the hide and the disable each stop
// the previous tween first. When a step completes is timed by a separate wait and not by the
// tween's end, so stopping the tween does not cut short a wait already running.
void TutorialFadeSetting::KillFade() {
    _tweener->Kill(false);
    *_tweener = {};
}

engine::Task<void> TutorialFadeSetting::Show() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) co_return;
    KillFade();
    group->SetAlpha(_from);
    if (_instant) {
        // The group can be destroyed during the wait, so it is looked up again through a Ref
        // afterwards; the raw pointer could dangle by then.
        engine::Ref<engine::CanvasGroup> ref(group);
        if (_delay > 0) co_await TutorialElementUtils::WaitSeconds(_delay);
        if (auto* g = ref.Get()) g->SetAlpha(1);
        co_return;
    }
    *_tweener = engine::FadeTo(group, _to, _duration).SetDelay(_delay).SetLoops(_loops);
    co_await TutorialElementUtils::WaitSeconds(_duration + _delay);
}

engine::Task<void> TutorialFadeSetting::Hide() {
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) co_return;
    KillFade();
    if (!_isHide) co_return;
    if (_isHideInstant)
        group->SetAlpha(0);
    else
        *_tweener = engine::FadeTo(group, 0.f, _duration);
    co_await TutorialElementUtils::WaitSeconds(_duration);
}

void TutorialFadeSetting::OnDisable() {
    KillFade();
}

}  // namespace Tarnel
