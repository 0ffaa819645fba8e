// TweenDoText: typing tween, instant finish and the kept message.
#include "kit/Util/Utils/UI/TweenEffect/TweenDoText.h"

#include <algorithm>

#include "engine/tween/TextTween.h"
#include "engine/ui/Text.h"

namespace Tarnel {

void TweenDoText::Play(std::optional<std::string> message, float delaySecond, int loops,
                       std::function<void()> completeCb) {
    // Tested before any state is touched, so a running typing keeps its tween, text and callback.
    if (!message) return;
    _message = std::move(*message);
    *_completeCb = std::move(completeCb);
    // The message and callback are stored before the label is looked up. Without a label nothing
    // is typed, but both stay, and a later Stop still runs the callback.
    KillTweener();
    engine::Text* label = _txt.Get();
    if (!label) return;
    label->SetText("");
    // At the default speed 50 characters take 2 seconds, while 10 would take 0.4 and are raised to
    // the 1.3 second minimum.
    const float duration =
        std::max(_talkSpeed * static_cast<float>(engine::TextTween::Utf16Length(_message)), _minDuration);
    // The tween's getter and setter hold this reference rather than the raw pointer, so a label
    // destroyed during typing reads as empty text and is not written to.
    engine::Ref<engine::Text> ref(label);
    *_tweener = engine::TypeText([ref] { return ref ? ref->text() : std::string(); },
                                 [ref](const std::string& s) {
                                     if (ref) ref->SetText(s);
                                 },
                                 _message, duration, label->supportRichText(), label)
                    .SetDelay(delaySecond)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(loops, engine::LoopType::Restart)
                    .OnComplete([this] {
                        // The callback is moved out and both members are cleared before it runs.
                        // It may therefore call Play itself without its new tween and callback
                        // being wiped afterwards.
                        auto cb = std::move(*_completeCb);
                        *_completeCb = {};
                        *_tweener = {};
                        if (cb) cb();
                    });
}

// The tween is killed before the whole text is set, or its next step would overwrite that text
// with a partial one.
void TweenDoText::Stop() {
    KillTweener();
    if (engine::Text* label = _txt.Get()) label->SetText(_message);
    // Emptied before the call, so a second Stop, even from inside the callback, does not run it
    // again.
    auto cb = std::move(*_completeCb);
    *_completeCb = {};
    if (cb) cb();
}

bool TweenDoText::IsTweenerRunning() const {
    return _tweener->IsActive() && !_tweener->IsComplete();
}

// The callback is kept, not run: a Stop after disabling still shows the whole message and runs it.
void TweenDoText::OnDisable() {
    KillTweener();
}

void TweenDoText::OnDestroy() {
    KillTweener();
}

void TweenDoText::KillTweener() {
    if (_tweener->IsActive()) _tweener->Kill(false);
    *_tweener = {};
}

}  // namespace Tarnel
