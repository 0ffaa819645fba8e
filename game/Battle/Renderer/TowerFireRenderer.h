// TowerFireRenderer: the fire tower's look, whose nozzle follows the point its last flame aims at.
#pragma once

#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/Battle/Renderer/TowerRenderer.h"

namespace Vantor {

class ProjectileMove;

class TowerFireRenderer : public TowerRenderer {
  public:
    // Once a frame: with an aim bone and an active flame that has a target, the aim bone's local
    // position becomes the target's offset from this renderer (when it moved by 0.00001 or more).
    void Update() override;

    engine::Vector2 TargetPos() const { return _targetPos; }

  protected:
    // The target point of the tower's flame: a flame thrower's target, else null.
    virtual engine::Transform* FlameTarget(ProjectileMove* move) const;

  private:
    // "Aim_bone" of the current pose (looked up on use: a new skeleton makes new bones).
    engine::Bone* AimBone() const;
    bool HasAimBone() const;

    engine::Vector2 _targetPos{};
    engine::Ref<engine::Transform> _target;
};

}  // namespace Vantor
