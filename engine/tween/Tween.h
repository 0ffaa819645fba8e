// Tween and Sequence: small value handles to tweens owned by the TweenManager.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Object;

// Numbers are stored in authored data.
enum class LoopType : int { Restart = 0, Yoyo = 1, Incremental = 2 };
VANTOR_ENUM_NAMES(LoopType, {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"},
                  {LoopType::Incremental, "Incremental"});

// Fast: shortest way per axis; FastBeyond360: the full way from the start angles to the end angles;
// WorldAxisAdd / LocalAxisAdd: the end value is added to the start (the full way).
enum class RotateMode : int { Fast = 0, FastBeyond360 = 1, WorldAxisAdd = 2, LocalAxisAdd = 3 };
VANTOR_ENUM_NAMES(RotateMode, {RotateMode::Fast, "Fast"}, {RotateMode::FastBeyond360, "FastBeyond360"},
                  {RotateMode::WorldAxisAdd, "WorldAxisAdd"}, {RotateMode::LocalAxisAdd, "LocalAxisAdd"});

using TweenCallback = std::function<void()>;

namespace detail {
// Slot and generation in the manager; a handle whose generation is stale reads as inactive.
struct TweenKey {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: no tween
    bool operator==(const TweenKey&) const = default;
};

// Settings and control shared by Tween and Sequence. Every call on a dead or empty handle does
// nothing (getters read as inactive, zero). Settings that shape the timing (delay, loops) apply only
// before the tween has started; callbacks, ids, ease and pause state can change at any time.
template <class Self>
class TweenOps {
  public:
    // Seconds before the tween starts (after it was created); nested tweens add it to their position.
    Self SetDelay(float seconds) const;
    // Overshoot of the back curves (default 1.70158), elastic amplitude, or the number of flashes.
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshoot) const;
    // Elastic amplitude and period; flash count and power (-1..1).
    Self SetEase(Ease ease, float amplitudeOrCount, float period) const;
    // count: plays in all (0 and 1 play once; -1 endless; endless becomes 1 inside a sequence).
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    Self SetId(std::string id) const;
    // Id made of an object (matched by Tweens::Kill(target) and the other target operations).
    Self SetId(const Object* idObject) const;
    // true: advanced by unscaled time, independent of Time::timeScale.
    Self SetUpdate(bool independentUpdate) const;
    // The end value is an offset from the start value read when the tween starts.
    Self SetRelative(bool relative = true) const;
    // Turns a "to" tween into a "from" tween: the current value becomes the end and the given end
    // value is written at once (relative: current + given). Ignored by punch, shake, jump and text.
    Self From(bool relative = false) const;
    // The object used by target operations; the tween dies, without callbacks, when it is destroyed.
    Self SetTarget(const Object* target) const;

    Self OnStart(TweenCallback cb) const;         // once, when it first plays (after the delay)
    Self OnUpdate(TweenCallback cb) const;        // after every value change
    Self OnStepComplete(TweenCallback cb) const;  // at the end of each loop
    Self OnComplete(TweenCallback cb) const;      // after the last loop (not for endless loops)
    Self OnKill(TweenCallback cb) const;          // when it dies, except by its target's destruction

    Self Pause() const;
    Self Play() const;
    // complete: first Complete() (no effect on endless loops). OnKill runs.
    void Kill(bool complete = false) const;
    // Jumps to the end, runs OnComplete, then dies (OnKill). Endless loops cannot be completed.
    void Complete() const;
    // Back to the start value and paused; includeDelay: the delay runs again when played.
    void Rewind(bool includeDelay = true) const;

    bool IsActive() const;
    // Active, not paused and not complete (true while in its delay).
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds of one loop, or of all loops (infinity for endless loops).
    float Duration(bool includeLoops = true) const;
    // Seconds played after the delay, within this loop or in all.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    TweenKey Key() const { return key_; }
    explicit operator bool() const { return IsActive(); }

  protected:
    TweenOps() = default;
    explicit TweenOps(TweenKey k) : key_(k) {}
    Self Me() const { return Self(key_); }
    TweenKey key_;
};
}  // namespace detail

// A tween or a sequence. Default-constructed: no tween.
class Tween : public detail::TweenOps<Tween> {
  public:
    Tween() = default;
    explicit Tween(detail::TweenKey k) : TweenOps(k) {}
    bool operator==(const Tween& o) const { return key_ == o.key_; }
};

// A timeline of nested tweens and callbacks, built before it first plays (the calls are refused
// with an error line once it started). Nested tweens belong to the sequence: they do not run on
// their own, and die with it. A sequence's ease (default Linear) bends its whole timeline.
class Sequence : public detail::TweenOps<Sequence> {
  public:
    Sequence() = default;
    explicit Sequence(detail::TweenKey k) : TweenOps(k) {}
    operator Tween() const { return Tween(key_); }

    // At the end of the timeline.
    Sequence Append(Tween t) const;
    // At the start time of the last added tween.
    Sequence Join(Tween t) const;
    // At `atPosition` seconds.
    Sequence Insert(float atPosition, Tween t) const;
    Sequence AppendInterval(float seconds) const;
    // Moves everything later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(TweenCallback cb) const;
    Sequence InsertCallback(float atPosition, TweenCallback cb) const;
};

}  // namespace engine
