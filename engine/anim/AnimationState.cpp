// AnimationState: entry queueing and switching, time and callbacks (Update), posing (Apply).
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

// ---- TrackEntry -------------------------------------------------------------------------------

float TrackEntry::Duration() const {
    // A detached entry has no animation and reports 0, which the callers below treat as a case of
    // its own.
    return animation_ ? animation_->duration : 0.f;
}

// With a duration of 2 and a track time of 5, a looping entry is at 1 and a non-looping one is
// held at 2. The zero check also keeps fmod from dividing by 0.
float TrackEntry::AnimationTime() const {
    float dur = Duration();
    if (dur <= 0) return 0;
    if (Loop) return std::fmod(TrackTime, dur);
    return std::min(TrackTime, dur);
}

// With a duration of 2 and a track time of 5, a loop gives 2 * (1 + 2) = 6. Exactly on a loop end,
// at 4, it also gives 6, the end of the pass just begun. A non-looping entry past its end gives
// its own track time, so what is queued on it can start right away.
float TrackEntry::TrackComplete() const {
    float dur = Duration();
    if (dur <= 0) return TrackTime;
    if (Loop) return dur * (1 + std::floor(TrackTime / dur));
    return TrackTime < dur ? dur : TrackTime;
}

// ---- copies -----------------------------------------------------------------------------------

AnimationState::AnimationState(const AnimationState& o)
    : TimeScale(o.TimeScale), DefaultMix(o.DefaultMix), data_(o.data_), mixes_(o.mixes_) {
    // Entries and this list hold raw pointers into the skeleton data; they stay valid in the copy
    // because data_ is shared with the source. Notes still pending in the source are not taken
    // over.
    resetToSetup_ = o.resetToSetup_;
    tracks_.resize(o.tracks_.size());
    for (size_t i = 0; i < o.tracks_.size(); ++i) {
        tracks_[i].current = Clone(o.tracks_[i].current);
    }
}

AnimationState& AnimationState::operator=(const AnimationState& o) {
    if (this == &o) return *this;
    // The full copy is made first and then moved in, so a failure while cloning leaves this object
    // as it was.
    AnimationState copy(o);
    TimeScale = copy.TimeScale;
    DefaultMix = copy.DefaultMix;
    data_ = std::move(copy.data_);
    mixes_ = std::move(copy.mixes_);
    tracks_ = std::move(copy.tracks_);
    resetToSetup_ = std::move(copy.resetToSetup_);
    pending_.clear();
    return *this;
}

// The member-wise copy still shares the linked entries with the source, so both links are cloned
// too. The recursion ends because the links form chains without a cycle; Update keeps it so by
// unlinking next_ before a switch.
std::shared_ptr<TrackEntry> AnimationState::Clone(const std::shared_ptr<TrackEntry>& e) {
    if (!e) return nullptr;
    auto c = std::make_shared<TrackEntry>(*e);  // engine::Event copies no subscribers
    c->mixingFrom_ = Clone(e->mixingFrom_);
    c->next_ = Clone(e->next_);
    return c;
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    DefaultMix = data_ ? data_->DefaultMix() : 0.f;
    // Tracks and the reset list point into the previous data, so they must go together with it.
    // Clearing the notes as well is what keeps this free of callbacks.
    tracks_.clear();
    resetToSetup_.clear();
    pending_.clear();
}

// ---- mixes ------------------------------------------------------------------------------------

void AnimationState::SetMix(const std::string& from, const std::string& to, float duration) {
    // Negative, infinite and NaN durations are stored as 0, a hard cut. The key is ordered: a mix
    // from A to B says nothing about B to A.
    mixes_[{from, to}] = std::max(0.f, std::isfinite(duration) ? duration : 0.f);
}

float AnimationState::GetMix(const std::string& from, const std::string& to) const {
    auto it = mixes_.find({from, to});
    return it != mixes_.end() ? it->second : std::max(0.f, DefaultMix);
}

// ---- track changes ----------------------------------------------------------------------------

std::shared_ptr<TrackEntry> AnimationState::Detached(const std::string& name) const {
    auto e = std::make_shared<TrackEntry>();
    e->name_ = name;
    e->detached_ = true;
    return e;
}

bool AnimationState::CheckTrack(int track, const char* what) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Debug::LogError(std::string(what) + ": bad track index " + std::to_string(track));
    return false;
}

