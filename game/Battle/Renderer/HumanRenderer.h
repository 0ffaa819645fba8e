// HumanRenderer: a survivor's look: mirrored by its facing, its arm aimed at each shot's target for the
// length of the shot animation, walking or standing while it patrols.
#pragma once

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/Renderer/AttackerRenderer.h"
#include "game/Battle/Survivor.h"

namespace Vantor {

class HumanRenderer : public AttackerRenderer {
  public:
    // Template-set.
    engine::Ref<engine::Transform> _transRenderer;  // the mirrored part; looks are drawn facing left
    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;
    std::string _idleAnim;
    std::string _attackAnim;
    float _shootAnimDur = 0.5f;  // seconds a shot holds before the next aim
    std::string _walkAnim = "walk";

    // Finds "Aim_bone" and keeps its local position as the rest aim.
    void Awake() override;
    // Once a frame: the draw order of its height; by the frame time, at the end of a shot the arm rests
    // and the idle loops.
    void Update() override;

    void ChangeState(AttackerUnit::State) override {}
    // Left facings show the look as drawn, right facings mirror it.
    void ChangeDirection(Direction direction) override;
    // Ignored while a shot animation runs; else records the target and, with an aim bone, faces it,
    // aims the arm along the unit vector toward it and plays the attack once.
    void ChangeShotTarget(Unit* target) override;
    // Move walks looped, Idle stands looped.
    void ChangePatrolState(Survivor::PatrolState state);

    engine::Transform* TransRenderer() const { return _transRenderer.Get(); }
    Unit* Target() const { return _target.Get(); }
    engine::Vector2 ArmPosition() const { return _armPosition; }
    float ShotTimer() const { return _timer; }

  private:
    // "Aim_bone" of the current pose (looked up on use: a new skeleton makes new bones).
    engine::Bone* ArmBone() const;
    void Play(const std::string& name, bool loop);
    void SetArm(engine::Vector2 local);

    float _timer = 0;
    engine::Ref<Unit> _target;
    engine::Vector2 _armPosition{};
    engine::Vector2 _defaultArmPos{};
};

}  // namespace Vantor
