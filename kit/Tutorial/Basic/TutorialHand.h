// TutorialHand: the tutorial's pointing hand, tapping on one target or gliding along a path.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "framework/Utils/ManualSingletonMono.h"

namespace engine {
class Animator;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tarnel {

// One scene object shared by every step; hidden when created. Screen points are placed on the
// plane of the hand's parent rectangle through the UI camera.
class TutorialHand : public Orvik::ManualSingletonMono<TutorialHand> {
  public:
    struct TouchParam {
        engine::Vector2 ScreenPoint{};
        float EulerAngleZ = 0;             // degrees
        engine::Vector2 LocalScale{1, 1};  // (-1, 1) mirrors the hand
        bool ShowCircle = false;
    };
    struct MovePoint {
        engine::Vector2 ScreenPoint{};
        float EulerAngleZ = 0;
        engine::Vector2 LocalScale{1, 1};
    };
    struct MoveParam {
        std::vector<MovePoint> LstPoints;  // at least two points
        float DurSecond = 0.5f;            // per segment
        bool IsLoop = true;
    };

    TutorialHand() = default;
    TutorialHand(const TutorialHand&) = default;

    // Authored in the scene.
    engine::Ref<engine::RectTransform> _rTrans;                   // positioned, rotated, scaled, tweened
    std::vector<engine::Ref<engine::GameObject>> _lstObjCircles;  // tap circles
    engine::Ref<engine::Animator> _animator;                      // the tapping animation, on a child

    // Registers and hides the hand.
    void Awake() override;

    // After the delay (whole milliseconds of scaled time) poses the hand on the point, starts the
    // tapping and switches the circles; completes when the hand is in place. Never fails: a
    // cancelled (Hide) or failed show ends quietly. A show that runs is not cancelled by this one.
    engine::Task<void> ShowTouch(std::optional<TouchParam> p, float delaySecond);
    // After the delay glides the hand from where it is to points 1, 2, ... (DurSecond each, the
    // pose of point 0) and completes after one pass, leaving the hand on the last point. A path of
    // fewer than two points shows nothing. Ends at the next segment once Hide ran or a newer show
    // finished.
    engine::Task<void> ShowMove(std::optional<MoveParam> p, float delaySecond);
    // Cancels the running show, stops the hand's tweens and hides it at once.
    void Hide();

    const std::optional<engine::CancellationTokenSource>& CancelSource() const { return *_cancelSource; }

  private:
    engine::NotCloned<std::optional<engine::CancellationTokenSource>> _cancelSource;
};

}  // namespace Tarnel
