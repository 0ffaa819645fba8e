// Gesture recognisers and the host that feeds them the frame's pointer events.
#include "engine/input/Gestures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"

namespace engine {

// ---- base -------------------------------------------------------------------------------------

float GestureRecognizer::PixelsToUnits(float pixels) {
    // One unit is as many pixels as the DPI says, with 96 assumed when the platform reports none:
    // 48 pixels are then half a unit.
    float dpi = Platform::Dpi();
    return pixels / (dpi > 0 ? dpi : 96.f);
}

float GestureRecognizer::UnitsToPixels(float units) {
    float dpi = Platform::Dpi();
    return units * (dpi > 0 ? dpi : 96.f);
}

// Drops a gesture silently: StateUpdated is not invoked, so listeners get no Ended or Failed.
void GestureRecognizer::Reset() {
    touches_.clear();
    state_ = GestureState::Possible;
    delta_ = {};
    OnReset();
}

// A weight of zero makes ProcessPointer ignore the press, so other buttons are not tracked unless
// a subclass overrides this.
int GestureRecognizer::TouchWeight(const PointerEvent& e) const {
    return e.button == PointerButton::Left ? 1 : 0;
}

Vector2 GestureRecognizer::Centroid() const {
    // With no touch down the last focus stands in, which also avoids dividing by zero.
    if (touches_.empty()) return focus_;
    Vector2 sum;
    for (auto& [id, t] : touches_) sum += t.position;
    return sum / static_cast<float>(touches_.size());
}

int GestureRecognizer::TouchWeightSum() const {
    int n = 0;
    for (auto& [id, t] : touches_) n += t.weight;
    return n;
}

// Ended and Failed last only while the listeners run. The check reads state_ again after the call,
// because a listener may have reset the recogniser.
void GestureRecognizer::Report(GestureState state) {
    state_ = state;
    StateUpdated.Invoke(*this);
    if (state_ == GestureState::Ended || state_ == GestureState::Failed) state_ = GestureState::Possible;
}

void GestureRecognizer::ProcessPointer(const PointerEvent& e) {
    if (!Enabled) {
        // Disabling takes effect at the next pointer event: what was in progress is dropped there.
        if (!touches_.empty() || state_ != GestureState::Possible) Reset();
        return;
    }
    auto it = touches_.find(e.pointerId);
    switch (e.phase) {
        case PointerPhase::Down: {
            // A repeated Down for a held pointer is ignored, so its start position and time stand.
            if (it != touches_.end()) return;
            int weight = TouchWeight(e);
            if (weight <= 0) return;
            // A maximum set below the minimum would make the gesture impossible, so the larger
            // wins: maximum 1 with minimum 2 tracks 2.
            int most = std::max(MaximumNumberOfTouchesToTrack, MinimumNumberOfTouchesToTrack);
            if (TrackedTouchCount() >= most) {
                TouchRefused(e);
                return;
            }
            Touch t{e.pointerId, e.position, e.position, e.time, weight};
            // Stored before TouchDown runs, so centroids and sums there include the new touch.
            touches_[e.pointerId] = t;
            TouchDown(t, e.time);
            break;
        }
        case PointerPhase::Move:
            if (it == touches_.end()) return;
            it->second.position = e.position;
            TouchMoved(it->second, e.time);
            break;
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            if (it == touches_.end()) return;
            // A cancel keeps the last known position.
            if (e.phase == PointerPhase::Up) it->second.position = e.position;
            // TouchUp gets a copy and runs while the touch is still in the map, so subclasses
            // count the lifting finger too. The erase goes by id because a listener may call Reset
            // and clear the map, which would leave the iterator dangling.
            Touch t = it->second;
            TouchUp(t, e.phase == PointerPhase::Cancel, e.time);
            touches_.erase(e.pointerId);
            break;
        }
    }
}

// ---- tap --------------------------------------------------------------------------------------

int TapGestureRecognizer::TouchWeight(const PointerEvent& e) const {
    if (e.button == PointerButton::Left) return 1;
    // A right click is the desktop's two-finger tap; it takes no part in one-finger taps.
    if (e.button == PointerButton::Right && e.pointerId == kMousePointerId &&
        MinimumNumberOfTouchesToTrack >= 2)
        return 2;
    return 0;
}

void TapGestureRecognizer::OnReset() {
    failed_ = false;
    peakWeight_ = 0;
    tapCount_ = 0;
}

