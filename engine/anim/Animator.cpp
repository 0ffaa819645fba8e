// Animator: named states, stepped once a frame while enabled.
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

// Poses its object by writing scale, rotation and position as a base pose combined with the
// current state's keys, so repeated frames never add up. AddState and Play set current_, an index
// into states_, and go through Start when enabled. Start resets time_, captures the base pose when
// needed and starts the skeleton animation. Update then advances time_ and calls ApplyKeys, and
// OnDisable puts the base pose back.
void Animator::AddState(State state) {
    std::stable_sort(state.keys.begin(), state.keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    for (State& s : states_) {
        if (s.name == state.name) {
            // Replacing in place keeps every index, so current_ still names the same state, and
            // time_ runs on.
            s = std::move(state);
            return;
        }
    }
    states_.push_back(std::move(state));
    if (current_ < 0) {
        current_ = 0;
        if (isActiveAndEnabled()) Start(false);
    }
}

bool Animator::HasState(const std::string& name) const {
    return std::any_of(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
}

const std::string& Animator::CurrentState() const {
    // Static, so the returned reference stays valid when there is no state.
    static const std::string kNone;
    return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : kNone;
}

bool Animator::Play(const std::string& name) {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name != name) continue;
        current_ = static_cast<int>(i);
        // While disabled only the index changes; OnEnable starts the state later.
        if (isActiveAndEnabled()) Start(false);
        return true;
    }
    Debug::LogWarning("Animator on " + gameObject()->name() + " has no state " + name);
    return false;
}

void Animator::OnEnable() {
    // Captures afresh, so a move made while disabled becomes the new base.
    Start(true);
}

void Animator::OnDisable() {
    RestorePose();
    time_ = 0;
}

void Animator::Start(bool capturePose) {
    time_ = 0;
    // Play and AddState pass false because the transform may already hold keyed values: with base
    // x 10 and offset 5, a new capture would make the base 15.
    if (capturePose || !posed_) {
        Transform* t = transform();
        basePosition_ = t->localPosition();
        baseScale_ = t->localScale();
        baseEuler_ = t->localEulerAngles();
        posed_ = true;
    }
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    if (!s.skeletonAnimation.empty()) {
        if (auto* g = GetComponent<SkeletonGraphic>()) {
            g->AnimationState().SetAnimation(0, s.skeletonAnimation, s.loop);
        } else if (auto* a = GetComponent<SkeletonAnimation>()) {
            a->AnimationState().SetAnimation(0, s.skeletonAnimation, s.loop);
        }
    }
    // Applied at once, so the state's first pose does not wait for Update.
    ApplyKeys();
}

void Animator::Update() {
    if (current_ < 0) return;
    time_ += unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    ApplyKeys();
}

void Animator::ApplyKeys() {
    const State& s = states_[static_cast<size_t>(current_)];
    // Clears what a previous keyed state left on the transform.
    if (s.keys.empty()) {
        RestorePose();
        return;
    }
    const float length = s.keys.back().time;
    float t = time_;
    // Only the local t wraps: length 2 and time 4.5 give 0.5. A zero length would never end the
    // loop.
    if (s.loop && length > 0) {
        while (t > length) t -= length;
    }
    Key k = s.keys.back();
    if (t <= s.keys.front().time) {
        k = s.keys.front();
    } else {
        for (size_t i = 1; i < s.keys.size(); ++i) {
            const Key& a = s.keys[i - 1];
            const Key& b = s.keys[i];
            if (t > b.time) continue;
            const float span = b.time - a.time;
            // Keys at 1 and 3 with t 1.5 give f 0.25.
            const float f = span > 0 ? (t - a.time) / span : 1.f;
            k.scale = {a.scale.x + (b.scale.x - a.scale.x) * f, a.scale.y + (b.scale.y - a.scale.y) * f};
            k.angleZ = a.angleZ + (b.angleZ - a.angleZ) * f;
            k.offset = {a.offset.x + (b.offset.x - a.offset.x) * f,
                        a.offset.y + (b.offset.y - a.offset.y) * f};
            break;
        }
    }
    Transform* tr = transform();
    tr->SetLocalScale({baseScale_.x * k.scale.x, baseScale_.y * k.scale.y, baseScale_.z});
    tr->SetLocalEulerAngles({baseEuler_.x, baseEuler_.y, baseEuler_.z + k.angleZ});
    tr->SetLocalPosition({basePosition_.x + k.offset.x, basePosition_.y + k.offset.y, basePosition_.z});
}

void Animator::RestorePose() {
    if (!posed_) return;
    bool keyed = false;
    for (const State& s : states_) keyed = keyed || !s.keys.empty();
    // An animator without keys leaves the transform to others.
    if (!keyed) return;
    Transform* t = transform();
    t->SetLocalScale(baseScale_);
    t->SetLocalEulerAngles(baseEuler_);
    t->SetLocalPosition(basePosition_);
}

}  // namespace engine
