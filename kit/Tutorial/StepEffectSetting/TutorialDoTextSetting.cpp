// TutorialDoTextSetting: the typewriter start, its kept text and its stop on disable.
#include "kit/Tutorial/StepEffectSetting/TutorialDoTextSetting.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TextTween.h"
#include "engine/ui/Text.h"

namespace Tarnel {

// Types a label's text out over time with a tween. Show takes the full text from the label,
// empties it and starts the tween, whose setter writes each partial text to the label and to
// _written. The next Show compares the two to tell its own leftovers from a new text. OnDisable
// stops the tween; Hide leaves it running.
float TutorialDoTextSetting::TypingSeconds(const std::string& text) const {
    // With _talkSpeed 0.05, 40 UTF-16 units take 2 seconds, unless kMinDuration is longer.
    return std::max(_talkSpeed * static_cast<float>(engine::TextTween::Utf16Length(text)), kMinDuration);
}

engine::Task<void> TutorialDoTextSetting::Show() {
    // Stopped before the label is read, so the old tween cannot write into the new run.
    _tweener->Kill(false);
    *_tweener = {};
    engine::Text* label = _txt.Get();
    if (!label) {
        engine::Debug::LogError("TutorialDoTextSetting " + gameObject()->name() + " has no label");
        co_return;
    }
    // A label left half-typed by this setting keeps the whole text; any other text is new.
    if (!*_written || **_written != label->text()) _originalText = label->text();
    label->SetText("");
    *_written = std::string();
    engine::Ref<engine::Text> ref(label);
    engine::Ref<TutorialDoTextSetting> self(this);
    *_tweener = engine::TypeText([ref] { return ref ? ref->text() : std::string(); },
                                 [ref, self](const std::string& s) {
                                     if (auto* t = ref.Get()) t->SetText(s);
                                     // If typing "Hello" stops at "Hel", label and _written both
                                     // hold "Hel", and the next Show types "Hello" again.
                                     if (auto* me = self.Get()) *me->_written = s;
                                 },
                                 _originalText, TypingSeconds(_originalText), true, label)
                    .SetDelay(_delay)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(_loops);
    co_return;
}

engine::Task<void> TutorialDoTextSetting::Hide() {
    co_return;
}

void TutorialDoTextSetting::OnDisable() {
    _tweener->Kill(false);
    *_tweener = {};
}

}  // namespace Tarnel
