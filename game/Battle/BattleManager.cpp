// BattleManager: the binding of the run's stat sheet to the field, the day's enemy scale, the battle's
// result and pause flag, and the camera's banner moves and zooms.
#include "game/Battle/BattleManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Format.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/Battle/EnvironmentScale.h"
#include "game/Battle/Renderer/MainTowerRenderer.h"
#include "game/Battle/Renderer/ShelterRenderer.h"
#include "game/Battle/Shelter.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigBattleByDay.h"
#include "game/Config/ConfigManager.h"

namespace Vantor {
namespace {

// One zoom of the battle camera toward `size` over `duration` seconds of scaled frame time; with a
// `position`, the camera's local position eases toward it as well (by the elapsed seconds). Each frame
// moves by the elapsed fraction of what is left, so the last step stops short of the target. Ends when
// the manager or its camera goes.
engine::Task<void> Zoom(engine::Ref<BattleManager> battle, float size, float duration,
                        std::optional<engine::Vector3> position) {
    engine::Ref<engine::Camera> camera(battle ? battle->Cam() : nullptr);
    if (!camera || camera->orthographicSize() == size) co_return;
    float elapsed = 0;
    while (elapsed < duration) {
        if (!battle || !camera) co_return;
        const float current = camera->orthographicSize();
        camera->SetOrthographicSize(current + (size - current) * std::clamp(elapsed / duration, 0.f, 1.f));
        if (position) {
            engine::Transform* t = camera->transform();
            const engine::Vector3 from = t->localPosition();
            t->SetLocalPosition(from + (*position - from) * std::clamp(elapsed, 0.f, 1.f));
        }
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace

void BattleManager::InitStatManager(std::shared_ptr<StatsManager> sheet, int32_t chapter) {
    _statsManager = std::move(sheet);
    SetupHero();
    SetupTower();
    SetupSurvivor();
    SetupShelter(chapter);
    SetupMainTower();
}

void BattleManager::SetupShelter(int32_t chapter) {
    Vantor::Shelter* shelter = _shelter.Get();
    if (!shelter || !_statsManager) return;
    shelter->Setup(chapter, _statsManager->GetMaxHP(), std::max(0.f, _statsManager->GetCurrentHP()));
}

void BattleManager::SetupMainTower() {
    const Vantor::Shelter* shelter = _shelter.Get();
    ShelterRenderer* look = shelter ? shelter->Renderer() : nullptr;
    MainTowerRenderer* tower = look ? look->MainTowerRenderer() : nullptr;
    if (!tower || !_statsManager) return;
    tower->Setup(_statsManager->MainTowerLevel() + 1);
}

void BattleManager::BattleWin() {
    if (_battleState != BattleState::Waiting) return;
    _battleState = BattleState::Win;
    // The damage the shelter took reaches the sheet only here.
    if (_statsManager && _shelter) _statsManager->SetCurrentHp(static_cast<float>(_shelter->GetRemainHp()));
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

// ---- camera zooms ----

engine::Task<void> BattleManager::SetCameraBattleDay() {
    return Zoom(engine::Ref<BattleManager>(this), 9.f, 0.3f, std::nullopt);
}

engine::Task<void> BattleManager::SetCameraNormalDay() {
    return Zoom(engine::Ref<BattleManager>(this), 7.f, 0.3f, std::nullopt);
}

engine::Task<void> BattleManager::SetCameraNPCAppear() {
    return Zoom(engine::Ref<BattleManager>(this), 6.5f, 0.4f, _npcCameraPos);
}

engine::Task<void> BattleManager::SetCameraNPCLeave() {
    return Zoom(engine::Ref<BattleManager>(this), 7.f, 0.4f, engine::Vector3{});
}

// ---- enemy scale ----

void BattleManager::SetupEnvironmentScale(int32_t chapter, int32_t day, bool hardRate) {
    const ConfigBattleByDay* table = ConfigManager::BattleByDay();
    const ConfigBattleByDayRecord* row = table ? table->GetDayOfChapter(chapter, day) : nullptr;
    if (row == nullptr) return;
    EnvironmentScale* scale = EnvironmentScale::Instance();
    if (scale == nullptr) return;
    scale->EnemyHpScale = 1 + (hardRate ? row->HPBonusHardRate : row->HPBonusNormalRate);
    scale->EnemySpeedScale = 1 + (hardRate ? row->SpdBonusHardRate : row->SpdBonusNormalRate);
    scale->EnemyDmgScale = 1 + (hardRate ? row->AtkBonusHardRate : row->AtkBonusNormalRate);
}

void BattleManager::OnDisable() {
    if (engine::Camera* cam = _camera.Get()) engine::KillTweens(cam->transform());
}

}  // namespace Vantor
