// HeroRenderer2: the hero's look: aims the arm at each shot's target, mirrors the look toward it, holds
// the shot animation, then reloads when the gun's burst is over or idles.
#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/Renderer/AttackerRenderer.h"

namespace Vantor {

class HeroRenderer2 : public AttackerRenderer {
  public:
    HeroRenderer2() = default;
    HeroRenderer2(const HeroRenderer2&) = default;

    // Scene-set.
    engine::Ref<engine::Transform> _transRenderer;  // the mirrored part of the look
    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;
    std::string _idleAnim = "idle";
    std::string _atk = "atk";
    std::string _reload = "reload";
    float _shootAnimDur = 0.333f;  // seconds a shot animation holds before the next aim

    static constexpr const char* kArmBone = "Aim_bone";

    void ChangeState(AttackerUnit::State) override {}
    void ChangeDirection(Direction) override {}
    // Ignored while a shot animation runs. Otherwise records the target and, with an aim bone, faces
    // it, points the arm at it (0.4 below its position) and plays the shot once.
    void ChangeShotTarget(Unit* target) override;

    // Track 0.
    void PlayAnim(const std::string& name, bool loop);
    // The arm back to where it was at creation, then the reload looped.
    void PlayReload();
    void SetAimDefaultPos();

    Unit* Target() const { return _target.Get(); }
    engine::Vector2 ArmPosition() const { return _armPosition; }
    engine::Transform* TransRenderer() const { return _transRenderer.Get(); }
    float ShotTimer() const { return _timer; }

    void Awake() override;
    void Start() override;
    // The shot timer by the frame time; at its end the hero reloads when its gun has no volley left,
    // else the idle loops.
    void Update() override;
    // Draw order by the hero's feet.
    void LateUpdate() override;

  private:
    // The aim bone of the skeleton, or null (no skeleton, or none of that name). The first time it is
    // found its setup-pose position becomes the default aim (builders set the skeleton after Awake).
    engine::Bone* ArmBone();
    void UpdateSkeleton() const;

    float _timer = 0;
    engine::Ref<Unit> _target;
    engine::Vector2 _armPosition{};
    engine::Vector2 _defaultArmPos{};
    bool _armFound = false;
};

}  // namespace Vantor
