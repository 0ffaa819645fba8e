// HumanRenderer: a survivor's facing, aim, shot timer and patrol looks.
#include "game/Battle/Renderer/HumanRenderer.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleSorting.h"
#include "game/Battle/Unit.h"

namespace Vantor {

// One timer drives a shot: ChangeShotTarget starts it once the arm is aimed, and Update runs it
// down, then rests the arm and loops the idle. The rest aim is read once, here, from the pose the
// skeleton has at this moment; with no aim bone yet it stays zero. Every animation goes to track
// 0, so the latest Play replaces the one before it.
void HumanRenderer::Awake() {
    if (const engine::Bone* arm = ArmBone()) _defaultArmPos = arm->GetLocalPosition();
    _armPosition = _defaultArmPos;
}

engine::Bone* HumanRenderer::ArmBone() const {
    engine::SkeletonAnimation* skeleton = _skeletonAnim.Get();
    return skeleton && skeleton->valid() ? skeleton->Skeleton().FindBone("Aim_bone") : nullptr;
}

void HumanRenderer::Update() {
    // A walking survivor passes in front of and behind what stands around it.
    if (engine::SkeletonAnimation* skeleton = _skeletonAnim.Get())
        skeleton->SetSortingOrder(SortingOrderAtY(transform()->position().y));
    // With no shot running the method ends here, so the rest aim and the idle are set once, in the
    // frame the timer runs out, and not over a walk in later frames.
    if (_timer <= 0) return;
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    SetArm(_defaultArmPos);
    Play(_idleAnim, true);
}

void HumanRenderer::ChangeDirection(Direction direction) {
    engine::Transform* flip = _transRenderer.Get();
    if (flip == nullptr) return;
    const bool left = direction == Direction::FrontLeft || direction == Direction::BackLeft;
    flip->SetLocalScale({left ? 1.f : -1.f, 1, 1});
}

void HumanRenderer::ChangeShotTarget(Unit* target) {
    if (_timer > 0) return;
    _target = target;
    if (ArmBone() == nullptr || target == nullptr) return;
    const engine::Vector3 own = transform()->position();
    const engine::Vector3 at = target->transform()->position();
    float vx = at.x - own.x, vy = at.y - own.y;
    const float vz = at.z - own.z;
    const float length = std::sqrt(vx * vx + vy * vy + vz * vz);
    // A target on the same spot gives no direction, and dividing by a length near zero would give
    // useless values, so the aim becomes zero. Otherwise an offset of (3, 4, 0) has length 5 and
    // aims at (0.6, 0.8).
    if (length > 0.00001f) {
        vx /= length;
        vy /= length;
    } else {
        vx = vy = 0;
    }
    if (engine::Transform* flip = _transRenderer.Get()) {
        // Mirroring flips the look's local x, so vx is negated to keep the arm on the target:
        // (0.6, 0.8) to the right becomes (-0.6, 0.8). A target at the same x counts as left.
        if (own.x < at.x) {
            flip->SetLocalScale({-1, 1, 1});
            vx = -vx;
        } else {
            flip->SetLocalScale({1, 1, 1});
        }
    }
    SetArm({vx, vy});
    Play(_attackAnim, false);
    _timer = _shootAnimDur;
}

void HumanRenderer::ChangePatrolState(Survivor::PatrolState state) {
    Play(state == Survivor::PatrolState::Move ? _walkAnim : _idleAnim, true);
}

void HumanRenderer::Play(const std::string& name, bool loop) {
    engine::SkeletonAnimation* skeleton = _skeletonAnim.Get();
    if (!skeleton || !skeleton->valid() || name.empty()) return;
    skeleton->AnimationState().SetAnimation(0, name, loop);
}

void HumanRenderer::SetArm(engine::Vector2 local) {
    _armPosition = local;
    engine::Bone* arm = ArmBone();
    if (arm == nullptr) return;
    arm->SetLocalPosition(local);
    // The bones' world transforms still hold the old aim until they are computed again.
    if (engine::SkeletonAnimation* skeleton = _skeletonAnim.Get())
        skeleton->Skeleton().UpdateWorldTransform();
}

}  // namespace Vantor
