// BattleManager: the binding of the run's stat sheet to the field, the battle's result and pause flag,
// and the camera moves of the event banner.
#include "game/Battle/BattleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Format.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/StatsManager.h"

namespace Vantor {

// The units of the field (hero, towers, survivors, shelter, main tower) join the scene with the battle
// itself; until then binding a run sets up what the field already shows: the survivor count.
void BattleManager::InitStatManager(std::shared_ptr<StatsManager> sheet, int32_t chapter) {
    _statsManager = std::move(sheet);
    SetupHero();
    SetupTower();
    SetupSurvivor();
    SetupShelter(chapter);
    SetupMainTower();
}

void BattleManager::SetupShelter(int32_t) {}
void BattleManager::SetupHero() {}
void BattleManager::SetupTower() {}

void BattleManager::SetupSurvivor() {
    if (!_statsManager) return;
    if (engine::TextMesh* text = _txtSurvivorCount.Get())
        text->SetText(
            engine::Format("{0}/{1}", _statsManager->GetSurvivorCount(), _statsManager->SurvivorLimit()));
}

void BattleManager::SetupMainTower() {}

void BattleManager::BattleWin() {
    if (_battleState != BattleState::Waiting) return;
    _battleState = BattleState::Win;
}

void BattleManager::BattleLose() {
    if (_battleState != BattleState::Waiting) return;
    _battleState = BattleState::Lose;
}

void BattleManager::WaitingBattle() {
    _battleState = BattleState::Waiting;
}

engine::Task<bool> BattleManager::ListeningBattleResult() {
    const engine::Ref<BattleManager> self(this);
    while (self && self->_battleState == BattleState::Waiting) co_await engine::NextFrame();
    // A manager gone with its scene reports no win.
    co_return self && self->_battleState == BattleState::Win;
}

void BattleManager::MoveToShowEventBannerPos() {
    MoveCamera(_showEventBannerPos);
}
void BattleManager::MoveToHideEventBannerPos() {
    MoveCamera(_hideEventBannerPos);
}

void BattleManager::MoveCamera(engine::Vector3 target) {
    engine::Camera* cam = _camera.Get();
    if (cam == nullptr) return;
    engine::Transform* t = cam->transform();
    engine::KillTweens(t);
    engine::MoveTo(t, target, _timeMovePos);
}

void BattleManager::OnDisable() {
    if (engine::Camera* cam = _camera.Get()) engine::KillTweens(cam->transform());
}

}  // namespace Vantor
