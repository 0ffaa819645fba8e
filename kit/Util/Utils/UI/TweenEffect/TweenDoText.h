// TweenDoText: typewriter text on a label, with a completion callback and an instant finish.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Tarnel {

// Types in scaled game time. The component keeps the last message it was given and Stop always
// shows that one, so a typing cut short (by Stop or by disabling) never loses its text.
class TweenDoText : public engine::Behaviour {
  public:
    TweenDoText() = default;
    TweenDoText(const TweenDoText&) = default;

    engine::Ref<engine::Text> _txt;  // the label typed into
    float _talkSpeed = 0.04f;        // seconds per character
    float _minDuration = 1.3f;       // shortest typing time of one message

    engine::Text* Txt() const { return _txt.Get(); }
    float TalkSpeed() const { return _talkSpeed; }
    void TalkSpeed(float secondsPerCharacter) { _talkSpeed = secondsPerCharacter; }

    // Clears the label and types `message` over max(_talkSpeed x UTF-16 length, _minDuration)
    // seconds after `delaySecond`, linear, `loops` times (0 and 1 once, -1 endless), markup tags
    // written whole. `completeCb` runs once when the last loop ends; a callback of an earlier, still
    // running Play is dropped unrun. No message (nullopt): nothing changes, a running typing goes on
    // with its own callback and the kept message stays.
    void Play(std::optional<std::string> message, float delaySecond = 0, int loops = 0,
              std::function<void()> completeCb = {});
    // Ends the typing at once: the label shows the kept message whole and a pending callback runs
    // once. After a completed typing it only sets the text again.
    void Stop();
    bool IsTweenerRunning() const;
    const std::string& Message() const { return _message; }

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void KillTweener();

    engine::NotCloned<engine::Tween> _tweener;
    std::string _message;
    engine::NotCloned<std::function<void()>> _completeCb;
};

}  // namespace Tarnel
