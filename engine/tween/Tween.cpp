// Tween and Sequence handles: settings and control forwarded to the manager.
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"

namespace engine::detail {
namespace {
// Looks the key up on every call, since a handle stores no pointer. A null result means the tween
// is gone, and each operation below checks for it.
TweenCore* Core(TweenKey k) {
    return TweenManager::Instance().Resolve(k);
}
// Not-a-number, infinite and negative values become 0.
float Sanitize(float v) {
    return std::isfinite(v) && v > 0 ? v : 0.f;
}
}  // namespace

// Ignored once the tween has played or sits in a sequence. The waiting time restarts from 0, and a
// delay of 0 is marked as already over.
template <class Self>
Self TweenOps<Self>::SetDelay(float seconds) const {
    if (auto* c = Core(key_); c && !c->playedOnce && !c->nested) {
        c->delay = Sanitize(seconds);
        c->elapsedDelay = 0;
        c->delayComplete = c->delay <= 0;
    }
    return Me();
}
// Also resets overshoot and period, so values given with an earlier ease do not carry over to this
// one.
template <class Self>
Self TweenOps<Self>::SetEase(Ease ease) const {
    if (auto* c = Core(key_)) {
        c->ease = ease;
        c->overshoot = kDefaultOvershoot;
        c->period = 0;
    }
    return Me();
}
// A non-finite overshoot falls back to the default, and the period is cleared.
template <class Self>
Self TweenOps<Self>::SetEase(Ease ease, float overshoot) const {
    if (auto* c = Core(key_)) {
        c->ease = ease;
        c->overshoot = std::isfinite(overshoot) ? overshoot : kDefaultOvershoot;
        c->period = 0;
    }
    return Me();
}
template <class Self>
Self TweenOps<Self>::SetEase(Ease ease, float amplitudeOrCount, float period) const {
    if (auto* c = Core(key_)) {
        c->ease = ease;
        c->overshoot = std::isfinite(amplitudeOrCount) ? amplitudeOrCount : kDefaultOvershoot;
        c->period = std::isfinite(period) ? period : 0;
    }
    return Me();
}
template <class Self>
Self TweenOps<Self>::SetLoops(int count, LoopType type) const {
    if (auto* c = Core(key_); c && !c->playedOnce) {
        // Any negative count is stored as -1, which Duration reads as endless; inside a sequence
        // it becomes 1. A count of 0 becomes 1, so -5 gives -1 and 0 gives 1.
        c->loops = count < 0 ? (c->nested ? 1 : -1) : (count == 0 ? 1 : count);
        c->loopType = type;
    }
    return Me();
}
template <class Self>
Self TweenOps<Self>::SetId(std::string id) const {
    if (auto* c = Core(key_)) {
        c->id = std::move(id);
        c->hasId = true;
    }
    return Me();
}
// The object id is independent of the string id, and setting one leaves the other in place.
template <class Self>
Self TweenOps<Self>::SetId(const Object* idObject) const {
    if (auto* c = Core(key_)) {
        auto& m = TweenManager::Instance();
        // The old object's count is given back before the new one is taken, so setting the same
        // object twice leaves the count unchanged. An id of 0 stands for no object.
        m.NoteObject(c->idObject, -1);
        c->idObject = idObject ? idObject->GetInstanceID() : 0;
        m.NoteObject(c->idObject, +1);
    }
    return Me();
}
template <class Self>
Self TweenOps<Self>::SetUpdate(bool independentUpdate) const {
    if (auto* c = Core(key_)) c->independent = independentUpdate;
    return Me();
}
// Refused after startup, because the start, end and change values have been worked out by then.
template <class Self>
Self TweenOps<Self>::SetRelative(bool relative) const {
    if (auto* c = Core(key_); c && !c->startupDone) c->relative = relative;
    return Me();
}
// Runs startup early to read the current value, then swaps the ends and writes the new start.
// Sequences, started tweens and paths other than Linear are returned unchanged.
template <class Self>
Self TweenOps<Self>::From(bool relative) const {
    auto& m = TweenManager::Instance();
    auto* c = Core(key_);
    if (!c || c->isSequence || c->startupDone || c->path != PathType::Linear) return Me();
    // Copied first, because c->end is overwritten with the current value below.
    Lanes given = c->end;
    // Cleared so that Startup takes the end value as absolute; the `relative` argument is applied
    // by hand after the current value is known.
    c->relative = false;
    if (!m.Startup(c)) return Me();
    // Startup made change = given - current; swap the ends.
    Lanes current = c->start;
    Lanes from = given;
    // With current 2 and given 3 the tween begins at 5 and runs back to 2, a change of -3.
    if (relative)
        for (int i = 0; i < 4; ++i) from[i] = current[i] + given[i];
    c->start = from;
    c->end = current;
    // The change must be recomputed for the swapped ends. In Fast mode an angle from 350 to 10
    // changes by +20, not by -340.
    for (int i = 0; i < 4; ++i)
        c->change[i] = c->rotation && c->rotateMode == RotateMode::Fast
                           ? Mathf::DeltaAngle(static_cast<float>(from[i]), static_cast<float>(current[i]))
                           : current[i] - from[i];
    // Shows the starting value right away instead of leaving the old one visible until the first
    // update.
    m.WriteValue(c, from);
    return Me();
}
template <class Self>
Self TweenOps<Self>::SetTarget(const Object* target) const {
    if (auto* c = Core(key_)) {
        auto& m = TweenManager::Instance();
        // Each object counted with +1 here or in Make is released with -1 when it is replaced.
        // Passing null only releases, leaving the tween without a target; what the tween animates
        // is not touched.
        if (c->hasTarget) m.NoteObject(c->target.InstanceId(), -1);
        c->target.Assign(target);
        c->hasTarget = target != nullptr;
        if (c->hasTarget) m.NoteObject(c->target.InstanceId(), +1);
    }
    return Me();
}
// Each callback setter replaces the previous function rather than adding to it, and an empty
// function removes it.
template <class Self>
Self TweenOps<Self>::OnStart(TweenCallback cb) const {
    if (auto* c = Core(key_)) c->onStart = std::move(cb);
    return Me();
}
template <class Self>
Self TweenOps<Self>::OnUpdate(TweenCallback cb) const {
    if (auto* c = Core(key_)) c->onUpdate = std::move(cb);
    return Me();
}
template <class Self>
Self TweenOps<Self>::OnStepComplete(TweenCallback cb) const {
    if (auto* c = Core(key_)) c->onStepComplete = std::move(cb);
    return Me();
}
template <class Self>
Self TweenOps<Self>::OnComplete(TweenCallback cb) const {
    if (auto* c = Core(key_)) c->onComplete = std::move(cb);
    return Me();
}
template <class Self>
Self TweenOps<Self>::OnKill(TweenCallback cb) const {
    if (auto* c = Core(key_)) c->onKill = std::move(cb);
    return Me();
}
// A nested tween is left alone, since its sequence decides when it advances. Play does the same
// and also ignores a complete tween, so it cannot be used to restart one.
template <class Self>
Self TweenOps<Self>::Pause() const {
    if (auto* c = Core(key_); c && !c->nested) c->playing = false;
    return Me();
}
template <class Self>
Self TweenOps<Self>::Play() const {
    if (auto* c = Core(key_); c && !c->nested && !c->complete) c->playing = true;
    return Me();
}
template <class Self>
void TweenOps<Self>::Kill(bool complete) const {
    auto* c = Core(key_);
    // A nested tween belongs to its sequence and cannot be killed through its own handle.
    if (!c || c->nested) return;
    if (complete) TweenManager::Instance().Complete(c);
    TweenManager::Instance().Kill(c, true);
}
template <class Self>
void TweenOps<Self>::Complete() const {
    if (auto* c = Core(key_)) TweenManager::Instance().Complete(c);
}
template <class Self>
void TweenOps<Self>::Rewind(bool includeDelay) const {
    if (auto* c = Core(key_)) TweenManager::Instance().Rewind(c, includeDelay);
}
template <class Self>
bool TweenOps<Self>::IsActive() const {
    return Core(key_) != nullptr;
}
template <class Self>
bool TweenOps<Self>::IsPlaying() const {
    auto* c = Core(key_);
    // The delay is not looked at, so a waiting tween counts as playing.
    return c && c->playing && !c->complete;
}
template <class Self>
bool TweenOps<Self>::IsComplete() const {
    auto* c = Core(key_);
    return c && c->complete;
}
template <class Self>
float TweenOps<Self>::Duration(bool includeLoops) const {
    auto* c = Core(key_);
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->duration);
    // Endless loops are stored as a negative count, which would otherwise give a negative length.
    // Three loops of 2 seconds give 6.
    return c->loops < 0 ? std::numeric_limits<float>::infinity() : static_cast<float>(c->duration * c->loops);
}
template <class Self>
float TweenOps<Self>::Elapsed(bool includeLoops) const {
    auto* c = Core(key_);
    if (!c) return 0;
    if (!includeLoops) return static_cast<float>(c->position);
    // Position d with k loops done is the end of loop k.
    double loopsBefore =
        c->position >= c->duration && c->completedLoops > 0 ? c->completedLoops - 1 : c->completedLoops;
    // With 2-second loops, one loop done and position still 2, this gives 2 rather than 4; at
    // position 0.5 of the second loop it gives 2.5.
    return static_cast<float>(c->position + loopsBefore * c->duration);
}
template <class Self>
int TweenOps<Self>::CompletedLoops() const {
    auto* c = Core(key_);
    return c ? c->completedLoops : 0;
}

