// MainTowerRenderer: the main tower on the shelter's roof, resting in the look of its level and playing
// the upgrade between two levels.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace Vantor {

class MainTowerRenderer : public engine::Behaviour {
  public:
    MainTowerRenderer() = default;
    MainTowerRenderer(const MainTowerRenderer&) = default;

    // Template-set.
    engine::Ref<engine::SkeletonAnimation> _skeletonAnim;
    std::string _idleAnim = "idle_lv";
    std::string _upgradeAnim = "upgrade_lv";
    std::vector<float> _upgradeDurs{1.4f, 1.6f};  // seconds: to level 2, to any later level

    int32_t Level() const { return _level; }
    // Rests in the look of `level`; ignored once the stored level is above 3.
    void Setup(int32_t level);
    // The idle of the stored level, looped.
    void PlayIdle();
    // The upgrade numbered newLevel - 1, held for its duration in scaled time; then the idle of the new
    // level.
    engine::Task<void> PlayUpgrade(int32_t newLevel);

  private:
    void Play(const std::string& name, bool loop);

    int32_t _level = 1;
};

}  // namespace Vantor
