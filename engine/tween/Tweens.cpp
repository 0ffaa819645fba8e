// Setter-based tweens and the Tweens control facade.
#include "engine/tween/Tweens.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using detail::Lanes;

// Each ToLanes overload writes only as many leading lanes as its type has components and leaves
// the rest untouched, so the caller decides what the unused lanes hold.
void ToLanes(float v, Lanes& l) {
    l[0] = v;
}
void ToLanes(int v, Lanes& l) {
    l[0] = v;
}
void ToLanes(Vector2 v, Lanes& l) {
    l[0] = v.x, l[1] = v.y;
}
void ToLanes(Vector3 v, Lanes& l) {
    l[0] = v.x, l[1] = v.y, l[2] = v.z;
}
void ToLanes(Color v, Lanes& l) {
    l[0] = v.r, l[1] = v.g, l[2] = v.b, l[3] = v.a;
}

// There is no general definition, only specialisations, so using an unsupported value type fails
// the build instead of converting wrongly.
template <class T>
T FromLanes(const Lanes& l);
template <>
float FromLanes<float>(const Lanes& l) {
    return static_cast<float>(l[0]);
}
template <>
int FromLanes<int>(const Lanes& l) {
    // nearbyint follows the current rounding mode, half to even by default: 2.5 gives 2 and 3.5
    // gives 4.
    double v = std::nearbyint(l[0]);
    // Casting an out-of-range double to int is undefined, so the value is clamped first: 3e9
    // becomes 2147483647. The lower limit is written as a subtraction because 2147483648 does not
    // fit in an int literal.
    return v >= 2147483647.0 ? 2147483647 : v <= -2147483648.0 ? -2147483647 - 1 : static_cast<int>(v);
}
template <>
Vector2 FromLanes<Vector2>(const Lanes& l) {
    return {static_cast<float>(l[0]), static_cast<float>(l[1])};
}
template <>
Vector3 FromLanes<Vector3>(const Lanes& l) {
    return {static_cast<float>(l[0]), static_cast<float>(l[1]), static_cast<float>(l[2])};
}
template <>
Color FromLanes<Color>(const Lanes& l) {
    return {static_cast<float>(l[0]), static_cast<float>(l[1]), static_cast<float>(l[2]),
            static_cast<float>(l[3])};
}

// Adapts a typed getter and setter to the lane interface, so code holding a detail::Accessor can
// read and write a value without knowing T. ToLanes and FromLanes do the conversion on each side.
template <class T>
struct FnAccessor final : detail::Accessor {
    std::function<T()> get;
    std::function<void(T)> set;
    void Get(Lanes& out) override {
        // Without a getter, out keeps whatever the caller had put in it.
        if (get) ToLanes(get(), out);
    }
    // The setter is called unchecked because Make refuses an empty one; calling an empty
    // std::function would throw.
    void Set(const Lanes& v) override { set(FromLanes<T>(v)); }
};

// Shared body of the To overloads. It creates a record in the manager, fills in its duration,
// accessor and end value, then returns a handle that refers to the record by key.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
           const Object* target) {
    // Checked before Create, so a refused call leaves no half-filled record in the manager and the
    // caller gets a default Tween.
    if (!setter) {
        Debug::LogError("Tweens.To: no setter");
        return {};
    }
    auto& m = TweenManager::Instance();
    auto key = m.Create(false);
    auto* c = m.Resolve(key);
    // NaN, infinite, negative and zero durations all become 0, so later time arithmetic sees a
    // finite, non-negative number.
    c->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    auto acc = std::make_unique<FnAccessor<T>>();
    acc->get = std::move(getter);
    acc->set = std::move(setter);
    c->accessor = std::move(acc);
    // Cleared first because ToLanes fills only the lanes T uses: a Vector2 end of (3, 4) sets
    // lanes 0 and 1 and the others stay zero.
    c->end = {};
    ToLanes(endValue, c->end);
    // Tells the tween that its value is an integer. FromLanes<int> also rounds, so the setter
    // receives a whole number either way.
    c->intRounding = std::is_same_v<T, int>;
    Tween t(key);
    if (target) t.SetTarget(target);
    return t;
}

using Op = TweenManager::Op;
// Maps a null pointer to id 0, so the control functions below can pass on a null target without
// dereferencing it.
uint64_t IdOf(const Object* o) {
    return o ? o->GetInstanceID() : 0;
}

}  // namespace