void TapGestureRecognizer::Fail() {
    // Taken before the count is cleared. Failed is reported only if a tap or a press was under
    // way.
    bool wasTracking = tapCount_ > 0 || !touches_.empty();
    failed_ = true;
    tapCount_ = 0;
    if (wasTracking) {
        delta_ = {};
        Report(GestureState::Failed);
    }
}

void TapGestureRecognizer::TouchRefused(const PointerEvent&) {
    // More fingers than the tap takes: not this tap.
    if (!failed_) Fail();
}

void TapGestureRecognizer::TouchDown(const Touch& t, double now) {
    // The first finger of a press clears an earlier failure. One that joins later does not, so a
    // failed press stays failed until it is over.
    if (touches_.size() == 1) {
        // A new press starts; a second tap must come soon and near the first.
        if (tapCount_ > 0) {
            bool inTime = now - lastTapEnd_ <= ThresholdSeconds;
            bool near = PixelsToUnits(Vector2::Distance(t.position, firstTapFocus_)) <= ThresholdUnits;
            // A late or distant press is not a failure: it counts as the first tap of a new
            // series.
            if (!inTime || !near) tapCount_ = 0;
        }
        failed_ = false;
        peakWeight_ = 0;
        pressStart_ = now;
    }
    // The highest weight seen decides at the end whether enough fingers took part, even if they
    // lift one by one.
    peakWeight_ = std::max(peakWeight_, TouchWeightSum());
    liftFocus_ = Centroid();
}

void TapGestureRecognizer::TouchMoved(const Touch& t, double now) {
    if (failed_) return;
    // Each finger is measured from its own start, so two fingers spreading apart fail although
    // their centroid stays put.
    if (PixelsToUnits(Vector2::Distance(t.position, t.start)) > ThresholdUnits) {
        Fail();
        return;
    }
    // Once a finger has lifted the weight is below the peak and the focus stays frozen, so it does
    // not jump to the remaining finger.
    if (TouchWeightSum() == peakWeight_) liftFocus_ = Centroid();
}

void TapGestureRecognizer::TouchUp(const Touch& t, bool cancelled, double now) {
    // The focus is the centroid while every finger of the press was down.
    if (!failed_ && TouchWeightSum() == peakWeight_) liftFocus_ = Centroid();
    if (cancelled && !failed_) Fail();
    if (touches_.size() > 1) return;  // wait for the last finger
    // The last finger of a failed press only clears the flag; Failed was handled in Fail().
    if (failed_) {
        failed_ = false;
        return;
    }
    bool quick = now - pressStart_ <= ThresholdSeconds;
    // One finger on a two-finger tap peaks at 1, below 2, and fails here.
    if (!quick || peakWeight_ < MinimumNumberOfTouchesToTrack) {
        Fail();
        // Fail() set the flag again, but no finger is left that it should block.
        failed_ = false;
        return;
    }
    if (tapCount_ == 0) firstTapFocus_ = liftFocus_;
    ++tapCount_;
    lastTapEnd_ = now;
    // With two taps required, the first lift makes the count 1 and waits. The second makes it 2
    // and reports Ended at the first tap's focus.
    if (tapCount_ >= NumberOfTapsRequired) {
        tapCount_ = 0;
        focus_ = NumberOfTapsRequired > 1 ? firstTapFocus_ : liftFocus_;
        delta_ = {};
        Report(GestureState::Ended);
    }
}

// A second press that is still held is left to TouchUp, hence the check for no touches. A wait of
// exactly ThresholdSeconds still passes, as in TouchDown.
void TapGestureRecognizer::ProcessTick(double now) {
    // A double tap whose second press did not come in time fails.
    if (tapCount_ > 0 && touches_.empty() && now - lastTapEnd_ > ThresholdSeconds) {
        tapCount_ = 0;
        delta_ = {};
        Report(GestureState::Failed);
    }
}

// ---- pan --------------------------------------------------------------------------------------

void PanGestureRecognizer::TouchDown(const Touch& t, double now) {
    if (!Active()) {
        startFocus_ = Centroid();
        focus_ = startFocus_;
    }
    // A finger joining moves the centroid without any movement of the hand: rebase.
    lastFocus_ = Centroid();
    if (!Active()) startFocus_ = lastFocus_;
}

void PanGestureRecognizer::TouchMoved(const Touch& t, double now) {
    if (TrackedTouchCount() < MinimumNumberOfTouchesToTrack) return;
    Vector2 c = Centroid();
    if (!Active()) {
        if (PixelsToUnits(Vector2::Distance(c, startFocus_)) < ThresholdUnits) return;
        // The first delta holds the whole way from the start, so the deltas add up to the full
        // movement: from x 100, centroids at 112 and 115 give 12 and 3.
        delta_ = c - startFocus_;
        focus_ = c;
        lastFocus_ = c;
        Report(GestureState::Began);
        return;
    }
    delta_ = c - lastFocus_;
    focus_ = c;
    lastFocus_ = c;
    Report(GestureState::Executing);
}

