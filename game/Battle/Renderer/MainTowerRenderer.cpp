// MainTowerRenderer: the main tower's idle and upgrade looks.
#include "game/Battle/Renderer/MainTowerRenderer.h"

#include "engine/anim/AnimationState.h"
#include "engine/task/Waits.h"

namespace Vantor {

// Idle and upgrade both play on track 0, under a base name with a number added, so level 2 rests
// in "idle_lv2" with the default names. PlayUpgrade stores the new level only after its wait, so
// Level() gives the old one while the upgrade plays.
void MainTowerRenderer::Setup(int32_t level) {
    if (_level > 3) return;
    _level = level;
    PlayIdle();
}

void MainTowerRenderer::PlayIdle() {
    Play(_idleAnim + std::to_string(_level), true);
}

engine::Task<void> MainTowerRenderer::PlayUpgrade(int32_t newLevel) {
    engine::Ref<MainTowerRenderer> self(this);
    const int32_t step = newLevel - 1;
    Play(_upgradeAnim + std::to_string(step), false);
    // Level 2 is step 1 and takes entry 0; level 3 is step 2 and takes entry 1. A missing entry
    // means a hold of zero seconds.
    const size_t at = step == 1 ? 0 : 1;
    const float hold = at < _upgradeDurs.size() ? _upgradeDurs[at] : 0.f;
    co_await engine::Delay(hold);
    // The tower may be gone after the wait; ending here keeps the lines below off a dead object.
    if (!self) co_return;
    _level = newLevel;
    PlayIdle();
}

void MainTowerRenderer::Play(const std::string& name, bool loop) {
    engine::SkeletonAnimation* skeleton = _skeletonAnim.Get();
    if (!skeleton || !skeleton->valid()) return;
    skeleton->AnimationState().SetAnimation(0, name, loop);
}

}  // namespace Vantor
