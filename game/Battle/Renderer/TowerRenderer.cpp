// TowerRenderer: a tower's idle and upgrade animations.
#include "game/Battle/Renderer/TowerRenderer.h"

#include "engine/anim/AnimationState.h"
#include "engine/task/Waits.h"
#include "game/Battle/Tower.h"

namespace Vantor {

// Both animations play on track 0 under a base name with a number added. PlayIdle reads the
// tower's level on each call, or takes 1 without a tower, while PlayUpgrade relies on the level it
// is given. The upgrade task ends with its wait and starts no idle, so that is left to the caller.
void TowerRenderer::PlayIdle() {
    const auto* tower = dynamic_cast<const Tower*>(_unit.Get());
    Play(_idle + std::to_string(tower ? tower->Level() : 1), true);
}

engine::Task<void> TowerRenderer::PlayUpgrade(int32_t newLevel) {
    const int32_t step = newLevel - 1;
    Play(_upgrade + std::to_string(step), false);
    // Going to level 2 is step 1, "upgrade_lv1" with the default names.
    const float hold = step == 1 ? _upgradeLv1Dur : _upgradeLv2Dur;
    co_await engine::Delay(hold);
}

void TowerRenderer::Play(const std::string& name, bool loop) {
    engine::SkeletonAnimation* skeleton = _skeAnim.Get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->AnimationState().SetAnimation(0, name, loop);
}

}  // namespace Vantor