void PanGestureRecognizer::TouchUp(const Touch& t, bool cancelled, double now) {
    // A press that never passed the threshold ends without any report.
    if (!Active()) return;
    Vector2 c = Centroid();
    // The lifting finger is still in the map, hence the minus one.
    if (TrackedTouchCount() - 1 >= MinimumNumberOfTouchesToTrack) {
        // Others still hold: carry on from the centroid of the rest.
        Vector2 sum;
        for (auto& [id, other] : touches_)
            if (id != t.id) sum += other.position;
        // With fingers at x 0 and 100 the centroid is 50. Lifting the second makes the base 0;
        // otherwise the next move would report a jump of -50.
        lastFocus_ = sum / static_cast<float>(touches_.size() - 1);
        return;
    }
    delta_ = c - lastFocus_;
    focus_ = c;
    Report(GestureState::Ended);
}

// ---- scale ------------------------------------------------------------------------------------

float ScaleGestureRecognizer::Distance() const {
    // Measures the first two touches in the map's order; further ones have no say.
    if (touches_.size() < 2) return 0;
    auto a = touches_.begin()->second.position;
    auto b = std::next(touches_.begin())->second.position;
    return Vector2::Distance(a, b);
}

void ScaleGestureRecognizer::OnReset() {
    wheeling_ = false;
    scaleMultiplier_ = 1;
}

void ScaleGestureRecognizer::TouchDown(const Touch& t, double now) {
    if (TrackedTouchCount() == 2) {
        if (wheeling_) {
            // Fingers take over from the wheel.
            wheeling_ = false;
            scaleMultiplier_ = 1;
            delta_ = {};
            // The wheel zoom is closed first, so the pinch starts with a Began of its own.
            Report(GestureState::Ended);
        }
        startDistance_ = Distance();
        lastDistance_ = startDistance_;
        focus_ = Centroid();
    }
}

void ScaleGestureRecognizer::TouchMoved(const Touch& t, double now) {
    if (TrackedTouchCount() < 2) return;
    float d = Distance();
    Vector2 c = Centroid();
    if (!Active()) {
        if (PixelsToUnits(std::fabs(d - startDistance_)) < ThresholdUnits) return;
        // Began is relative to the start and later moves to the previous distance, so the factors
        // multiply to the total: 100, 120, 150 pixels give 1.2 and 1.25, together 1.5. The floor
        // of 1 pixel avoids dividing by zero.
        scaleMultiplier_ = d / std::max(startDistance_, 1.f);
        delta_ = c - focus_;
        focus_ = c;
        lastDistance_ = d;
        Report(GestureState::Began);
        return;
    }
    scaleMultiplier_ = d / std::max(lastDistance_, 1.f);
    delta_ = c - focus_;
    focus_ = c;
    lastDistance_ = d;
    Report(GestureState::Executing);
}

void ScaleGestureRecognizer::TouchUp(const Touch& t, bool cancelled, double now) {
    // A finger lifting during a wheel zoom does not end it; ProcessTick does. In a pinch the first
    // finger to lift ends it.
    if (!Active() || wheeling_) return;
    // A neutral factor, so a listener that applies it on Ended changes nothing.
    scaleMultiplier_ = 1;
    delta_ = {};
    Report(GestureState::Ended);
}

void ScaleGestureRecognizer::ProcessWheel(const WheelEvent& w) {
    if (!Enabled || w.amount == 0) return;
    if (Active() && !wheeling_) return;  // a pinch is in progress
    // A power, so opposite notches cancel out: with 1.1 per notch, 2 gives 1.21 and -2 gives 1 /
    // 1.21.
    scaleMultiplier_ = std::pow(WheelScalePerNotch, w.amount);
    // The first notch has no earlier wheel position to measure from.
    delta_ = wheeling_ ? w.position - focus_ : Vector2{};
    focus_ = w.position;
    lastWheel_ = w.time;
    // Must be read before wheeling_ is set, or no wheel zoom would report Began.
    bool first = !wheeling_;
    wheeling_ = true;
    Report(first ? GestureState::Began : GestureState::Executing);
}

