// TutorialDoTextSetting: types a label's text out letter by letter when its step shows.
#pragma once

#include <optional>
#include <string>

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace engine {
class Text;
}

namespace Tarnel {

class TutorialDoTextSetting : public TutorialStepSetting {
  public:
    // The shortest typing time, seconds.
    static constexpr float kMinDuration = 1.3f;

    TutorialDoTextSetting() = default;
    TutorialDoTextSetting(const TutorialDoTextSetting&) = default;

    // Authored in the scene.
    engine::Ref<engine::Text> _txt;  // required
    float _talkSpeed = 0.04f;        // seconds per character (UTF-16 unit)
    float _delay = 0;                // seconds before the typing starts
    int _loops = 0;                  // the tween's count: -1 endless, 0 and 1 play once

    // The text being typed. Taken from the label at a show, except when the label still holds what
    // this setting last wrote: a typing cut short by a hide then types its whole text again.
    std::string _originalText;

    // Stops a running typing where it stands, empties the label and types the text over
    // max(_talkSpeed × its UTF-16 length, kMinDuration) seconds, linear, rich-text tags whole, after
    // _delay; completes at once (the step does not wait for the typing).
    engine::Task<void> Show() override;
    // Nothing: the text stays. Completes at once.
    engine::Task<void> Hide() override;
    // Stops the typing where it stands and forgets it.
    void OnDisable() override;

    // max(_talkSpeed × UTF-16 length of `text`, kMinDuration).
    float TypingSeconds(const std::string& text) const;
    const engine::Tween& Tweener() const { return *_tweener; }

  private:
    engine::NotCloned<engine::Tween> _tweener;
    engine::NotCloned<std::optional<std::string>> _written;  // the label's text as this setting last set it
};

}  // namespace Tarnel