// Growing the vector moves the tracks, so the returned reference holds only until a higher track
// is first used.
AnimationState::Track& AnimationState::EnsureTrack(int track) {
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(track + 1);
    return tracks_[track];
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const engine::AnimationData* anim,
                                                     bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->name_ = anim->name;
    e->animation_ = anim;
    e->track_ = track;
    e->Loop = loop;
    return e;
}

void AnimationState::Queue(Note note, const std::shared_ptr<TrackEntry>& entry, AnimationEvent ev) {
    pending_.push_back({note, entry, std::move(ev)});
}

// ended_ makes a second call do nothing, so End is queued once per entry. Dropping next_ releases
// whatever was still queued behind it. The animation is listed for a pose reset only if the entry
// has been through an Update.
void AnimationState::EndEntry(int track, const std::shared_ptr<TrackEntry>& entry, bool resetPose) {
    if (!entry || entry->ended_) return;
    entry->ended_ = true;
    entry->next_ = nullptr;
    if (resetPose && entry->animation_ && entry->updated_) resetToSetup_.push_back(entry->animation_);
    Queue(Note::End, entry);
}

// Makes `entry` current and settles what happens to the one before it: it either becomes the
// source of the cross-fade or ends at once. Nothing is raised here; notes are queued in the order
// Interrupt, End, Start, and the caller must drain them.
void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry, bool interrupt) {
    Track& t = EnsureTrack(track);
    std::shared_ptr<TrackEntry> old = t.current;
    t.current = entry;
    entry->track_ = track;
    if (old) {
        if (interrupt) Queue(Note::Interrupt, old);
        std::shared_ptr<TrackEntry> older = old->mixingFrom_;
        // Cut before anything else, so an entry being mixed from never has a source of its own and
        // the chain stays one link deep.
        old->mixingFrom_ = nullptr;
        if (!old->updated_ && older) {
            // The old entry never played: cross-fade from what was still showing instead.
            EndEntry(track, old);
            old = older;
        } else if (older) {
            // Only one cross-fade at a time: what the old entry still mixed from ends now.
            EndEntry(track, older);
        }
        // With A fading into B and C set after B was updated, A ends and C fades from B. If B was
        // never updated, B ends and C fades from A.
        if (old->updated_ && entry->MixDuration > 0) {
            entry->mixingFrom_ = old;
            entry->MixTime = 0;
        } else {
            // No cross-fade, or from an entry that never played.
            EndEntry(track, old);
        }
    }
    Queue(Note::Start, entry);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, const std::string& name, bool loop) {
    if (!CheckTrack(track, "SetAnimation")) return Detached(name);
    const engine::AnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim) {
        Debug::LogError("Animation not found: " + name);
        return Detached(name);
    }
    Track& t = EnsureTrack(track);
    auto entry = NewEntry(track, anim, loop);
    if (t.current) {
        // Unlinking the head of the queue drops the whole chain. Entries dropped this way raise no
        // End, since they never became current.
        t.current->next_ = nullptr;  // what was queued is dropped
        entry->MixDuration = GetMix(t.current->name_, name);
    }
    SetCurrent(track, entry, true);
    // Handlers run before the entry is returned, unless a drain is already under way. A handler
    // the caller adds to the returned entry afterwards therefore misses this Start, and the entry
    // may already have been replaced.
    Drain();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, const std::string& name, bool loop,
                                                         float delay) {
    if (!CheckTrack(track, "AddAnimation")) return Detached(name);
    const engine::AnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
    if (!anim) {
        Debug::LogError("Animation not found: " + name);
        return Detached(name);
    }
    // An infinite or NaN delay would never compare as reached in Update, so it becomes 0.
    if (!std::isfinite(delay)) delay = 0;
    Track& t = EnsureTrack(track);
    auto entry = NewEntry(track, anim, loop);
    std::shared_ptr<TrackEntry> last = t.current;
    while (last && last->next_) last = last->next_;
    if (!last) {
        // On an empty track the entry becomes current at once and waits there; Update counts the
        // delay down and Apply skips it meanwhile.
        entry->Delay = std::max(0.f, delay);
        SetCurrent(track, entry, false);
    } else {
        float mix = GetMix(last->name_, name);
        entry->MixDuration = mix;
        // For a looping entry of duration 1 at track time 2.3 with a mix of 0.2, a delay of 0
        // becomes 3 - 0.2 = 2.8 and a delay of -0.5 becomes 2.3. The result is on the track time
        // scale of the previous entry, which is what Update compares it with.
        if (delay <= 0) delay = std::max(0.f, last->TrackComplete() - mix + delay);
        entry->Delay = delay;
        last->next_ = entry;
    }
    Drain();
    return entry;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return;
    Track& t = tracks_[track];
    auto cur = t.current;
    if (!cur) return;
    // The track is emptied before any note is raised, so a handler that looks at it or sets a new
    // animation finds it already free.
    t.current = nullptr;
    auto from = cur->mixingFrom_;
    cur->mixingFrom_ = nullptr;
    // What they keyed returns to the setup pose, so the tracks below show again.
    EndEntry(track, cur);
    if (from) EndEntry(track, from);
    Drain();
}

