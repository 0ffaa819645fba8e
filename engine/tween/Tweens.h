// Tweens: tween creation from getters and setters, sequences, and control by id or target.
//
// Extending to new targets (UI anchored position, size delta, canvas-group or graphic alpha, camera
// orthographic size): wrap the property in a getter and a setter and pass the owning object as the
// target, e.g.
//     Tweens::To([rt] { return rt->anchoredPosition(); }, [rt](Vector2 v) { rt->SetAnchoredPosition(v); },
//                 end, duration, rt).SetId(rt)
// The target makes the tween die with the object (without callbacks) and be found by
// Tweens::Kill(target). Capture the object through a Ref when the tween may outlive it: the
// setter is not called once the target is gone.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

class Tweens {
  public:
    // Tweens from the value the getter gives when the tween starts to `endValue`. Duration 0
    // completes at the first tween step. `target` (optional): see the file comment.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration, const Object* target = nullptr);
    // Integers: the setter gets the value rounded half to even.
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int endValue,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                    float duration, const Object* target = nullptr);

    // A new, empty sequence; it plays from the next tween step unless paused.
    static engine::Sequence Sequence();

    // Operations on root tweens (not those nested in a sequence) whose id is `id`, or whose target
    // or object id is `target`. Each returns how many tweens it acted on.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const detail::RefBase& target, bool complete = false);
    static int Complete(std::string_view id);
    static int Complete(const Object* target);
    static int Rewind(std::string_view id, bool includeDelay = true);
    static int Rewind(const Object* target, bool includeDelay = true);
    static int Pause(std::string_view id);
    static int Pause(const Object* target);
    static int Play(std::string_view id);
    static int Play(const Object* target);
    static bool IsTweening(std::string_view id, bool alsoCheckIfIsPlaying = false);
    static bool IsTweening(const Object* target, bool alsoCheckIfIsPlaying = false);
    static int KillAll(bool complete = false);
    static int CompleteAll();
    static int PauseAll();
    static int PlayAll();
    // Root tweens that are active and not paused.
    static int TotalPlayingTweens();
    static int TotalActiveTweens();
};

}  // namespace engine
