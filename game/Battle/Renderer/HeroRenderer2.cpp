// HeroRenderer2: aiming, mirroring, the shot timer and the reload.
#include "game/Battle/Renderer/HeroRenderer2.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/time/Time.h"
#include "game/Battle/BattleSorting.h"
#include "game/Battle/Hero.h"

namespace Vantor {

// Draws a hero by aiming an arm bone, mirroring the look and playing animations on track 0. A shot
// target starts the attack animation and a timer; when Update sees it run out, the hero either
// reloads or goes back to idle. The arm bone is looked up on each use, and its rest position is
// kept from the first successful lookup.
void HeroRenderer2::Awake() {
    ArmBone();
}

void HeroRenderer2::Start() {
    ArmBone();
}

engine::Bone* HeroRenderer2::ArmBone() {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (anim == nullptr || !anim->valid()) return nullptr;
    engine::Bone* arm = anim->Skeleton().FindBone(kArmBone);
    // The rest position comes from the bone's setup data and is taken once, so aiming cannot alter
    // what SetAimDefaultPos restores.
    if (arm != nullptr && !_armFound) {
        _armFound = true;
        _defaultArmPos = {arm->Data().x, arm->Data().y};
        _armPosition = _defaultArmPos;
    }
    return arm;
}

void HeroRenderer2::UpdateSkeleton() const {
    if (engine::SkeletonAnimation* anim = _skeletonAnim.Get(); anim != nullptr && anim->valid())
        anim->Skeleton().UpdateWorldTransform();
}

void HeroRenderer2::PlayAnim(const std::string& name, bool loop) {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (anim == nullptr || !anim->valid()) return;
    anim->AnimationState().SetAnimation(0, name, loop);
}

void HeroRenderer2::ChangeShotTarget(Unit* target) {
    // While a shot is playing, new targets are dropped, not queued, so the animation is not
    // restarted midway.
    if (_timer > 0) return;
    _target = target;
    engine::Bone* arm = ArmBone();
    if (arm == nullptr || target == nullptr) return;
    engine::Transform* flip = _transRenderer.Get();
    const engine::Vector3 from = flip != nullptr ? flip->position() : transform()->position();
    const engine::Vector3 to = target->transform()->position();
    // Subtracting 0.4 aims from a point 0.4 units above the renderer's position.
    float vx = to.x - from.x, vy = to.y - from.y - 0.4f;
    const float vz = to.z - from.z;
    const float length = std::sqrt(vx * vx + vy * vy + vz * vz);
    if (length > 0.00001f) {
        vx /= length;
        vy /= length;
    } else {
        vx = vy = 0;
    }
    // The look is authored facing left: a target on the right mirrors it, and the arm's way with it.
    const bool right = transform()->position().x < to.x;
    if (flip != nullptr) flip->SetLocalScale(right ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
    // The mirrored parent flips x again: a way of 0.6 to the right is stored as -0.6 and shows as
    // 0.6.
    if (right) vx = -vx;
    // Only the direction matters, so the bone goes far out along it: (0.6, 0.8) becomes (600,
    // 800).
    _armPosition = {vx * 1000, vy * 1000};
    arm->SetLocalPosition(_armPosition);
    UpdateSkeleton();
    PlayAnim(_atk, false);
    _timer = _shootAnimDur;
}

void HeroRenderer2::SetAimDefaultPos() {
    _armPosition = _defaultArmPos;
    if (engine::Bone* arm = ArmBone()) {
        arm->SetLocalPosition(_defaultArmPos);
        UpdateSkeleton();
    }
}

void HeroRenderer2::PlayReload() {
    SetAimDefaultPos();
    PlayAnim(_reload, true);
}

void HeroRenderer2::Update() {
    if (!(_timer > 0)) return;
    _timer -= engine::Time::deltaTime();
    if (_timer > 0) return;
    _timer = 0;
    Hero* hero = dynamic_cast<Hero*>(_unit.Get());
    const std::vector<HeroSkill*> guns =
        hero != nullptr ? hero->GetLstHeroSkill(HeroSkillId::SkillGun) : std::vector<HeroSkill*>{};
    // Only the first gun skill's bullets are checked; a unit that is no Hero, or has no gun, goes
    // back to idle.
    if (!guns.empty() && guns.front()->BulletCount() <= 0)
        hero->Reload();
    else
        PlayAnim(_idleAnim, true);
}

void HeroRenderer2::LateUpdate() {
    engine::SkeletonAnimation* anim = _skeletonAnim.Get();
    if (anim == nullptr) return;
    const AttackerUnit* unit = _unit.Get();
    const engine::Transform* feet = unit != nullptr ? unit->transform() : transform();
    // Sorted by the unit's own position, in LateUpdate, so movement made in this frame's Update
    // already counts.
    anim->SetSortingOrder(SortingOrderAtY(feet->position().y));
}

}  // namespace Vantor