void AnimationState::ClearTracks() {
    bool outer = !draining_;
    // With the flag set, the drain inside ClearTrack returns at once. Handlers run after all
    // tracks are empty, so an animation set from an End handler is not cleared by a later step of
    // this loop.
    draining_ = true;  // one drain for all tracks
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
    // When called from a handler, the drain already running raises the notes and keeps ownership
    // of the flag.
    if (outer) {
        draining_ = false;
        Drain();
    }
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].current;
}

// ---- time -------------------------------------------------------------------------------------

// Key times are compared with this much slack, so a key reached by summed frame times (0.05 × 5
// is not exactly 0.25 in floats) fires in the frame that reaches it.
constexpr double kTimeSlack = 1e-5;

// Moves the entry's time forward and queues the Event and Complete notes for what it passed. The
// span covered runs from the old time, included, to the new time, excluded, so a key on the border
// between two frames belongs to the later one.
void AnimationState::Advance(const std::shared_ptr<TrackEntry>& e, float step) {
    double last = e->TrackTime;
    double now = last + std::max(0.f, step);
    e->TrackTime = static_cast<float>(now);
    const engine::AnimationData* anim = e->animation_;
    double dur = e->Duration();
    if (e->Loop && dur > 0) {
        if (now <= last) return;
        // Loop numbers touched by this step, starting one early so that nothing near a loop end is
        // missed through rounding; the tests below discard what lies outside. With a duration of 1
        // and a step from 0.9 to 1.1, k0 is -1 and k1 is 1, so loops 0 and 1 are checked.
        double k0 = std::floor((last + kTimeSlack) / dur) - 1, k1 = std::floor((now + kTimeSlack) / dur);
        // A huge step passes at most this many loop ends one by one.
        constexpr double kMaxLoops = 1000;
        // Only the latest loops are walked after a very large step; the events of earlier ones are
        // dropped.
        if (k1 - k0 > kMaxLoops) k0 = k1 - kMaxLoops;
        for (double k = std::max(0.0, k0); k <= k1; ++k) {
            double base = k * dur;
            for (auto& key : anim->events) {
                double t = base + key.time - kTimeSlack;
                // The slack puts a key at time 0 slightly below 0, so without the `last <= 0` case
                // it would not fire on the first step. Going loop by loop keeps the order: a
                // loop's keys, its Complete, then the keys of the next loop.
                if ((t >= last || last <= 0) && t < now) Queue(Note::Event, e, key.event);
            }
            double end = base + dur - kTimeSlack;
            if (end >= last && end < now) Queue(Note::Complete, e);
        }
        return;
    }
    if (e->Loop) {  // zero-length loop: completes every update that moves it
        if (now > last) Queue(Note::Complete, e);
        return;
    }
    // After Complete, neither it nor key events fire again for this entry, even if a caller sets
    // TrackTime back.
    if (e->completedOnce_) return;
    bool completes = now + kTimeSlack >= dur;
    // A zero-length animation completes on its first update even when no time has passed.
    if (now <= last && !completes) return;
    if (anim)
        for (auto& key : anim->events) {
            double t = key.time - kTimeSlack;
            // The completing step also fires keys lying exactly at the end, which the exclusive
            // upper limit would leave out.
            if ((t >= last || last <= 0) && (t < now || completes)) Queue(Note::Event, e, key.event);
        }
    if (completes) {
        e->completedOnce_ = true;
        Queue(Note::Complete, e);
    }
}

