// Gesture recognisers (tap, double and two-finger tap, pan, scale, long press, swipe, rotate) and their host.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/platform/Enum.h"

namespace engine {

// Began, Executing and Ended are the reports of continuous gestures (pan, scale, long press, rotate);
// discrete gestures (tap, swipe) report Ended alone. Failed is reported when touches that were being
// tracked can no longer make the gesture. After Ended or Failed the recogniser is Possible again.
enum class GestureState { Possible, Began, Executing, Ended, EndPending, Failed };
VANTOR_ENUM_NAMES(GestureState, {GestureState::Possible, "Possible"}, {GestureState::Began, "Began"},
                  {GestureState::Executing, "Executing"}, {GestureState::Ended, "Ended"},
                  {GestureState::EndPending, "EndPending"}, {GestureState::Failed, "Failed"});

// Distances of the recognisers are in "units": inches on the screen (pixels / Platform::Dpi()), so
// thresholds feel the same on every density. Times are seconds of Time::unscaledTimeAsDouble().
// Positions are screen pixels with y up, like the pointer events.
class GestureRecognizer {
  public:
    virtual ~GestureRecognizer() = default;

    GestureState State() const { return state_; }
    // Centroid of the tracked touches at the last report.
    float FocusX() const { return focus_.x; }
    float FocusY() const { return focus_.y; }
    Vector2 Focus() const { return focus_; }
    // Focus movement since the previous report (the touch-down counts as the first), pixels.
    float DeltaX() const { return delta_.x; }
    float DeltaY() const { return delta_.y; }
    // Touches tracked now.
    int TrackedTouchCount() const { return static_cast<int>(touches_.size()); }

    // Touches needed to take part and the most that are tracked (later fingers are ignored).
    int MinimumNumberOfTouchesToTrack = 1;
    int MaximumNumberOfTouchesToTrack = 1;
    // A disabled recogniser ignores input and drops what it tracked (without a report).
    bool Enabled = true;

    // Raised on every state change and every Executing report, with the recogniser itself.
    Event<GestureRecognizer&> StateUpdated;

    // Back to Possible, forgetting the tracked touches (no report).
    void Reset();

    static float PixelsToUnits(float pixels);
    static float UnitsToPixels(float units);

    // Called by the host.
    void ProcessPointer(const PointerEvent& e);
    virtual void ProcessWheel(const WheelEvent&) {}
    virtual void ProcessTick(double now) {}

  protected:
    struct Touch {
        int id = 0;
        Vector2 start;     // position at touch-down
        Vector2 position;  // latest position
        double downTime = 0;
        int weight = 1;  // touches it stands for (a right click is two for the two-finger tap)
    };
    // Whether a pointer going down with `button` can be tracked, and how many touches it stands for.
    virtual int TouchWeight(const PointerEvent& e) const;
    // A pointer that went down while MaximumNumberOfTouchesToTrack were tracked already.
    virtual void TouchRefused(const PointerEvent&) {}
    virtual void TouchDown(const Touch&, double now) {}
    virtual void TouchMoved(const Touch&, double now) {}
    // Called before the touch is removed from `touches_`.
    virtual void TouchUp(const Touch&, bool cancelled, double now) {}
    virtual void OnReset() {}

    // Sets the state and raises StateUpdated; Ended and Failed then return to Possible.
    void Report(GestureState state);
    Vector2 Centroid() const;
    int TouchWeightSum() const;
    bool Active() const { return state_ == GestureState::Began || state_ == GestureState::Executing; }

    std::map<int, Touch> touches_;
    GestureState state_ = GestureState::Possible;
    Vector2 focus_;
    Vector2 delta_;
};

// Taps: all tracked touches down and up again within ThresholdSeconds, moving less than ThresholdUnits;
// NumberOfTapsRequired such taps, each starting within ThresholdSeconds of the previous lift. With
// MinimumNumberOfTouchesToTrack 2 it is the two-finger tap, which a mouse right click also makes.
// More fingers than max(Minimum, Maximum)NumberOfTouchesToTrack during a press fail it.
class TapGestureRecognizer : public GestureRecognizer {
  public:
    int NumberOfTapsRequired = 1;
    float ThresholdSeconds = 0.35f;
    float ThresholdUnits = 0.35f;

    void ProcessTick(double now) override;

  protected:
    int TouchWeight(const PointerEvent& e) const override;
    void TouchRefused(const PointerEvent& e) override;
    void TouchDown(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double now) override;
    void TouchUp(const Touch& t, bool cancelled, double now) override;
    void OnReset() override;

  private:
    void Fail();
    bool failed_ = false;
    int peakWeight_ = 0;
    double pressStart_ = 0;
    int tapCount_ = 0;
    double lastTapEnd_ = 0;
    Vector2 firstTapFocus_;
    Vector2 liftFocus_;
};

// Pan: the focus moved ThresholdUnits from where the touches went down (Began), each further move
// (Executing, DeltaX/DeltaY since the last report), the touches lifted (Ended).
class PanGestureRecognizer : public GestureRecognizer {
  public:
    float ThresholdUnits = 0.2f;

