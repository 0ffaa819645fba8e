// TutorialSkipSetting: shows the skip button while its step is up.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "kit/Tutorial/Basic/TutorialStepSetting.h"

namespace Tarnel {

class TutorialSkip;

class TutorialSkipSetting : public TutorialStepSetting {
  public:
    TutorialSkipSetting() = default;
    TutorialSkipSetting(const TutorialSkipSetting&) = default;

    // Authored in the scene.
    engine::Ref<TutorialSkip> _skip;  // required
    int _alignment = 7;               // anchor corner 0 upper left .. 8 lower right; 7 lower centre
    engine::Vector2 _anchorPos{0, 0};
    int _milisecondDelay = 0;
    bool _inactiveAfterClick = true;

    // Places the button and shows it after _milisecondDelay ms (that part runs on by itself, even
    // past the step's hide); completes at once.
    engine::Task<void> Show() override;
    // Hides the button; completes at once.
    engine::Task<void> Hide() override;
};

}  // namespace Tarnel