void AnimationState::Update(float delta) {
    // Negative, infinite or NaN input counts as no time passed; the rest of the update still runs.
    if (!std::isfinite(delta) || delta < 0) delta = 0;
    delta *= TimeScale;
    // No handler runs before the drain at the end, and an entry replaced here stays held (by the
    // entry mixing from it or by its queued note): the entries are read by pointer, without
    // reference counting per frame. The track's own pointer is what Advance queues notes with.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        TrackEntry* e = tracks_[i].current.get();
        if (!e) continue;
        float d = delta * e->TimeScale;
        if (e->Delay > 0) {
            e->Delay -= d;
            if (e->Delay > 0) continue;
            // What is left of the frame after the delay is played at once: a delay of 0.1 and a
            // step of 0.25 leave 0.15.
            d = -e->Delay;
            e->Delay = 0;
        }
        if (TrackEntry* from = e->mixingFrom_.get()) {
            // The entry fading out keeps moving but does not go through Advance, so it raises no
            // Event or Complete while it fades. The mix itself runs on the state's time, not on
            // the time scale of either entry.
            from->TrackTime += delta * from->TimeScale;
            e->MixTime += delta;
            if (e->MixTime >= e->MixDuration) {
                const std::shared_ptr<TrackEntry> ended = std::move(e->mixingFrom_);
                EndEntry(i, ended);
            }
        }
        float remaining = d;
        // One update may pass through several short queued entries; the limit bounds the number of
        // switches per track and update.
        for (int guard = 0; guard < 1000; ++guard) {
            TrackEntry* next = e->next_.get();
            if (next && e->TrackTime + remaining >= next->Delay) {
                // The old entry plays only up to the switch, and the rest goes to the next one. At
                // 0.9 with a step of 0.2 and a next delay of 1.0, the old entry gets 0.1 and the
                // new one 0.1, converted from the old time scale to the new.
                float step = std::max(0.f, next->Delay - e->TrackTime);
                Advance(tracks_[i].current, step);
                float left = e->TimeScale != 0 ? (remaining - step) / e->TimeScale : 0.f;
                // Must be set before SetCurrent, which cross-fades only from an entry that has
                // been updated and would otherwise end this one.
                e->updated_ = true;
                // Unlinked before the switch: the new entry may hold the old one through
                // mixingFrom_, and a next_ pointing back would make a cycle of shared pointers
                // that is never freed. The local also keeps `next` alive until the track owns it.
                std::shared_ptr<TrackEntry> taken = std::move(e->next_);
                // The delay has been used up as a start time; left in place, it would make Apply
                // skip the entry and Update count it down again.
                next->Delay = 0;
                SetCurrent(i, std::move(taken), true);
                e = next;
                remaining = left * e->TimeScale;
                continue;
            }
            Advance(tracks_[i].current, remaining);
            break;
        }
        e->updated_ = true;
    }
    Drain();
}

void AnimationState::Drain() {
    // A call from inside a handler returns here, and the outer loop raises what it queued.
    // Handlers are thus not nested, and notes come out in the order they were queued.
    if (draining_) return;
    draining_ = true;
    // Handlers may change tracks; what they cause is appended and raised in this same drain.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Copied, because a handler may add notes and reallocate the vector. The copy also keeps
        // the entry alive while its handlers run.
        Pending p = pending_[i];
        TrackEntry& e = *p.entry;
        Engine::Guard("animation callback", [&] {
            switch (p.note) {
                case Note::Start:
                    e.Start.Invoke(e);
                    Start.Invoke(e);
                    break;
                case Note::Interrupt:
                    e.Interrupt.Invoke(e);
                    Interrupt.Invoke(e);
                    break;
                case Note::End:
                    e.End.Invoke(e);
                    End.Invoke(e);
                    break;
                case Note::Complete:
                    e.Complete.Invoke(e);
                    Complete.Invoke(e);
                    break;
                case Note::Event:
                    e.Event.Invoke(e, p.event);
                    Event.Invoke(e, p.event);
                    break;
            }
        });
    }
    pending_.clear();
    draining_ = false;
}

// ---- posing -----------------------------------------------------------------------------------

