// Transform tweens: channels of a transform driven without per-frame std::function calls.
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using detail::Channel;
using detail::PathType;
using detail::TweenCore;

// Negative, NaN and infinite durations all become 0, which keeps the segment and iteration
// arithmetic below finite.
float Dur(float d) {
    return std::isfinite(d) && d > 0 ? d : 0.f;
}

// Shared first step of the builders here. It returns the core for them to fill in and puts the
// handle in `out`; on a null transform it returns null and `out` stays an empty handle, so callers
// must test the result.
TweenCore* Make(Transform* t, Channel ch, float duration, const char* what, Tween& out) {
    if (!t) {
        Debug::LogError(std::string(what) + ": the transform is null");
        return nullptr;
    }
    auto& m = TweenManager::Instance();
    auto key = m.Create(false);
    TweenCore* c = m.Resolve(key);
    c->channel = ch;
    c->duration = Dur(duration);
    // Subject and target start as the same transform but are separate fields: SetTarget later
    // replaces only the target.
    c->subject.Assign(t);
    c->hasSubject = true;
    c->target.Assign(t);
    c->hasTarget = true;
    // Pairs with the -1 that SetTarget gives when it replaces this target; without it the count
    // for the object would go out of balance.
    m.NoteObject(c->target.InstanceId(), +1);
    out = Tween(key);
    return c;
}

// Only axes whose bit is set in `mask` are meant to change; the single-axis callers put 0 in the
// other components of `end` as filler.
Tween Linear(Transform* t, Channel ch, Vector3 end, float duration, uint8_t mask, const char* what) {
    Tween out;
    if (TweenCore* c = Make(t, ch, duration, what, out)) {
        c->end = {end.x, end.y, end.z, 0};
        c->axisMask = mask;
    }
    return out;
}

Tween Rotate(Transform* t, Channel ch, Vector3 end, float duration, RotateMode mode, const char* what) {
    Tween out;
    if (TweenCore* c = Make(t, ch, duration, what, out)) {
        c->end = {end.x, end.y, end.z, 0};
        // TweenOps::From reads this flag together with the mode to choose between the shortest
        // angle and the plain difference.
        c->rotation = true;
        c->rotateMode = mode;
    }
    return out;
}

// Shortens but never lengthens for a limit of 0 or more: (3, 4, 0) has length 5, so a limit of 2
// scales it by 0.4 to (1.2, 1.6, 0). The m > 0 test keeps a zero vector out of the division.
Vector3 ClampMagnitude(Vector3 v, float max) {
    float m = v.magnitude();
    return m > max && m > 0 ? v * (max / m) : v;
}

// Segment lengths: growing ones (i + 1) when `growing`, else equal; scaled to sum to `duration`.
void Segments(TweenCore* c, int count, float duration, bool growing) {
    // `count` must be at least 1; Iterations supplies 2 or more.
    c->segments.resize(static_cast<size_t>(count));
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        double d = growing ? duration * (i + 1) / static_cast<double>(count) : duration / count;
        c->segments[static_cast<size_t>(i)] = d;
        sum += d;
    }
    // With 4 growing segments over 1 second the raw lengths 0.25, 0.5, 0.75 and 1 sum to 2.5, and
    // scaling gives 0.1, 0.2, 0.3 and 0.4. A zero duration leaves every length at 0 instead of
    // dividing by zero.
    if (sum > 0)
        for (auto& d : c->segments) d *= duration / sum;
}

// The fraction is cut off, so 10 a second over 0.25 seconds gives 2. The minimum of 2 leaves room
// for one swing and the return, even for a zero or negative vibrato. Clamping as a double before
// the cast keeps large products within int and bounds the size of the waypoint list.
int Iterations(int vibrato, float duration) {
    double n = static_cast<double>(vibrato) * duration;
    return static_cast<int>(std::clamp(n, 2.0, 10000.0));
}

