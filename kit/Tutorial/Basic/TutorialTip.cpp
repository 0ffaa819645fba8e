// TutorialTip: the delayed fade in of the bubble, its hides and the shared localiser.
#include "kit/Tutorial/Basic/TutorialTip.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

namespace Tarnel {

TutorialTip::LocalizedFunc& TutorialTip::_localizedFunc() {
    static LocalizedFunc func;
    static bool hooked = [] {
        // A test reset forgets the host's localiser with the rest of the old world.
        engine::Engine::AddResetHook([] { func = nullptr; });
        return true;
    }();
    (void)hooked;
    return func;
}

void TutorialTip::RegisterLingoLocalize(LocalizedFunc func) {
    _localizedFunc() = std::move(func);
}

std::string TutorialTip::GetMessage(const Param& p) {
    if (!p.UseLingo) return p.Message;
    const LocalizedFunc& func = _localizedFunc();
    return func ? func(p.Message) : std::string();
}

void TutorialTip::Awake() {
    ManualSingletonMono<TutorialTip>::Awake();
    gameObject()->SetActive(false);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0);
}

void TutorialTip::ClearIfOwn(const engine::CancellationTokenSource& own) {
    // Only its own: a cancelled call must not leave the newer one uncancellable.
    if (*_cancelSource && **_cancelSource == own) *_cancelSource = std::nullopt;
}

engine::Task<void> TutorialTip::Show(std::optional<Param> p, float delaySecond) {
    if (!p) co_return;
    engine::Ref<TutorialTip> self(this);
    if (*_cancelSource) (*_cancelSource)->Cancel();
    const engine::CancellationTokenSource own;
    *_cancelSource = own;
    try {
        if (delaySecond > 0) {
            co_await TutorialElementUtils::WaitSeconds(delaySecond, own.Token());
            if (!self) co_return;
        }
        engine::CanvasGroup* group = _canvasGroup.Get();
        if (group) engine::KillTweens(group);
        gameObject()->SetActive(true);
        engine::Text* label = _txtTip.Get();
        if (label) label->SetText(GetMessage(*p));
        engine::RectTransform* bubble = _rTrans.Get();
        TutorialElementUtils::PlaceOnScreenPoint(bubble, p->ScreenPoint);
        // The label inside the bubble mirrors back, so a mirrored bubble carries readable text.
        const engine::Vector3 flip{p->FlipX, 1, 0};
        if (bubble) bubble->SetLocalScale(flip);
        if (label) label->transform()->SetLocalScale(flip);
        if (group) engine::FadeTo(group, 1.f, _durSecond);
        co_await TutorialElementUtils::WaitSeconds(_durSecond, own.Token());
    } catch (...) {
        // Cancelled by a newer call, or failed: ends quietly.
    }
    if (self) self->ClearIfOwn(own);
}

engine::Task<void> TutorialTip::Hide(bool instant) {
    engine::Ref<TutorialTip> self(this);
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (group) engine::KillTweens(group);
    if (*_cancelSource) {
        (*_cancelSource)->Cancel();
        *_cancelSource = std::nullopt;
    }
    if (instant) {
        if (group) group->SetAlpha(0);
        gameObject()->SetActive(false);
        co_return;
    }
    const engine::CancellationTokenSource own;
    *_cancelSource = own;
    try {
        if (group) engine::FadeTo(group, 0.f, _durSecond);
        co_await TutorialElementUtils::WaitSeconds(_durSecond, own.Token());
    } catch (...) {
    }
    if (self) self->ClearIfOwn(own);
}

}  // namespace Tarnel