namespace {

// Brings an angle into the range from -180 to 180, so blends turn the short way. From 350 to 10
// the difference is -340, which becomes 20.
float WrapDegrees(float a) {
    // fmod returns a value already in [0, 360) as it is.
    if (const float s = a + 180.f; s >= 0.f && s < 360.f) return s - 180.f;
    a = std::fmod(a + 180.f, 360.f);
    if (a < 0) a += 360.f;
    return a - 180.f;
}

// Index of the last key at or before t; 0 before the first.
template <class K>
size_t KeyAt(const std::vector<K>& keys, float t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const K& k) { return v < k.time; });
    return it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
}

// KeyAt, tried first at `hint` and the key after it; `hint` becomes the answer.
template <class K>
size_t KeyAt(const std::vector<K>& keys, float t, uint32_t& hint) {
    const size_t n = keys.size();
    // Accepts an index only under the condition the binary search would meet, so the hint changes
    // the cost and not the answer. A hint left over from a longer list fails the bound check and
    // falls through to the search.
    for (size_t i = hint; i < n && i <= size_t{hint} + 1; ++i)
        if ((i == 0 || keys[i].time <= t) && (i + 1 == n || t < keys[i + 1].time)) {
            hint = static_cast<uint32_t>(i);
            return i;
        }
    const size_t i = KeyAt(keys, t);
    hint = static_cast<uint32_t>(i);
    return i;
}

// Two keys at the same time give 0 instead of a division by zero.
float Fraction(float t, float t0, float t1) {
    return t1 > t0 ? std::clamp((t - t0) / (t1 - t0), 0.f, 1.f) : 0.f;
}

// (a, b) of a bone timeline at t.
std::pair<float, float> BoneValue(const BoneTimeline& tl, float t, uint32_t& hint) {
    const auto& keys = tl.keys;
    size_t i = KeyAt(keys, t, hint);
    const auto& k = keys[i];
    // The value is held past the last key, before the first key and throughout a stepped key.
    if (i + 1 >= keys.size() || k.curve == CurveType::Stepped || t <= k.time) return {k.a, k.b};
    const auto& n = keys[i + 1];
    float f = Fraction(t, k.time, n.time);
    // Rotation uses only the first value and turns the short way between keys.
    if (tl.kind == BoneTimeline::Kind::Rotate) return {k.a + WrapDegrees(n.a - k.a) * f, 0.f};
    return {k.a + (n.a - k.a) * f, k.b + (n.b - k.b) * f};
}

Color ColorValue(const ColorTimeline& tl, float t, uint32_t& hint) {
    const auto& keys = tl.keys;
    size_t i = KeyAt(keys, t, hint);
    const auto& k = keys[i];
    if (i + 1 >= keys.size() || k.curve == CurveType::Stepped || t <= k.time) return k.color;
    const auto& n = keys[i + 1];
    return Color::LerpUnclamped(k.color, n.color, Fraction(t, k.time, n.time));
}

bool KeysBone(const AnimationData* a, int bone, BoneTimeline::Kind kind) {
    if (!a) return false;
    for (auto& tl : a->bones)
        if (tl.bone == bone && tl.kind == kind) return true;
    return false;
}
bool KeysColor(const AnimationData* a, int slot) {
    if (!a) return false;
    for (auto& tl : a->colors)
        if (tl.slot == slot) return true;
    return false;
}
bool KeysAttachment(const AnimationData* a, int slot) {
    if (!a) return false;
    for (auto& tl : a->attachments)
        if (tl.slot == slot) return true;
    return false;
}

// Sets a bone property from its target value: from the setup pose by alpha (setupBase) or from the
// current value by alpha.
void ApplyBone(Bone& b, BoneTimeline::Kind kind, std::pair<float, float> v, float alpha, bool setupBase) {
    // Key values are relative to the setup pose: added for translation and rotation, multiplied
    // for scale. With setup x 10, a key of 4 and alpha 0.5, the setup base gives 12; from a
    // current x of 20 the target 14 gives 17.
    const BoneData& s = b.Data();
    switch (kind) {
        case BoneTimeline::Kind::Translate: {
            float tx = s.x + v.first, ty = s.y + v.second;
            if (setupBase) {
                b.X = s.x + (tx - s.x) * alpha;
                b.Y = s.y + (ty - s.y) * alpha;
            } else {
                b.X += (tx - b.X) * alpha;
                b.Y += (ty - b.Y) * alpha;
            }
            break;
        }
        case BoneTimeline::Kind::Rotate: {
            float target = s.rotation + v.first;
            if (setupBase)
                b.Rotation = s.rotation + v.first * alpha;
            else
                b.Rotation += WrapDegrees(target - b.Rotation) * alpha;
            break;
        }
        case BoneTimeline::Kind::Scale: {
            float tx = s.scaleX * v.first, ty = s.scaleY * v.second;
            if (setupBase) {
                b.ScaleX = s.scaleX + (tx - s.scaleX) * alpha;
                b.ScaleY = s.scaleY + (ty - s.scaleY) * alpha;
            } else {
                b.ScaleX += (tx - b.ScaleX) * alpha;
                b.ScaleY += (ty - b.ScaleY) * alpha;
            }
            break;
        }
    }
}

