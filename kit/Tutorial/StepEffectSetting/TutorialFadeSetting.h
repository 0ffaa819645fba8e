// TutorialFadeSetting: fades a canvas group in when its step shows and, when asked, out when it hides.
#pragma once

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace engine {
class CanvasGroup;
}

namespace Tarnel {

class TutorialFadeSetting : public TutorialStepSetting {
  public:
    TutorialFadeSetting() = default;
    TutorialFadeSetting(const TutorialFadeSetting&) = default;

    // Authored in the scene. Times in seconds, waited as whole milliseconds of scaled time.
    engine::Ref<engine::CanvasGroup> _canvasGroup;  // none: both sides complete at once
    float _from = 0;
    float _to = 0;
    float _delay = 0;
    float _duration = 0.5f;
    int _loops = 1;
    bool _instant = false;        // the show jumps to alpha 1 (not _to) after _delay
    bool _isHide = false;         // the hide fades out
    bool _isHideInstant = false;  // the hide jumps to 0, and still waits _duration

    // Stops the running fade and sets _from; then either (instant) waits _delay and sets 1, or fades
    // to _to over _duration after _delay with _loops loops and completes after _duration + _delay.
    // Loops beyond the first go on after the show has completed.
    engine::Task<void> Show() override;
    // Stops the running fade where it stands; with _isHide then fades (or jumps) to 0 and completes
    // after _duration.
    engine::Task<void> Hide() override;
    // Stops the running fade where it stands and forgets it.
    void OnDisable() override;

    const engine::Tween& Tweener() const { return *_tweener; }

  private:
    void KillFade();

    engine::NotCloned<engine::Tween> _tweener;
};

}  // namespace Tarnel
