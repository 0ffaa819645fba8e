// UIFocusMaskController: the scene's focus mask, a dimmed screen with a circle or rectangle hole put
// on one screen point.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"

namespace engine {
class RectTransform;
}

namespace Tarnel {

// Scene arrangement: the controller's object holds a full-screen overlay (an image with
// engine::CutoutMask) whose child `_rTrans` is the hole; each shape is an image under the hole with
// its ZunToggle, all in one toggle group. The overlay is drawn everywhere but inside the shown shape.
class UIFocusMaskController : public Orvik::ManualSingletonMono<UIFocusMaskController> {
  public:
    enum class Shape : int { Circle = 0, Rectangle = 1 };

    struct Param {
        engine::Vector2 ScreenPoint{};  // screen pixels
        engine::Vector2 Scale{1, 1};    // the hole's target scale
        UIFocusMaskController::Shape Shape = UIFocusMaskController::Shape::Circle;
    };

    UIFocusMaskController() = default;
    UIFocusMaskController(const UIFocusMaskController&) = default;

    // Authored in the scene.
    engine::Ref<engine::RectTransform> _rTrans;                // the hole; its parent covers the screen
    std::vector<engine::Ref<Orvik::ZunToggle>> _lstZtgShapes;  // indexed by Shape
    float _durSecond = 0.3f;                                   // every scale tween and the wait after it

    // Registers and hides the mask.
    void Awake() override;

    // Stops the previous call, jumps the hole to the point with the shape shown and scales it to
    // p.Scale over _durSecond (after the delay, whole milliseconds of scaled time). A cancelled or
    // failed call completes normally; a shape without its toggle logs an error.
    engine::Task<void> Show(std::optional<Param> p, float delaySecond);
    // Stops the previous call and grows the hole to 200 times its size, uncovering the screen. The
    // object stays active, so the next Show closes in from there.
    engine::Task<void> Hide();

    // The source of the call that runs; none when no call runs.
    const std::optional<engine::CancellationTokenSource>& CancelSource() const { return *_cancelSource; }

  private:
    engine::CancellationTokenSource Restart();
    void ClearIfOwn(const engine::CancellationTokenSource& own);

    engine::NotCloned<std::optional<engine::CancellationTokenSource>> _cancelSource;
};

}  // namespace Tarnel