// Builds the whole swing in advance as offsets from the start value, one per segment. Segments
// grow, so the swings slow down while their strength falls.
Tween Punch(Transform* t, Channel ch, Vector3 punch, float duration, int vibrato, float elasticity,
            const char* what) {
    Tween out;
    TweenCore* c = Make(t, ch, duration, what, out);
    if (!c) return out;
    c->path = PathType::Waypoints;
    elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.f, 1.f) : 1.f;
    float strength = punch.magnitude();
    // Uses the duration cleaned by Make, not the raw argument, which may be NaN or infinite.
    const int n = Iterations(vibrato, c->duration);
    const float decay = strength / n;
    Segments(c, n, static_cast<float>(c->duration), true);
    c->waypoints.resize(static_cast<size_t>(n));
    // For punch (0, 10, 0), elasticity 0.5 and n = 5, strength drops by 2 a step and the y offsets
    // are 10, -4, 6, -2 and 0. Odd steps swing back, scaled by elasticity. The last stays zero so
    // that the tween ends where it began.
    for (int i = 0; i < n; ++i) {
        Vector3 to{};
        if (i < n - 1) {
            if (i == 0)
                to = punch;
            else if (i % 2 != 0)
                to = -ClampMagnitude(punch, strength * elasticity);
            else
                to = ClampMagnitude(punch, strength);
            strength -= decay;
        }
        c->waypoints[static_cast<size_t>(i)] = to;
    }
    return out;
}

// Like Punch, fills a list of offsets ending in zero, but draws the directions at random when the
// tween is made rather than while it plays.
Tween Shake(Transform* t, Channel ch, float duration, Vector3 strength, int vibrato, float randomness,
            bool fadeOut, bool aboutZ, const char* what) {
    Tween out;
    TweenCore* c = Make(t, ch, duration, what, out);
    if (!c) return out;
    c->path = PathType::Waypoints;
    // Must come before the clamp, since clamping a NaN does not remove it.
    if (!std::isfinite(randomness)) randomness = 90;
    // A negative value would turn the bounds of `turn` around, and the distribution requires the
    // lower bound not to exceed the upper.
    randomness = std::clamp(randomness, 0.f, 180.f);
    const int n = Iterations(vibrato, c->duration);
    // With `fadeOut` the later segments are longer as well as weaker; without it all are equal.
    Segments(c, n, static_cast<float>(c->duration), fadeOut);
    c->waypoints.resize(static_cast<size_t>(n));
    // The generator is shared, so each shake moves it on and affects the numbers later shakes get.
    // One call takes n - 1 draws from the distributions: the first angle and one for each later
    // waypoint but the last.
    auto& rng = TweenManager::Instance().Rng();
    std::uniform_real_distribution<float> full(0.f, 360.f), turn(-randomness, randomness);
    float ang = full(rng);
    for (int i = 0; i < n; ++i) {
        Vector3 to{};
        if (i < n - 1) {
            // Half a turn back plus a random deviation: from 30 degrees with a turn of 20 the next
            // angle is -130. With randomness 0 the shake runs back and forth along one line.
            if (i > 0) ang = ang - 180 + turn(rng);
            // With n = 5 the factors are 1, 0.8, 0.6 and 0.4, and the fifth waypoint is the zero
            // offset.
            const float f = fadeOut ? 1.f - static_cast<float>(i) / n : 1.f;
            const float rad = ang * Mathf::Deg2Rad;
            // Rotation reads only strength.z; the other shakes read only x and y.
            if (aboutZ)
                to = {0, 0, std::cos(rad) * strength.z * f};
            else
                to = {std::cos(rad) * strength.x * f, std::sin(rad) * strength.y * f, 0};
        }
        c->waypoints[static_cast<size_t>(i)] = to;
    }
    return out;
}

Tween Jump(Transform* t, Channel ch, Vector3 end, float power, int jumps, float duration, const char* what) {
    Tween out;
    if (TweenCore* c = Make(t, ch, duration, what, out)) {
        c->path = PathType::Jump;
        c->end = {end.x, end.y, end.z, 0};
        // A non-finite power becomes 0, a move without height, and a jump count below 1 is raised
        // to 1.
        c->jumpPower = std::isfinite(power) ? power : 0;
        c->numJumps = std::max(1, jumps);
    }
    return out;
}

// One bit per axis: 1 for x, 2 for y and, within 7, 4 for z.
constexpr uint8_t kAll = 7, kX = 1, kY = 2;

}  // namespace