// A wheel has no release, so a pause of WheelEndSeconds ends the zoom.
void ScaleGestureRecognizer::ProcessTick(double now) {
    if (wheeling_ && now - lastWheel_ >= WheelEndSeconds) {
        wheeling_ = false;
        scaleMultiplier_ = 1;
        delta_ = {};
        Report(GestureState::Ended);
    }
}

// ---- long press -------------------------------------------------------------------------------

// Touch-down time of touches that can no longer make a long press.
constexpr double kGaveUp = 1e300;

// Holding still sends no pointer events, so the press is recognised from the tick.
void LongPressGestureRecognizer::ProcessTick(double now) {
    if (!Enabled || Active() || touches_.empty()) return;
    if (TrackedTouchCount() < MinimumNumberOfTouchesToTrack) return;
    double down = 0;
    // The hold is timed from the latest finger. A single touch marked kGaveUp wins the maximum and
    // blocks the press while it is held.
    for (auto& [id, t] : touches_) down = std::max(down, t.downTime);
    // The small allowance lets a hold of exactly the minimum pass despite rounding.
    if (now - down + 1e-9 < MinimumDurationSeconds) return;
    focus_ = Centroid();
    delta_ = {};
    Report(GestureState::Began);
}

void LongPressGestureRecognizer::TouchMoved(const Touch& t, double now) {
    if (!Active()) {
        // Further moves of these touches stop here instead of reporting Failed again.
        if (t.downTime >= kGaveUp) return;  // failed already
        if (PixelsToUnits(Vector2::Distance(t.position, t.start)) > ThresholdUnits) {
            // Moved away before the hold time: no long press from these touches.
            for (auto& [id, other] : touches_) other.downTime = kGaveUp;
            delta_ = {};
            Report(GestureState::Failed);
        }
        return;
    }
    Vector2 c = Centroid();
    delta_ = c - focus_;
    focus_ = c;
    Report(GestureState::Executing);
}

void LongPressGestureRecognizer::TouchUp(const Touch& t, bool cancelled, double now) {
    if (!Active()) return;
    Vector2 c = Centroid();
    delta_ = c - focus_;
    focus_ = c;
    Report(GestureState::Ended);
}

// ---- swipe ------------------------------------------------------------------------------------

void SwipeGestureRecognizer::TouchUp(const Touch& t, bool cancelled, double now) {
    if (cancelled) return;
    Vector2 move = t.position - t.start;
    // At least a millisecond, so a lift at the time of the press does not divide by zero.
    double seconds = std::max(now - t.downTime, 1e-3);
    float distanceUnits = PixelsToUnits(move.magnitude());
    float speedUnits = static_cast<float>(distanceUnits / seconds);
    SwipeDirection dir;
    // The larger axis decides and a tie is horizontal: (30, -30) is Right. Negative y is Down, as
    // y grows upward.
    if (std::fabs(move.x) >= std::fabs(move.y))
        dir = move.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
    else
        dir = move.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
    focus_ = t.position;
    delta_ = move;
    // Distance and speed are compared in units: 2 units in 0.25 seconds are 8 per second.
    // velocity_ below is in pixels per second.
    if (distanceUnits < MinimumDistanceUnits || speedUnits < MinimumSpeedUnits ||
        (Direction != SwipeDirection::Any && Direction != dir)) {
        Report(GestureState::Failed);
        return;
    }
    // Set only on success, so after a failure direction and velocity still hold the previous
    // swipe's values.
    endDirection_ = dir;
    velocity_ = move / static_cast<float>(seconds);
    Report(GestureState::Ended);
}

// ---- rotate -----------------------------------------------------------------------------------

float RotateGestureRecognizer::Angle() const {
    if (touches_.size() < 2) return lastAngle_;
    auto a = touches_.begin()->second.position;
    auto b = std::next(touches_.begin())->second.position;
    return std::atan2(b.y - a.y, b.x - a.x);
}

// Brings a difference of angles to the short way round, within -pi to pi: from 179 to -179 degrees
// is -358, which becomes 2.
static float WrapRadians(float a) {
    constexpr float pi = std::numbers::pi_v<float>;
    while (a > pi) a -= 2 * pi;
    while (a < -pi) a += 2 * pi;
    return a;
}

float RotateGestureRecognizer::RotationDegrees() const {
    return rotation_ * 180.f / std::numbers::pi_v<float>;
}

void RotateGestureRecognizer::OnReset() {
    rotation_ = 0;
}

void RotateGestureRecognizer::TouchDown(const Touch& t, double now) {
    if (TrackedTouchCount() == 2) {
        // Both angles restart when the second finger lands, so the line between the fingers at
        // that moment counts as no rotation.
        startAngle_ = Angle();
        lastAngle_ = startAngle_;
        focus_ = Centroid();
    }
}