// The setup value of a keyed property, as a target for ApplyBone (offsets 0, factors 1).
std::pair<float, float> SetupValue(BoneTimeline::Kind kind) {
    return kind == BoneTimeline::Kind::Scale ? std::pair{1.f, 1.f} : std::pair{0.f, 0.f};
}

// Properties already posed in this Apply. The first entry to key a property blends it from the setup
// pose; later ones (higher tracks, the entry mixed into) blend from the value it holds, so a weak
// higher track never drifts from frame to frame.
struct Keyed {
    std::vector<uint8_t> bones;  // bone * 3 + kind
    std::vector<uint8_t> colors;
    std::vector<uint8_t> attachments;
    // Marks property i as posed and tells whether this was the first time.
    bool Take(std::vector<uint8_t>& v, size_t i) {
        bool first = !v[i];
        v[i] = 1;
        return first;
    }
};

struct ApplyMode {
    float alpha = 1;
    bool attachments = true;
    Keyed* keyed = nullptr;
};

void ApplyAnimation(Skeleton& sk, const AnimationData& anim, float time, const ApplyMode& m,
                    std::vector<uint32_t>& hints) {
    auto& bones = sk.Bones();
    auto& slots = sk.Slots();
    Keyed& k = *m.keyed;
    // One hint per timeline in the order bones, colors, attachments. The loops below advance the
    // pointer before any skip, so each timeline keeps its own slot from frame to frame.
    hints.resize(anim.bones.size() + anim.colors.size() + anim.attachments.size());
    uint32_t* hint = hints.data();
    for (auto& tl : anim.bones) {
        uint32_t& h = *hint++;
        if (tl.bone < 0 || tl.bone >= static_cast<int>(bones.size()) || tl.keys.empty()) continue;
        // Three flags per bone, one for each kind, so posing a bone's rotation does not count as
        // having posed its scale.
        bool setupBase = k.Take(k.bones, tl.bone * 3 + static_cast<int>(tl.kind));
        ApplyBone(bones[tl.bone], tl.kind, BoneValue(tl, time, h), m.alpha, setupBase);
    }
    for (auto& tl : anim.colors) {
        uint32_t& h = *hint++;
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size()) || tl.keys.empty()) continue;
        Slot& s = slots[tl.slot];
        bool setupBase = k.Take(k.colors, tl.slot);
        Color base = setupBase ? s.Data().color : s.color;
        s.color = Color::LerpUnclamped(base, ColorValue(tl, time, h), m.alpha);
    }
    // An attachment is a name and cannot be blended, so it is either set or left alone; alpha
    // plays no part in it.
    if (!m.attachments) return;
    for (auto& tl : anim.attachments) {
        uint32_t& h = *hint++;
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size()) || tl.keys.empty()) continue;
        Slot& s = slots[tl.slot];
        bool first = k.Take(k.attachments, tl.slot);
        if (time < tl.keys.front().time) {
            // Before the first key the setup attachment shows, but only if nothing lower has set
            // this slot in this Apply; otherwise the lower value stays.
            if (first) s.Attachment = s.Data().attachment;
            continue;
        }
        s.Attachment = tl.keys[KeyAt(tl.keys, time, h)].name;
    }
}

