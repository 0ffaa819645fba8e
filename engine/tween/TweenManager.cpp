// The tween manager: storage, the per-frame advance, loops, sequences and control by id or target.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TextTween.h"

namespace engine {

using detail::Channel;
using detail::Lanes;
using detail::PathType;
using detail::TweenCore;
using detail::TweenKey;
using detail::UpdateMode;

namespace {
// Set before the hooks are added, so both are registered only once; the hooks themselves go
// through Instance() again each time they run.
bool g_hooksRegistered = false;

// A tween with neither target nor subject counts as alive for good. With a target, both references
// must still resolve; equal instance ids spare the second lookup.
bool TargetsAlive(const TweenCore* c) {
    if (!c->hasTarget) return !c->hasSubject || c->subject.GetObject();
    if (!c->target.GetObject()) return false;
    // A transform tween names its transform as both.
    return !c->hasSubject || c->subject.InstanceId() == c->target.InstanceId() || c->subject.GetObject();
}
// The value of a transform channel.
Vector3 ChannelValue(const Transform* t, Channel ch) {
    // LocalScale is handled by the default branch, so callers must sort out Accessor and Text
    // before they come here.
    switch (ch) {
        case Channel::Position:
            return t->position();
        case Channel::LocalPosition:
            return t->localPosition();
        case Channel::Euler:
            return t->eulerAngles();
        case Channel::LocalEuler:
            return t->localEulerAngles();
        default:
            return t->localScale();
    }
}
// Writes `out` to a transform channel; the axes outside `axisMask` keep their values.
void WriteChannel(Transform* t, Channel ch, uint8_t axisMask, Vector3 out) {
    // The current value is read only when an axis is masked out; the default mask 0xf skips it.
    // With mask 2 only y is written, while x and z are reread at each write, so what another tween
    // does to them is kept.
    if ((axisMask & 7) != 7) {
        const Vector3 cur = ChannelValue(t, ch);
        if (!(axisMask & 1)) out.x = cur.x;
        if (!(axisMask & 2)) out.y = cur.y;
        if (!(axisMask & 4)) out.z = cur.z;
    }
    switch (ch) {
        case Channel::Position:
            t->SetPosition(out);
            break;
        case Channel::LocalPosition:
            t->SetLocalPosition(out);
            break;
        case Channel::Euler:
            t->SetEulerAngles(out);
            break;
        case Channel::LocalEuler:
            t->SetLocalEulerAngles(out);
            break;
        default:
            t->SetLocalScale(out);
            break;
    }
}
// The delay is not part of this length; Insert adds it to the child's start instead. A negative
// loop count means endless.
double FullDuration(const TweenCore* c) {
    return c->loops < 0 ? std::numeric_limits<double>::infinity() : c->duration * c->loops;
}
}  // namespace

TweenManager::TweenManager() : rng_(0x5eed) {}

TweenManager& TweenManager::Instance() {
    static TweenManager m;
    if (!g_hooksRegistered) {
        g_hooksRegistered = true;
        Engine::AddStepHook(FrameStep::Tweens, [] { Instance().Step(); });
        Engine::AddResetHook([] { Instance().Clear(); });
    }
    return m;
}

// Slots are reused last freed first. Each core has its own heap block, so a TweenCore pointer
// stays good while cores_ grows. The new index goes to pending_, never straight to active_, which
// lets callbacks create tweens while Step is walking active_.
TweenKey TweenManager::Create(bool sequence) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(cores_.size());
        cores_.push_back(std::make_unique<TweenCore>());
    }
    TweenCore* c = cores_[index].get();
    c->alive = true;
    c->freed = false;
    c->isSequence = sequence;
    // The default ease would bend the time handed to the children, so a sequence starts out
    // linear.
    if (sequence) c->ease = Ease::Linear;
    pending_.push_back(index);
    return {index, c->generation};
}

TweenCore* TweenManager::Resolve(TweenKey k) {
    // Free and Clear skip generation 0 when the counter wraps, so a key holding 0 matches no slot.
    // A key to a reused slot fails the generation test below.
    if (k.generation == 0 || k.index >= cores_.size()) return nullptr;
    TweenCore* c = cores_[k.index].get();
    return c->alive && c->generation == k.generation ? c : nullptr;
}

// An exception from user code is logged and swallowed here, so one throwing callback cannot cut
// short the step for the tweens after it. The callback may also kill the tween, so callers check
// alive afterwards.
void TweenManager::Fire(TweenCore* c, const TweenCallback& cb) {
    if (!cb) return;
    TweenCallback copy = cb;  // the callback may replace itself
    try {
        copy();
    } catch (...) {
        Engine::LogUnhandled(std::current_exception());
    }
}