// The member templates are defined in this source file, so these two instantiations are what other
// files link against. Another handle type would need its own line here.
template class TweenOps<Tween>;
template class TweenOps<Sequence>;

}  // namespace engine::detail

namespace engine {

namespace {
// Also null when the key belongs to a plain tween, so the timeline calls below do nothing on it.
detail::TweenCore* SeqCore(detail::TweenKey k) {
    auto* c = TweenManager::Instance().Resolve(k);
    return c && c->isSequence ? c : nullptr;
}
// Replaces only non-finite values. Unlike Sanitize it lets negative times through to the manager.
double Seconds(float v) {
    return std::isfinite(v) ? v : 0.0;
}
}  // namespace

// Adds at the current timeline length, so a run of Append calls plays one after another.
Sequence Sequence::Append(Tween t) const {
    if (auto* s = SeqCore(key_)) TweenManager::Instance().Insert(s, key_.index, s->duration, t.Key(), false);
    return *this;
}
Sequence Sequence::Join(Tween t) const {
    // The 0 is not the join position; the final flag asks for the start time of the tween added
    // last.
    if (auto* s = SeqCore(key_)) TweenManager::Instance().Insert(s, key_.index, 0, t.Key(), true);
    return *this;
}
Sequence Sequence::Insert(float atPosition, Tween t) const {
    if (auto* s = SeqCore(key_))
        TweenManager::Instance().Insert(s, key_.index, Seconds(atPosition), t.Key(), false);
    return *this;
}
Sequence Sequence::AppendInterval(float seconds) const {
    // The flag chooses the side: false adds the gap at the end, true puts it in front.
    if (auto* s = SeqCore(key_)) TweenManager::Instance().AddInterval(s, Seconds(seconds), false);
    return *this;
}
Sequence Sequence::PrependInterval(float seconds) const {
    if (auto* s = SeqCore(key_)) TweenManager::Instance().AddInterval(s, Seconds(seconds), true);
    return *this;
}
Sequence Sequence::AppendCallback(TweenCallback cb) const {
    // The flag marks an append, so the 0 is no time chosen by the caller; InsertCallback passes a
    // real time and false.
    if (auto* s = SeqCore(key_)) TweenManager::Instance().InsertCallback(s, 0, std::move(cb), true);
    return *this;
}
Sequence Sequence::InsertCallback(float atPosition, TweenCallback cb) const {
    if (auto* s = SeqCore(key_))
        TweenManager::Instance().InsertCallback(s, Seconds(atPosition), std::move(cb), false);
    return *this;
}

}  // namespace engine