// The To overloads differ only in the T they name for Make. The callables are moved so that their
// captured state is not copied again on the way to the accessor.
Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float e, float d, const Object* t) {
    return Make<float>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<int()> g, std::function<void(int)> s, int e, float d, const Object* t) {
    return Make<int>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<Vector2()> g, std::function<void(Vector2)> s, Vector2 e, float d,
                 const Object* t) {
    return Make<Vector2>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<Vector3()> g, std::function<void(Vector3)> s, Vector3 e, float d,
                 const Object* t) {
    return Make<Vector3>(std::move(g), std::move(s), e, d, t);
}
Tween Tweens::To(std::function<Color()> g, std::function<void(Color)> s, Color e, float d, const Object* t) {
    return Make<Color>(std::move(g), std::move(s), e, d, t);
}

// Create(true) asks for a sequence where Make passes false. The return type is qualified because
// inside Tweens the plain name Sequence means this function.
engine::Sequence Tweens::Sequence() {
    return engine::Sequence(TweenManager::Instance().Create(true));
}

// The control functions hold no state: each turns its flags into one Op and lets the manager apply
// it to the matching tweens, returning the manager's count.
int Tweens::Kill(std::string_view id, bool complete) {
    return TweenManager::Instance().ForId(id, complete ? Op::KillComplete : Op::Kill);
}
int Tweens::Kill(const Object* target, bool complete) {
    return TweenManager::Instance().ForObject(IdOf(target), complete ? Op::KillComplete : Op::Kill);
}
// Takes the id from the reference itself, so no object pointer has to be obtained first.
int Tweens::Kill(const detail::RefBase& target, bool complete) {
    return TweenManager::Instance().ForObject(target.InstanceId(), complete ? Op::KillComplete : Op::Kill);
}
int Tweens::Complete(std::string_view id) {
    return TweenManager::Instance().ForId(id, Op::Complete);
}
int Tweens::Complete(const Object* target) {
    return TweenManager::Instance().ForObject(IdOf(target), Op::Complete);
}
int Tweens::Rewind(std::string_view id, bool includeDelay) {
    return TweenManager::Instance().ForId(id, includeDelay ? Op::Rewind : Op::RewindNoDelay);
}
int Tweens::Rewind(const Object* target, bool includeDelay) {
    return TweenManager::Instance().ForObject(IdOf(target), includeDelay ? Op::Rewind : Op::RewindNoDelay);
}
int Tweens::Pause(std::string_view id) {
    return TweenManager::Instance().ForId(id, Op::Pause);
}
int Tweens::Pause(const Object* target) {
    return TweenManager::Instance().ForObject(IdOf(target), Op::Pause);
}
int Tweens::Play(std::string_view id) {
    return TweenManager::Instance().ForId(id, Op::Play);
}
int Tweens::Play(const Object* target) {
    return TweenManager::Instance().ForObject(IdOf(target), Op::Play);
}
// Counting is just another Op, so the test is whether the count is above zero. With two matching
// tweens, both paused, Count gives 2 and the result is true, while CountPlaying gives 0 and the
// result is false.
bool Tweens::IsTweening(std::string_view id, bool alsoCheckIfIsPlaying) {
    return TweenManager::Instance().ForId(id, alsoCheckIfIsPlaying ? Op::CountPlaying : Op::Count) > 0;
}
bool Tweens::IsTweening(const Object* target, bool alsoCheckIfIsPlaying) {
    return TweenManager::Instance().ForObject(IdOf(target),
                                              alsoCheckIfIsPlaying ? Op::CountPlaying : Op::Count) > 0;
}
int Tweens::KillAll(bool complete) {
    return TweenManager::Instance().ForAll(complete ? Op::KillComplete : Op::Kill);
}
int Tweens::CompleteAll() {
    return TweenManager::Instance().ForAll(Op::Complete);
}
int Tweens::PauseAll() {
    return TweenManager::Instance().ForAll(Op::Pause);
}
int Tweens::PlayAll() {
    return TweenManager::Instance().ForAll(Op::Play);
}
int Tweens::TotalPlayingTweens() {
    return TweenManager::Instance().ForAll(Op::CountPlaying);
}
int Tweens::TotalActiveTweens() {
    return TweenManager::Instance().ForAll(Op::Count);
}

}  // namespace engine
