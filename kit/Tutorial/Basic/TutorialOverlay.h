// TutorialOverlay: the tutorial's full-screen dimming image, which may also swallow taps.
#pragma once

#include <optional>

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace engine {
class Image;
}

namespace Tarnel {

// Hidden when created. Each Show or Hide cancels the wait of the call before it: the latest call
// wins and the cancelled one ends quietly with no further effect.
class TutorialOverlay : public Orvik::ManualSingletonMono<TutorialOverlay> {
  public:
    struct Param {
        float Alpha = 0.7f;    // the opacity to fade to, 0 to 1
        bool RayCast = false;  // the image catches taps, blocking everything under it
    };

    TutorialOverlay() = default;
    TutorialOverlay(const TutorialOverlay&) = default;

    // Authored in the scene.
    engine::Ref<engine::Image> _imgOverlay;
    float _durSecond = 0.25f;  // the fade time

    // Registers and hides the overlay.
    void Awake() override;

    // After the delay (whole milliseconds of scaled time) activates the overlay and fades the
    // image from its alpha to p.Alpha over _durSecond; completes after that time. Never fails.
    engine::Task<void> Show(Param p, float delaySecond);
    // Fades the image to 0 over _durSecond, then deactivates the overlay (not when a newer call
    // cancelled the wait). Never fails.
    engine::Task<void> Hide();

    const std::optional<engine::CancellationTokenSource>& CancelSource() const { return *_cancelSource; }

  private:
    void ClearIfOwn(const engine::CancellationTokenSource& own);

    engine::NotCloned<std::optional<engine::CancellationTokenSource>> _cancelSource;
};

}  // namespace Tarnel