  protected:
    void TouchDown(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double now) override;
    void TouchUp(const Touch& t, bool cancelled, double now) override;

  private:
    Vector2 startFocus_;
    Vector2 lastFocus_;
};

// Pinch scale with two touches: Began once their distance changed by ThresholdUnits, ScaleMultiplier()
// is the ratio of the distance to that of the last report (> 1 spreading). On desktop the wheel
// scales: each notch up multiplies by WheelScalePerNotch around the mouse; the wheel gesture ends
// WheelEndSeconds after the last wheel event.
class ScaleGestureRecognizer : public GestureRecognizer {
  public:
    ScaleGestureRecognizer() {
        MinimumNumberOfTouchesToTrack = 2;
        MaximumNumberOfTouchesToTrack = 2;
    }
    float ThresholdUnits = 0.15f;
    float WheelScalePerNotch = 1.1f;
    float WheelEndSeconds = 0.25f;
    float ScaleMultiplier() const { return scaleMultiplier_; }

    void ProcessWheel(const WheelEvent& w) override;
    void ProcessTick(double now) override;

  protected:
    void TouchDown(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double now) override;
    void TouchUp(const Touch& t, bool cancelled, double now) override;
    void OnReset() override;

  private:
    float Distance() const;
    float scaleMultiplier_ = 1;
    float startDistance_ = 0;
    float lastDistance_ = 0;
    bool wheeling_ = false;
    double lastWheel_ = 0;
};

// Long press: one touch held MinimumDurationSeconds within ThresholdUnits of where it went down
// (Began), moves after that (Executing with deltas), the lift (Ended). Moving away or lifting
// early fails it.
class LongPressGestureRecognizer : public GestureRecognizer {
  public:
    float MinimumDurationSeconds = 0.6f;
    float ThresholdUnits = 0.35f;

    void ProcessTick(double now) override;

  protected:
    void TouchMoved(const Touch& t, double now) override;
    void TouchUp(const Touch& t, bool cancelled, double now) override;
};

enum class SwipeDirection { Any, Left, Right, Down, Up };
VANTOR_ENUM_NAMES(SwipeDirection, {SwipeDirection::Any, "Any"}, {SwipeDirection::Left, "Left"},
                  {SwipeDirection::Right, "Right"}, {SwipeDirection::Down, "Down"},
                  {SwipeDirection::Up, "Up"});

// Swipe: a touch that lifts after moving at least MinimumDistanceUnits at an average speed of at least
// MinimumSpeedUnits per second, mostly along Direction (Any: the dominant axis). Reports Ended alone,
// with the end point as focus, the whole movement as delta, EndDirection and the velocity.
class SwipeGestureRecognizer : public GestureRecognizer {
  public:
    SwipeDirection Direction = SwipeDirection::Any;
    float MinimumDistanceUnits = 0.25f;
    float MinimumSpeedUnits = 3.0f;
    SwipeDirection EndDirection() const { return endDirection_; }
    float VelocityX() const { return velocity_.x; }  // pixels per second
    float VelocityY() const { return velocity_.y; }

  protected:
    void TouchUp(const Touch& t, bool cancelled, double now) override;

  private:
    SwipeDirection endDirection_ = SwipeDirection::Any;
    Vector2 velocity_;
};

// Rotation with two touches: Began once the angle of the line between them turned by
// ThresholdRadians; RotationRadians() is the turn since the last report, counter-clockwise positive.
class RotateGestureRecognizer : public GestureRecognizer {
  public:
    RotateGestureRecognizer() {
        MinimumNumberOfTouchesToTrack = 2;
        MaximumNumberOfTouchesToTrack = 2;
    }
    float ThresholdRadians = 0.05f;
    float RotationRadians() const { return rotation_; }
    float RotationDegrees() const;

  protected:
    void TouchDown(const Touch& t, double now) override;
    void TouchMoved(const Touch& t, double now) override;
    void TouchUp(const Touch& t, bool cancelled, double now) override;
    void OnReset() override;

  private:
    float Angle() const;
    float rotation_ = 0;
    float startAngle_ = 0;
    float lastAngle_ = 0;
};

// The host: every registered recogniser sees each pointer event after Input::OnPointer, in
// registration order, then a tick once a frame (timers: long press, double tap, wheel end).
// It holds recognisers weakly: one whose owner dropped it leaves the host.
class Gestures {
  public:
    static void AddGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    static void RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture);
    static int Count();
    // Whether the held pointers are drawn over everything (a debug aid; a render pass added on first use).
    static bool ShowTouches();
    static void SetShowTouches(bool show);

    // Called by Input's dispatch.
    static void Feed(const PointerEvent& e);
    static void FeedWheel(const WheelEvent& w);
    static void Tick(double now);
    static void ResetForTests();
};

}  // namespace engine