void RotateGestureRecognizer::TouchMoved(const Touch& t, double now) {
    if (TrackedTouchCount() < 2) return;
    float a = Angle();
    Vector2 c = Centroid();
    if (!Active()) {
        if (std::fabs(WrapRadians(a - startAngle_)) < ThresholdRadians) return;
        // Began carries the whole turn since the start, including the part below the threshold.
        // Later moves carry only the step since the last one, so listeners add them up.
        rotation_ = WrapRadians(a - startAngle_);
        delta_ = c - focus_;
        focus_ = c;
        lastAngle_ = a;
        Report(GestureState::Began);
        return;
    }
    rotation_ = WrapRadians(a - lastAngle_);
    delta_ = c - focus_;
    focus_ = c;
    lastAngle_ = a;
    Report(GestureState::Executing);
}

void RotateGestureRecognizer::TouchUp(const Touch& t, bool cancelled, double now) {
    if (!Active()) return;
    rotation_ = 0;
    delta_ = {};
    Report(GestureState::Ended);
}

// ---- host -------------------------------------------------------------------------------------

namespace {
// Holds weak pointers only: whoever created a recogniser keeps it alive, and letting go of it is
// enough to unregister it.
struct Host {
    std::vector<std::weak_ptr<GestureRecognizer>> gestures;
    bool showTouches = false;
};
Host& H() {
    static Host h;
    return h;
}

// The snapshot owns its recognisers, so one whose last outside owner goes away in a callback lives
// until the walk ends. One removed during the walk still gets this event, and one added gets the
// next.
template <class F>
void ForEach(F fn) {
    auto& h = H();
    // Callbacks may add or remove recognisers: walk a snapshot of the live ones.
    std::vector<std::shared_ptr<GestureRecognizer>> live;
    live.reserve(h.gestures.size());
    std::erase_if(h.gestures, [](auto& w) { return w.expired(); });
    for (auto& w : h.gestures)
        if (auto g = w.lock()) live.push_back(std::move(g));
    for (auto& g : live) fn(*g);
}
}  // namespace

void Gestures::AddGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    if (!gesture) return;
    auto& h = H();
    // Adding a recogniser twice has no effect; it would otherwise get each event twice.
    for (auto& w : h.gestures)
        if (w.lock() == gesture) return;
    h.gestures.push_back(gesture);
}

void Gestures::RemoveGesture(const std::shared_ptr<GestureRecognizer>& gesture) {
    std::erase_if(H().gestures, [&](auto& w) { return w.expired() || w.lock() == gesture; });
}

int Gestures::Count() {
    auto& h = H();
    std::erase_if(h.gestures, [](auto& w) { return w.expired(); });
    return static_cast<int>(h.gestures.size());
}

bool Gestures::ShowTouches() {
    return H().showTouches;
}
void Gestures::SetShowTouches(bool show) {
    H().showTouches = show;
    // The pass is added on the first show and stays. Hiding works through the flag that the pass
    // reads on each draw.
    static bool passAdded = false;
    if (!show || passAdded) return;
    passAdded = true;
    // Over everything: a translucent square of a quarter unit at each held pointer.
    Renderer::AddPass(1 << 20, [](Renderer& r) {
        if (!H().showTouches) return;
        float side = GestureRecognizer::UnitsToPixels(0.25f);
        for (int id : Input::PressedPointers()) {
            auto p = Input::PointerPosition(id);
            if (!p) continue;
            // Pointer y counts from the bottom and the rectangle's from the top: in a target 1080
            // high, y 100 is drawn around 980.
            float y = static_cast<float>(r.TargetHeight()) - p->y;
            r.FillRect({p->x - side / 2, y - side / 2, side, side}, {1, 1, 1, 0.5f});
        }
    });
}

void Gestures::Feed(const PointerEvent& e) {
    // Disabled recognisers are fed too, as ProcessPointer is where they drop their touches.
    ForEach([&](GestureRecognizer& g) { g.ProcessPointer(e); });
}

void Gestures::FeedWheel(const WheelEvent& w) {
    ForEach([&](GestureRecognizer& g) { g.ProcessWheel(w); });
}

void Gestures::Tick(double now) {
    ForEach([&](GestureRecognizer& g) {
        if (g.Enabled) g.ProcessTick(now);
    });
}

// The touch display pass remains registered, so showing touches again does not add a second one.
void Gestures::ResetForTests() {
    H().gestures.clear();
    H().showTouches = false;
}

}  // namespace engine
