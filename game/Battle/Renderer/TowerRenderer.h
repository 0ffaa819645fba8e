// TowerRenderer: the look of a tower: the looped idle of its level and the upgrade between two levels.
#pragma once

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "game/Battle/Renderer/AttackerRenderer.h"

namespace Vantor {

class TowerRenderer : public AttackerRenderer {
  public:
    // Template-set.
    engine::Ref<engine::SkeletonAnimation> _skeAnim;
    std::string _idle = "idle_lv";
    std::string _upgrade = "upgrade_lv";
    float _upgradeLv1Dur = 1.667f;  // seconds: to level 2
    float _upgradeLv2Dur = 2.167f;  // seconds: to any later level

    // A tower's look shows no state, facing or target.
    void ChangeState(AttackerUnit::State) override {}
    void ChangeDirection(Direction) override {}
    void ChangeShotTarget(Unit*) override {}

    // The idle of the tower's current level, looped.
    void PlayIdle();
    // The upgrade numbered newLevel - 1, held for its length in scaled time.
    engine::Task<void> PlayUpgrade(int32_t newLevel);

  protected:
    void Play(const std::string& name, bool loop);
};

}  // namespace Vantor