Tween MoveTo(Transform* t, Vector3 e, float d) {
    return Linear(t, Channel::Position, e, d, kAll, "MoveTo");
}
// The zeros for y and z are masked out by kX, so they do not pull those axes to 0.
Tween MoveXTo(Transform* t, float e, float d) {
    return Linear(t, Channel::Position, {e, 0, 0}, d, kX, "MoveXTo");
}
Tween MoveYTo(Transform* t, float e, float d) {
    return Linear(t, Channel::Position, {0, e, 0}, d, kY, "MoveYTo");
}
Tween LocalMoveTo(Transform* t, Vector3 e, float d) {
    return Linear(t, Channel::LocalPosition, e, d, kAll, "LocalMoveTo");
}
Tween LocalMoveXTo(Transform* t, float e, float d) {
    return Linear(t, Channel::LocalPosition, {e, 0, 0}, d, kX, "LocalMoveXTo");
}
Tween LocalMoveYTo(Transform* t, float e, float d) {
    return Linear(t, Channel::LocalPosition, {0, e, 0}, d, kY, "LocalMoveYTo");
}
Tween RotateTo(Transform* t, Vector3 e, float d, RotateMode mode) {
    return Rotate(t, Channel::Euler, e, d, mode, "RotateTo");
}
Tween LocalRotateTo(Transform* t, Vector3 e, float d, RotateMode mode) {
    return Rotate(t, Channel::LocalEuler, e, d, mode, "LocalRotateTo");
}
Tween ScaleTo(Transform* t, Vector3 e, float d) {
    return Linear(t, Channel::LocalScale, e, d, kAll, "ScaleTo");
}
// Uniform scale: the one number goes to all three axes.
Tween ScaleTo(Transform* t, float e, float d) {
    return Linear(t, Channel::LocalScale, {e, e, e}, d, kAll, "ScaleTo");
}
Tween ScaleXTo(Transform* t, float e, float d) {
    return Linear(t, Channel::LocalScale, {e, 0, 0}, d, kX, "ScaleXTo");
}
Tween ScaleYTo(Transform* t, float e, float d) {
    return Linear(t, Channel::LocalScale, {0, e, 0}, d, kY, "ScaleYTo");
}

// Punches and shakes use local channels, so they are swings relative to the parent.
Tween PunchPosition(Transform* t, Vector3 p, float d, int v, float el) {
    return Punch(t, Channel::LocalPosition, p, d, v, el, "PunchPosition");
}
Tween PunchRotation(Transform* t, Vector3 p, float d, int v, float el) {
    return Punch(t, Channel::LocalEuler, p, d, v, el, "PunchRotation");
}
Tween PunchScale(Transform* t, Vector3 p, float d, int v, float el) {
    return Punch(t, Channel::LocalScale, p, d, v, el, "PunchScale");
}

Tween ShakePosition(Transform* t, float d, Vector3 s, int v, float r, bool f) {
    return Shake(t, Channel::LocalPosition, d, s, v, r, f, false, "ShakePosition");
}
// Passes the same strength for each axis; Shake leaves out the z part for position and scale.
Tween ShakePosition(Transform* t, float d, float s, int v, float r, bool f) {
    return ShakePosition(t, d, Vector3{s, s, s}, v, r, f);
}
Tween ShakeRotation(Transform* t, float d, Vector3 s, int v, float r, bool f) {
    return Shake(t, Channel::LocalEuler, d, s, v, r, f, true, "ShakeRotation");
}
// Of the three equal components only z has an effect here.
Tween ShakeRotation(Transform* t, float d, float s, int v, float r, bool f) {
    return ShakeRotation(t, d, Vector3{s, s, s}, v, r, f);
}
Tween ShakeScale(Transform* t, float d, Vector3 s, int v, float r, bool f) {
    return Shake(t, Channel::LocalScale, d, s, v, r, f, false, "ShakeScale");
}
Tween ShakeScale(Transform* t, float d, float s, int v, float r, bool f) {
    return ShakeScale(t, d, Vector3{s, s, s}, v, r, f);
}

Tween JumpTo(Transform* t, Vector3 e, float p, int n, float d) {
    return Jump(t, Channel::Position, e, p, n, d, "JumpTo");
}
Tween LocalJumpTo(Transform* t, Vector3 e, float p, int n, float d) {
    return Jump(t, Channel::LocalPosition, e, p, n, d, "LocalJumpTo");
}

int KillTweens(const Object* target, bool complete) {
    return Tweens::Kill(target, complete);
}

}  // namespace engine