// Properties `from` keys and `to` does not move toward the setup pose by `mix`.
void MixOutToSetup(Skeleton& sk, const AnimationData& from, const AnimationData& to, float mix) {
    auto& bones = sk.Bones();
    auto& slots = sk.Slots();
    for (auto& tl : from.bones) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(bones.size()) || KeysBone(&to, tl.bone, tl.kind))
            continue;
        // Blends from the value the old entry just set: a setup x of 0 posed at 10 with a mix of
        // 0.25 becomes 7.5.
        ApplyBone(bones[tl.bone], tl.kind, SetupValue(tl.kind), mix, false);
    }
    for (auto& tl : from.colors) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size()) || KeysColor(&to, tl.slot)) continue;
        Slot& s = slots[tl.slot];
        s.color = Color::LerpUnclamped(s.color, s.Data().color, mix);
    }
    // Attachments switch at the half, the same point at which Apply hands them from the old entry
    // to the new one.
    if (mix < 0.5f) return;
    for (auto& tl : from.attachments) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size()) || KeysAttachment(&to, tl.slot))
            continue;
        slots[tl.slot].Attachment = slots[tl.slot].Data().attachment;
    }
}

// What `anim` keys goes back to the setup pose.
void ResetKeyed(Skeleton& sk, const AnimationData& anim) {
    auto& bones = sk.Bones();
    auto& slots = sk.Slots();
    for (auto& tl : anim.bones) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(bones.size())) continue;
        // Offsets of 0 and factors of 1 at full strength from the setup base give exactly the
        // setup values.
        ApplyBone(bones[tl.bone], tl.kind, SetupValue(tl.kind), 1, true);
    }
    for (auto& tl : anim.colors)
        if (tl.slot >= 0 && tl.slot < static_cast<int>(slots.size()))
            slots[tl.slot].color = slots[tl.slot].Data().color;
    for (auto& tl : anim.attachments)
        if (tl.slot >= 0 && tl.slot < static_cast<int>(slots.size()))
            slots[tl.slot].Attachment = slots[tl.slot].Data().attachment;
}

}  // namespace

bool AnimationState::Apply(Skeleton& skeleton) {
    // Timelines address bones and slots by index, so the skeleton must be built from this same
    // data. A mismatch leaves the skeleton and the pending resets untouched.
    if (!data_ || skeleton.Data() != data_) return false;
    static thread_local Keyed keyed;  // reused: no allocation per frame
    keyed.bones.assign(skeleton.Bones().size() * 3, 0);
    keyed.colors.assign(skeleton.Slots().size(), 0);
    keyed.attachments.assign(skeleton.Slots().size(), 0);
    // Has to come before posing; done later, it would wipe what the tracks set in this call.
    for (auto* a : resetToSetup_) ResetKeyed(skeleton, *a);
    resetToSetup_.clear();
    bool applied = false;
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) {
        Track& t = tracks_[i];
        // Posing calls no handler, so the entries stay put: no reference counting per frame.
        const TrackEntry* e = t.current.get();
        if (!e || e->Delay > 0 || !e->animation_) continue;
        bool zero = i == 0;
        float mix = 1;
        const TrackEntry* from = e->mixingFrom_.get();
        if (from && from->animation_) {
            mix = e->MixDuration > 0 ? std::clamp(e->MixTime / e->MixDuration, 0.f, 1.f) : 1.f;
            ApplyMode fm;
            // On track 0 the old entry is posed at its full Alpha and the new one blended over it:
            // 10 fading to 20 at a mix of 0.25 gives 12.5. Weakening it by 1 - mix as well would
            // pull the result toward the setup pose (10.625 with setup 0). On higher tracks it
            // does fade, so the tracks below come through.
            fm.alpha = from->Alpha * (zero ? 1 : 1 - mix);
            fm.attachments = mix < 0.5f;
            fm.keyed = &keyed;
            ApplyAnimation(skeleton, *from->animation_, from->AnimationTime(), fm, from->keyHints_);
            if (zero) MixOutToSetup(skeleton, *from->animation_, *e->animation_, mix);
        } else {
            // With no source to fade from, the mix stays 1 and the entry sets its attachments from
            // the start.
            from = nullptr;
        }
        ApplyMode m;
        m.alpha = e->Alpha * mix;
        m.attachments = !from || mix >= 0.5f;
        m.keyed = &keyed;
        // Runs after the old entry, so properties both key are already marked and blend from its
        // value; those only the new entry keys fade in from the setup pose or from a lower track.
        ApplyAnimation(skeleton, *e->animation_, e->AnimationTime(), m, e->keyHints_);
        applied = true;
    }
    return applied;
}

}  // namespace engine
