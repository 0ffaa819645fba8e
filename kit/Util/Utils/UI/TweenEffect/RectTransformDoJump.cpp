// RectTransformDoJump: the point and transform forms of the jump.
#include "kit/Util/Utils/UI/TweenEffect/RectTransformDoJump.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarnel {
namespace {

// Runs after the caller's frame is gone: everything it needs comes by value.
engine::Task<void> WaitThenDeactivate(engine::Ref<engine::GameObject> obj, int milliseconds,
                                      bool deactivate) {
    // Dividing by 1000.0 rather than 1000 keeps the fraction: 1250 ms waits 1.25 seconds, not 1.
    co_await engine::Delay(milliseconds / 1000.0);
    // The object can be destroyed during the wait, so the reference is tested again before it is
    // used.
    if (deactivate && obj) obj->SetActive(false);
}

// Projects the position of t to a screen point with seenBy, then casts that point through planeCam
// onto the plane. The two cameras may differ, which is how a point seen by one camera ends up
// under the same pixel for the other.
engine::Vector3 ThroughCamera(engine::Transform* t, const engine::Camera* seenBy,
                              const engine::RectTransform* plane, const engine::Camera* planeCam) {
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(seenBy, t->position());
    engine::Vector3 world{};
    engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(plane, screen, planeCam, world);
    return world;
}

}  // namespace

// The tween and the returned task are not linked: the task counts its own time from duration and
// delay, so stopping the tween early does not shorten the wait. Without a rectangle the object is
// still activated and the wait still runs.
engine::Task<void> RectTransformDoJump::PlayAsync(engine::Vector2 from, engine::Vector2 to, float duration,
                                                  float delay, int jumpPower, int jumpNumber,
                                                  engine::Ease ease, bool inactiveWhenComplete) {
    gameObject()->SetActive(true);
    if (engine::RectTransform* rt = _rTrans.Get()) {
        // Placed before the tween is built, so the rectangle already sits at the start point while
        // the delay runs. Both ends use z 0.
        rt->SetPosition({from.x, from.y, 0});
        engine::JumpTo(rt, {to.x, to.y, 0}, static_cast<float>(jumpPower), jumpNumber, duration)
            .SetDelay(delay)
            .SetEase(ease);
    }
    // The cast drops any part of a millisecond; 0.5 s plus 0.25 s of delay gives 750.
    const int ms = static_cast<int>((duration + delay) * 1000);
    return WaitThenDeactivate(engine::Ref<engine::GameObject>(gameObject()), ms, inactiveWhenComplete);
}

engine::Task<void> RectTransformDoJump::PlayAsync(engine::Transform* from, engine::Transform* to,
                                                  engine::Camera* fromCam, engine::Camera* toCam,
                                                  float duration, float delay, int jumpPower, int jumpNumber,
                                                  engine::Ease ease, bool inactiveWhenComplete) {
    // Checked before anything else, so a failed call leaves the object's active state and the
    // rectangle untouched.
    if (!from || !to) {
        engine::Debug::LogError("RectTransformDoJump.PlayAsync: no start or target transform");
        return {};
    }
    // This camera has two roles: it stands in for a missing fromCam or toCam, and it is the one
    // through which both screen points are cast onto the rectangle's plane.
    const engine::Camera* cam = _cam.Get();
    const engine::Camera* fc = fromCam ? fromCam : cam;
    const engine::Camera* tc = toCam ? toCam : cam;
    const engine::Vector3 a = ThroughCamera(from, fc, _rTrans.Get(), cam);
    const engine::Vector3 b = ThroughCamera(to, tc, _rTrans.Get(), cam);
    // Only x and y are handed on; the point form sets z to 0 itself.
    return PlayAsync(engine::Vector2{a.x, a.y}, engine::Vector2{b.x, b.y}, duration, delay, jumpPower,
                     jumpNumber, ease, inactiveWhenComplete);
}

}  // namespace Tarnel