// ---- frame step ----

void TweenManager::Step() {
    // Merged once, before the loop. What callbacks create during the loop lands in pending_ and
    // waits for the next step, so n stays the right bound.
    if (!pending_.empty()) {
        active_.insert(active_.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    const double dt = Time::deltaTime();
    const double udt = Time::unscaledDeltaTime();
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        // Look-ahead: the tween's record, then its subject's slot, then the subject itself.
        if (i + 3 * kPrefetchAhead < n) PrefetchLines(cores_[active_[i + 3 * kPrefetchAhead]].get(), 3);
        if (i + 2 * kPrefetchAhead < n) {
            const TweenCore* a = cores_[active_[i + 2 * kPrefetchAhead]].get();
            a->subject.PrefetchSlot();
            if (a->hasTarget) a->target.PrefetchSlot();
        }
        if (i + kPrefetchAhead < n) cores_[active_[i + kPrefetchAhead]]->subject.PrefetchObject(3);
        TweenCore* c = cores_[active_[i]].get();
        // Dead and nested tweens are only flagged here. A nested one is driven by its sequence,
        // and advancing it here too would move it twice.
        if (!c->alive || c->nested) {
            dirty_ = true;
            continue;
        }
        // Tested before the playing flag, so a paused tween whose object is gone is released as
        // well. No callbacks run in this case.
        if (!TargetsAlive(c)) {
            Kill(c, false);
            continue;
        }
        if (!c->playing) continue;
        const double step = c->independent ? udt : dt;
        if (!StepRunning(c, step)) Advance(c, step);
    }
    // Removal waits until the walk is over, because erasing inside it would shift the entries
    // still to be visited.
    if (dirty_) Compact();
}

bool TweenManager::StepRunning(TweenCore* c, double dt) {
    // A started one-loop tweener short of its end after this step: only its value moves (what Advance
    // does for it, without its loop and callback checks).
    if (!c->delayComplete || !c->startupDone || !c->playedOnce || c->isSequence || c->nested ||
        c->loops != 1 || c->completedLoops != 0 || c->complete || c->onUpdate)
        return false;
    // Both bounds are strict, since reaching the end needs the loop and completion work in
    // Advance. With duration 1, position 0.5 and dt 0.25, the tween moves to 0.75 here; from 0.9
    // the sum is 1.15, so false is returned with the position untouched and Advance redoes the
    // whole step.
    const double toPos = c->position + dt;
    if (!(toPos > 0 && toPos < c->duration)) return false;
    c->position = toPos;
    // A transform on a straight path (most tweens: rising numbers) is written here, the rest as always.
    auto* t = c->path == PathType::Linear && !c->rotation && !c->intRounding &&
                      c->channel != Channel::Accessor && c->channel != Channel::Text
                  ? static_cast<Transform*>(c->subject.GetObject())
                  : nullptr;
    // A null here means either a tween that does not qualify for the short path or a transform
    // that is gone; ApplyTweener copes with both. One loop never runs backwards, hence the false.
    if (!t) {
        ApplyTweener(c, false);
        return true;
    }
    const float e = EaseEvaluate(c->ease, static_cast<float>(toPos), static_cast<float>(c->duration),
                                 c->overshoot, c->period);
    const float f = e + 0;  // as the general path's e + loop base
    Vector3 out(static_cast<float>(c->start[0] + c->change[0] * f),
                static_cast<float>(c->start[1] + c->change[1] * f),
                static_cast<float>(c->start[2] + c->change[2] * f));
    WriteChannel(t, c->channel, c->axisMask, out);
    return true;
}

// remove_if keeps the order of the survivors, and with it the rule that the latest created tween
// writes last.
void TweenManager::Compact() {
    dirty_ = false;
    auto dead = [this](uint32_t i) {
        TweenCore* c = cores_[i].get();
        // The freed test must come first. Freeing a sequence resets its children, clearing their
        // nested flag, so a child met later in the list would otherwise go through Free again and
        // put its index in free_ twice.
        if (c->freed || c->nested) return true;  // nested ones are freed with their sequence
        if (!c->alive) {
            Free(i);
            return true;
        }
        return false;
    };
    active_.erase(std::remove_if(active_.begin(), active_.end(), dead), active_.end());
}

// Releases a slot together with its children, recursively. The new generation makes all
// outstanding keys to the slot resolve to null.
void TweenManager::Free(uint32_t index) {
    TweenCore* c = cores_[index].get();
    for (auto& it : c->items)
        if (it.child != detail::kNoTween) Free(it.child);
    // The object counts are given back before the reset below wipes the ids they are keyed by.
    NoteObject(c->idObject, -1);
    if (c->hasTarget) NoteObject(c->target.InstanceId(), -1);
    // Keep buffers' capacity for the next tween in this slot; drop captured state.
    uint32_t gen = c->generation + 1;
    if (gen == 0) gen = 1;
    auto waypoints = std::move(c->waypoints);
    auto segments = std::move(c->segments);
    auto items = std::move(c->items);
    waypoints.clear();
    segments.clear();
    items.clear();
    *c = TweenCore{};
    c->generation = gen;
    c->waypoints = std::move(waypoints);
    c->segments = std::move(segments);
    c->items = std::move(items);
    c->freed = true;
    // A tween made during this step and freed in it (nested in a sequence killed there) still
    // waits in pending_: drop it, or the slot's next tween would be listed twice.
    std::erase(pending_, index);
    free_.push_back(index);
}

// Cores are reset in place rather than destroyed, and their generations still move on, so keys
// from before the reset stay invalid. No onComplete or onKill runs.
void TweenManager::Clear() {
    objectSlots_.clear();
    idleSlots_ = 0;
    active_.clear();
    pending_.clear();
    free_.clear();
    for (uint32_t i = 0; i < cores_.size(); ++i) {
        TweenCore* c = cores_[i].get();
        uint32_t gen = c->generation + 1;
        *c = TweenCore{};
        c->generation = gen == 0 ? 1 : gen;
        free_.push_back(i);
    }
    // Create takes from the back, so after the reversal slot 0 is handed out first: three cores
    // give the list 2, 1, 0.
    std::reverse(free_.begin(), free_.end());
    dirty_ = false;
    // The same seed as in the constructor, so the random sequence after a reset repeats the one
    // after a fresh start.
    rng_.seed(0x5eed);
}

// Turns elapsed time into a position and a loop count, lets Goto apply them, then kills a root
// tween that has completed.
void TweenManager::Advance(TweenCore* c, double dt) {
    if (!c->delayComplete) {
        c->elapsedDelay += dt;
        if (c->elapsedDelay < c->delay) return;
        // Time beyond the delay is spent on the tween itself: with delay 0.5, 0.4 elapsed and a
        // step of 0.2, the remaining 0.1 moves the position.
        dt = c->elapsedDelay - c->delay;
        c->elapsedDelay = c->delay;
        c->delayComplete = true;
    }
    const double d = c->duration;
    double toPos = c->position;
    int toLoops = c->completedLoops;
    if (d <= 0) {
        // There is no length to divide by. A finite tween finishes all its loops at once; an
        // endless one counts one loop per step.
        toPos = 0;
        toLoops = c->loops < 0 ? c->completedLoops + 1 : c->loops;
    } else {
        // Position d with k loops done means "at the end of loop k".
        const bool wasEnd = toPos >= d;
        toPos += dt;
        if (toPos >= d) {
            double k = std::floor(toPos / d);
            if (c->loops >= 0) k = std::min(k, static_cast<double>(c->loops - toLoops));
            // Bounds the loops counted in one step, which also keeps the cast to int in range when
            // the duration is tiny.
            k = std::min(k, 1e6);
            if (k > 0) {
                toPos = std::max(0.0, toPos - k * d);
                toLoops += static_cast<int>(k);
            }
        }
        // The loop ending at the old position was counted already. With duration 1, position 1,
        // one loop done and dt 0.25, the sum 1.25 gives k = 1 and position 0.25, and toLoops would
        // become 2; taking one off leaves 1, which is right for a quarter into the second loop.
        if (wasEnd && toLoops > c->completedLoops) --toLoops;
        // A finished tween rests exactly at its end instead of at the remainder: from 0.9 of a
        // single 1 s loop, a step of 0.25 leaves 0.15 above, replaced here by 1.
        if (c->loops >= 0 && toLoops >= c->loops) toPos = d;
    }
    Goto(c, toPos, toLoops, UpdateMode::Update);
    // Callbacks inside Goto may have killed the tween already. A nested tween stays alive after
    // completing, since its sequence may run it again or backwards.
    if (c->alive && c->complete && !c->nested) Kill(c, true);
}

void TweenManager::Goto(TweenCore* c, double toPos, int toLoops, UpdateMode mode) {
    // Start values are read at the first move, which is after the delay. If that fails, a root
    // tween is dropped without callbacks; a nested one is left to its sequence.
    if (!c->startupDone && !Startup(c)) {
        if (!c->nested) Kill(c, false);
        return;
    }
    // Only Update counts as having played. The flag is set before onStart runs, so Insert already
    // refuses the tween from inside that callback.
    if (!c->playedOnce && mode == UpdateMode::Update) {
        c->playedOnce = true;
        Fire(c, c->onStart);
        if (!c->alive) return;
    }
    const double d = c->duration;
    const double prevPos = c->position;
    const int prevLoops = c->completedLoops;
    // All state is settled and the value written before the later callbacks run, so they see the
    // new position. Update fires every kind, Goto leaves out onStart and onStepComplete, and
    // Silent fires none.
    c->completedLoops = toLoops;
    const bool wasComplete = c->complete;
    c->complete = c->loops >= 0 && c->completedLoops >= c->loops;
    // Moving backwards yields zero steps, so a rewind reports no finished loops.
    const int newSteps = c->completedLoops > prevLoops ? c->completedLoops - prevLoops : 0;
    c->position = toPos;
    // Position 0 with loops already done is stored as d, the form Advance relies on: 0 after two
    // loops becomes "at the end of loop 2".
    if (c->position > d)
        c->position = d;
    else if (c->position <= 0)
        c->position = (c->completedLoops > 0 || c->complete) ? d : 0;
    if (c->playing && c->complete) c->playing = false;
    const bool hasLoops = c->loops < 0 || c->loops > 1;
    // At the very end of a loop the parity flips, because that loop is still the one shown. With
    // one loop done, position d is not inverse and shows the end value, while anything short of d
    // belongs to the second loop and runs back.
    const bool inverse = hasLoops && c->loopType == LoopType::Yoyo &&
                         (c->position < d ? c->completedLoops % 2 != 0 : c->completedLoops % 2 == 0);
    if (c->isSequence)
        ApplySequence(c, prevPos, prevLoops, newSteps, inverse, mode);
    else
        ApplyTweener(c, inverse);
    if (!c->alive || mode == UpdateMode::Silent) return;
    if (c->onUpdate) {
        Fire(c, c->onUpdate);
        if (!c->alive) return;
    }
    if (mode == UpdateMode::Update && c->onStepComplete) {
        for (int i = 0; i < newSteps && c->alive; ++i) Fire(c, c->onStepComplete);
        if (!c->alive) return;
    }
    // wasComplete keeps onComplete from firing again while the tween stays complete; moving it
    // back to an unfinished state arms it again.
    if (c->complete && !wasComplete) Fire(c, c->onComplete);
}

// ---- values ----

bool TweenManager::ReadValue(TweenCore* c, Lanes& out) {
    // Lanes that the source does not fill read as zero, so their start and change stay harmlessly
    // defined.
    out = {};
    if (c->channel == Channel::Accessor) {
        if (!c->accessor) return false;
        c->accessor->Get(out);
        return true;
    }
    if (c->channel == Channel::Text) return true;
    auto* t = static_cast<Transform*>(c->subject.GetObject());
    if (!t) return false;
    const Vector3 v = ChannelValue(t, c->channel);
    out = {v.x, v.y, v.z, 0};
    return true;
}

// For transforms lane 3 is ignored and axisMask applies; an accessor gets all four lanes as they
// are.
void TweenManager::WriteValue(TweenCore* c, const Lanes& v) {
    if (c->channel == Channel::Accessor) {
        if (c->accessor) c->accessor->Set(v);
        return;
    }
    auto* t = static_cast<Transform*>(c->subject.GetObject());
    if (!t) return;
    Vector3 out(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
    WriteChannel(t, c->channel, c->axisMask, out);
}

bool TweenManager::Startup(TweenCore* c) {
    // Runs once per tween. A second pass would add the start to a relative end again.
    if (c->startupDone) return true;
    if (c->isSequence) {
        c->startupDone = true;
        return true;
    }
    if (!TargetsAlive(c)) return false;
    if (c->path == PathType::Text) {
        if (c->text && c->text->get) c->text->start = c->text->get();
        c->startupDone = true;
        return true;
    }
    if (!ReadValue(c, c->start)) return false;
    const bool additive = c->rotation && (c->rotateMode == RotateMode::WorldAxisAdd ||
                                          c->rotateMode == RotateMode::LocalAxisAdd);
    for (int i = 0; i < 4; ++i) {
        // Relative and additive ends arrive as offsets and become absolute here, so the change
        // below comes out the same way for all modes.
        if (c->relative || additive) c->end[i] += c->start[i];
        // Fast takes the short way round: from 350 to 10 the change is 20, not -340.
        if (c->rotation && c->rotateMode == RotateMode::Fast)
            c->change[i] = Mathf::DeltaAngle(static_cast<float>(c->start[i]), static_cast<float>(c->end[i]));
        else
            c->change[i] = c->end[i] - c->start[i];
    }
    c->startupDone = true;
    return true;
}

void TweenManager::ApplyTweener(TweenCore* c, bool inverse) {
    const double d = c->duration;
    // An inverse loop mirrors time, not the value: with d = 2, position 0.5 is evaluated at 1.5,
    // so the ease curve itself runs backwards.
    const double pos = inverse ? d - c->position : c->position;
    switch (c->path) {
        case PathType::Linear: {
            const float e = EaseEvaluate(c->ease, static_cast<float>(pos), static_cast<float>(d),
                                         c->overshoot, c->period);
            // Whole changes already gained by Incremental loops. With two loops done, position d
            // gives base 1 and e = 1, a factor of 2; just after it, base is 2 and e near 0, so the
            // value does not jump between loops.
            int base = 0;
            if (c->loopType == LoopType::Incremental)
                base =
                    (c->position >= d && c->completedLoops > 0) ? c->completedLoops - 1 : c->completedLoops;
            if (c->nested && c->parent != detail::kNoTween) {
                const TweenCore* p = cores_[c->parent].get();
                if (p->loopType == LoopType::Incremental) {
                    int pl = (p->position >= p->duration && p->completedLoops > 0) ? p->completedLoops - 1
                                                                                   : p->completedLoops;
                    // Each finished pass of an Incremental sequence moves the child on by all it
                    // gains in one pass: a child with 3 Incremental loops starts the second pass
                    // at base 3, any other child at base 1.
                    base += pl * (c->loopType == LoopType::Incremental ? c->loops : 1);
                }
            }
            Lanes v;
            // The short way round can end on an equivalent angle, such as 350 + 20 = 370, so the
            // end asked for (10) is written as given.
            if (e == 1.f && base == 0 && c->rotation && c->rotateMode == RotateMode::Fast) {
                v = c->end;
            } else {
                for (int i = 0; i < 4; ++i) v[i] = c->start[i] + c->change[i] * (e + base);
            }
            if (c->intRounding) v[0] = std::nearbyint(v[0]);
            WriteValue(c, v);
            break;
        }
        case PathType::Waypoints: {
            const size_t n = c->segments.size();
            if (n == 0) break;
            // Starts as the end of the last segment, the fallback when rounding leaves pos just
            // past the sum. With segments of 1 and 2 seconds, pos 1.5 fails the first test and
            // lands in the second with 0.5 elapsed.
            size_t seg = n - 1;
            double acc = 0, segElapsed = c->segments[n - 1];
            for (size_t i = 0; i < n; ++i) {
                if (pos <= acc + c->segments[i]) {
                    seg = i;
                    segElapsed = pos - acc;
                    break;
                }
                acc += c->segments[i];
            }
            // The ease is applied to each segment separately, so the motion eases anew at every
            // waypoint.
            const float e = EaseEvaluate(c->ease, static_cast<float>(segElapsed),
                                         static_cast<float>(c->segments[seg]), c->overshoot, c->period);
            Vector3 from = seg == 0 ? Vector3{} : c->waypoints[seg - 1];
            Vector3 to = c->waypoints[seg];
            Vector3 off = from + (to - from) * e;
            Lanes v = c->start;
            v[0] += off.x;
            v[1] += off.y;
            v[2] += off.z;
            WriteValue(c, v);
            break;
        }
        case PathType::Jump: {
            const float e = EaseEvaluate(c->ease, static_cast<float>(pos), static_cast<float>(d),
                                         c->overshoot, c->period);
            // Clamped so that an ease which overshoots cannot push the path beyond its ends.
            const double frac = std::clamp(static_cast<double>(e), 0.0, 1.0);
            // Each jump is a rising and a falling half, so two jumps make four halves.
            const int hops = std::max(1, c->numJumps) * 2;
            double h = 0;
            if (d > 0) {
                const double seg = d / hops;
                const double t = frac * d;
                int k = std::clamp(static_cast<int>(std::floor(t / seg)), 0, hops - 1);
                // Progress within the current half, mirrored on odd halves so that they fall. For
                // one jump over 1 s, frac 0.25 gives k = 0, u = 0.5, h = 0.75; frac 0.75 gives k =
                // 1 and the same height on the way down.
                double u = std::clamp((t - k * seg) / seg, 0.0, 1.0);
                if (k % 2 != 0) u = 1 - u;
                h = u * (2 - u);  // out-quad rise and fall
            }
            // The height difference between start and end follows its own out-quad curve, while x
            // and z follow frac directly.
            const double up = frac * (2 - frac);
            Lanes v;
            v[0] = c->start[0] + (c->end[0] - c->start[0]) * frac;
            v[1] = c->start[1] + c->jumpPower * h + (c->end[1] - c->start[1]) * up;
            v[2] = c->start[2] + (c->end[2] - c->start[2]) * frac;
            v[3] = 0;
            WriteValue(c, v);
            break;
        }
        case PathType::Text: {
            if (!c->text) break;
            const float e = EaseEvaluate(c->ease, static_cast<float>(pos), static_cast<float>(d),
                                         c->overshoot, c->period);
            auto& tx = *c->text;
            TextTween::Compose(tx.start, tx.end, e, tx.richText, tx.buffer);
            if (tx.set) tx.set(tx.buffer);
            break;
        }
    }
}

// ---- sequences ----

void TweenManager::ApplySequence(TweenCore* c, double prevPosRaw, int prevLoops, int newSteps, bool inverse,
                                 UpdateMode mode) {
    // Splits one move of the sequence into straight passes over its items. For Restart with d = 2,
    // going from 1.5 to 0.5 of the next loop plays 1.5 to 2, winds back silently from 2 to 0, then
    // plays 0 to 0.5.
    const double d = c->duration;
    // The sequence's own ease reshapes the time its children receive. Linear returns p untouched,
    // without a trip through float.
    auto eased = [&](double p) {
        if (c->ease == Ease::Linear || d <= 0) return p;
        return d *
               EaseEvaluate(c->ease, static_cast<float>(p), static_cast<float>(d), c->overshoot, c->period);
    };
    const bool yoyo = c->loopType == LoopType::Yoyo;
    const double prevPos = eased(prevPosRaw);
    const double newPos = eased(c->position);
    bool prevInverse = yoyo && (prevPosRaw < d ? prevLoops % 2 != 0 : prevLoops % 2 == 0);
    double from = prevInverse ? d - prevPos : prevPos;
    if (newSteps > 0 && mode == UpdateMode::Update) {
        // Limits the passes replayed in one step when the duration is tiny; the loop count itself
        // was already set by Goto.
        const int cycles = std::min(newSteps, 1000);
        for (int k = 0; k < cycles; ++k) {
            const double to = prevInverse ? 0 : d;
            // False means a callback killed the sequence, so nothing more may be applied.
            if (!Cycle(c, from, to, mode, prevInverse)) return;
            if (yoyo) {
                prevInverse = !prevInverse;
                from = to;
            } else {
                // The last loop is left at its end; winding back would put the children at their
                // start values.
                if (k == cycles - 1 && c->complete) break;
                if (!Cycle(c, d, 0, UpdateMode::Silent, false)) return;
                from = 0;
            }
        }
        if (c->complete) return;
    }
    // In Goto and Silent modes this is the only pass: finished loops are skipped, not replayed.
    Cycle(c, from, inverse ? d - newPos : newPos, mode, inverse);
}

bool TweenManager::Cycle(TweenCore* c, double from, double to, UpdateMode mode, bool inversePass) {
    const size_t n = c->items.size();
    if (to >= from) {
        for (size_t i = 0; i < n; ++i) {
            const auto& it = c->items[i];
            // An item that ended exactly at from was handled by the previous pass and is skipped.
            // Items at time 0 are the exception, as no earlier pass could reach them: a callback
            // at 1 does not fire again when from is 1, but one at 0 does fire when from is 0.
            if (it.start > to || (it.start > 0 && it.end <= from) || (it.start <= 0 && it.end < from))
                continue;
            if (it.child == detail::kNoTween) {
                if (mode == UpdateMode::Update && !inversePass) Fire(c, it.callback);
            } else {
                TweenCore* ch = cores_[it.child].get();
                if (!ch->alive || !TargetsAlive(ch)) continue;
                double g = std::max(0.0, to - it.start);
                // Past the item's end the child gets at least its full length, since rounding in
                // to - start could otherwise leave it just short of complete.
                if (to >= it.end) g = std::max(g, FullDuration(ch));
                GotoNested(ch, g, true, mode);
            }
            if (!c->alive) return false;
        }
    } else {
        // Backwards the items are undone last first, so when several write one property, the
        // earliest has the final say.
        for (size_t i = n; i-- > 0;) {
            const auto& it = c->items[i];
            if (it.end < to || it.start > from) continue;
            if (it.child == detail::kNoTween) {
                // Callbacks fire going backwards only on a Yoyo return, not on the silent
                // wind-back between Restart loops.
                if (mode == UpdateMode::Update && inversePass) Fire(c, it.callback);
            } else {
                TweenCore* ch = cores_[it.child].get();
                // A child that never started has no start value to go back to, so it is left
                // alone.
                if (!ch->alive || !ch->startupDone || !TargetsAlive(ch)) continue;
                GotoNested(ch, std::max(0.0, to - it.start), false, mode);
            }
            if (!c->alive) return false;
        }
    }
    return c->alive;
}

void TweenManager::GotoNested(TweenCore* c, double pos, bool forward, UpdateMode mode) {
    // Insert moved the child's delay into its start time, so none is waited for here.
    c->delayComplete = true;
    const double d = c->duration;
    int toLoops;
    double toPos;
    if (d <= 0) {
        toLoops = forward ? c->loops : 0;
        toPos = 0;
    } else {
        // Local time is split into loops and a remainder: with d = 1 and 3 loops, 2.5 gives two
        // loops and 0.5, while 3 or more gives three loops and position d. The cap keeps the cast
        // to int in range.
        toLoops = static_cast<int>(std::min(std::floor(pos / d), 1e9));
        toPos = pos - toLoops * d;
        if (toLoops >= c->loops) {
            toLoops = c->loops;
            toPos = d;
        } else if (toPos >= d) {
            toPos = 0;
        }
    }
    Goto(c, toPos, toLoops, mode);
}

bool TweenManager::Insert(TweenCore* seq, uint32_t seqIndex, double at, TweenKey childKey, bool join) {
    TweenCore* ch = Resolve(childKey);
    if (seq->playedOnce || seq->complete) {
        Debug::LogError("Sequence: cannot add to a sequence that has already started");
        return false;
    }
    if (!ch) {
        Debug::LogError("Sequence: the tween to add is not active");
        return false;
    }
    if (ch == seq || ch->nested || ch->playedOnce || ch->complete) {
        Debug::LogError("Sequence: the tween to add is already nested or has started");
        return false;
    }
    // lastInsert is where the previous tween starts with its delay included, so after one inserted
    // at 2 with delay 0.5, a joined tween counts from 2.5 and then adds its own delay.
    if (join) at = seq->lastInsert;
    at = std::max(0.0, at) + ch->delay;
    seq->lastInsert = at;
    ch->nested = true;
    ch->parent = seqIndex;
    ch->playing = false;
    // An endless child would give the sequence an infinite duration, so it is cut to one loop.
    if (ch->loops < 0) ch->loops = 1;
    ch->delay = ch->elapsedDelay = 0;
    ch->delayComplete = true;
    const double end = at + FullDuration(ch);
    seq->items.push_back({at, end, childKey.index, {}});
    seq->duration = std::max(seq->duration, end);
    // The child's index still stands in active_ or pending_; this makes the next step drop it from
    // the list.
    dirty_ = true;
    return true;
}

bool TweenManager::InsertCallback(TweenCore* seq, double at, TweenCallback cb, bool append) {
    if (seq->playedOnce || seq->complete) {
        Debug::LogError("Sequence: cannot add to a sequence that has already started");
        return false;
    }
    // Unlike Insert, lastInsert is not touched, so a later join still lines up with the last tween
    // rather than with this callback.
    if (append) at = seq->duration;
    at = std::max(0.0, at);
    seq->items.push_back({at, at, detail::kNoTween, std::move(cb)});
    seq->duration = std::max(seq->duration, at);
    return true;
}

bool TweenManager::AddInterval(TweenCore* seq, double seconds, bool prepend) {
    if (seq->playedOnce || seq->complete) {
        Debug::LogError("Sequence: cannot add to a sequence that has already started");
        return false;
    }
    // The negated test also turns away NaN; a useless interval is ignored but not reported as
    // refused.
    if (!(seconds > 0)) return true;
    // An item at 0 to 1 with 0.5 prepended moves to 0.5 to 1.5, and lastInsert moves along so that
    // joins stay aligned.
    if (prepend) {
        for (auto& it : seq->items) {
            it.start += seconds;
            it.end += seconds;
        }
        seq->lastInsert += seconds;
    }
    seq->duration += seconds;
    return true;
}

// ---- control ----

void TweenManager::Kill(TweenCore* c, bool callbacks) {
    // Cleared before any callback runs, the alive flag makes a second Kill from within onKill do
    // nothing. The slot itself is kept until Compact, so pointers held up the call chain still
    // point at this tween.
    if (!c->alive) return;
    c->alive = false;
    c->playing = false;
    dirty_ = true;
    // Children die before the sequence's own onKill runs.
    for (auto& it : c->items) {
        if (it.child == detail::kNoTween) continue;
        TweenCore* ch = cores_[it.child].get();
        if (ch->alive) Kill(ch, callbacks);
    }
    if (callbacks) Fire(c, c->onKill);
}

void TweenManager::Complete(TweenCore* c) {
    // An endless tween has no end to go to and is left running.
    if (!c->alive || c->nested || c->loops < 0 || c->complete) return;
    c->delayComplete = true;
    c->elapsedDelay = c->delay;
    Goto(c, c->duration, c->loops, UpdateMode::Goto);
    if (c->alive && c->complete) Kill(c, true);
}

void TweenManager::Rewind(TweenCore* c, bool includeDelay) {
    if (!c->alive || c->nested) return;
    c->playing = false;
    if (c->delay > 0) {
        c->elapsedDelay = includeDelay ? 0 : c->delay;
        c->delayComplete = !includeDelay;
    }
    // A tween not yet started still goes through Goto, which reads its start values now.
    if (c->position > 0 || c->completedLoops > 0 || !c->startupDone) Goto(c, 0, 0, UpdateMode::Goto);
}

void TweenManager::Act(TweenCore* c, Op op) {
    switch (op) {
        case Op::Kill:
            Kill(c, true);
            break;
        // Complete refuses endless tweens, so the Kill after it is what stops those.
        case Op::KillComplete:
            Complete(c);
            Kill(c, true);
            break;
        case Op::Complete:
            Complete(c);
            break;
        case Op::Rewind:
            Rewind(c, true);
            break;
        case Op::RewindNoDelay:
            Rewind(c, false);
            break;
        case Op::Pause:
            c->playing = false;
            break;
        case Op::Play:
            if (!c->complete) c->playing = true;
            break;
        default:
            break;
    }
}

template <class Match>
int TweenManager::Filtered(Match match, Op op) {
    // Acting may create tweens (callbacks) and so grow pending_: walk copies of the indices.
    int count = 0;
    for (auto* list : {&active_, &pending_}) {
        // The size is fixed up front and entries are fetched by index on each turn, so a callback
        // that grows pending_ neither extends the walk nor breaks it. Kill only marks tweens, so
        // the lists do not shrink under it.
        const size_t n = list->size();
        for (size_t i = 0; i < n; ++i) {
            TweenCore* c = cores_[(*list)[i]].get();
            if (!c->alive || c->nested || !match(c)) continue;
            if (op == Op::CountPlaying && !c->playing) continue;
            ++count;
            Act(c, op);
        }
    }
    return count;
}

int TweenManager::ForId(std::string_view id, Op op) {
    return Filtered([&](const TweenCore* c) { return c->hasId && c->id == id; }, op);
}

void TweenManager::NoteObject(uint64_t instanceId, int delta) {
    if (instanceId == 0) return;
    if (delta > 0) {
        auto [it, fresh] = objectSlots_.try_emplace(instanceId, 0);
        // The object had an entry whose count had dropped to zero; it is in use again and no
        // longer idle.
        if (!fresh && it->second == 0) --idleSlots_;
        ++it->second;
        return;
    }
    auto it = objectSlots_.find(instanceId);
    if (it == objectSlots_.end() || it->second == 0) return;
    if (--it->second > 0) return;
    ++idleSlots_;
    constexpr size_t kIdleKept = 1024;
    // Sweeps only when there are over 1024 idle entries and they outnumber the live ones: 1100
    // idle of 2000 triggers it, 1100 of 3000 does not.
    if (idleSlots_ > kIdleKept && idleSlots_ * 2 > objectSlots_.size()) {
        std::erase_if(objectSlots_, [](const auto& entry) { return entry.second == 0; });
        idleSlots_ = 0;
    }
}

int TweenManager::ForObject(uint64_t instanceId, Op op) {
    if (instanceId == 0) return 0;
    if (auto it = objectSlots_.find(instanceId); it == objectSlots_.end() || it->second == 0) return 0;
    return Filtered(
        [&](const TweenCore* c) {
            // A tween naming the object both as id and as target is counted twice in objectSlots_
            // but acted on once here.
            return c->idObject == instanceId || (c->hasTarget && c->target.InstanceId() == instanceId);
        },
        op);
}

int TweenManager::ForAll(Op op) {
    return Filtered([](const TweenCore*) { return true; }, op);
}

}  // namespace engine
