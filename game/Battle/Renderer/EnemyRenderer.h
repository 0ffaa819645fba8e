// EnemyRenderer: the look of an enemy; the enemy calls it at every change it makes.
#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Enums/VantorEnums.h"

namespace Vantor {

class Enemy;

class EnemyRenderer : public engine::Behaviour {
  public:
    // Scene-set.
    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;
    engine::Ref<Enemy> _enemy;

    // The enemy sets its time scale to 0 while frozen and back to 1.
    engine::SkeletonAnimation* SkeletonAnim() const { return _skeletonAnim.Get(); }

    virtual void ChangeState(int32_t state) = 0;  // an Enemy::State value
    virtual void ChangeDirection(Direction direction) = 0;
    virtual void TakeDamage() = 0;
    virtual void PlayAppear() = 0;
    virtual void PlayWalk() = 0;
    virtual void Attack() = 0;
    virtual void PlayDie() = 0;
};

}  // namespace Vantor
