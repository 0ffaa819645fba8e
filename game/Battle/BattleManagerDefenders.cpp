// BattleManager: the towers' and survivors' set-up from the run's stat sheet.
#include "engine/platform/Format.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/Buff.h"
#include "game/Battle/StatsManager.h"
#include "game/Battle/Survivor.h"
#include "game/Battle/SurvivorLocation.h"
#include "game/Battle/Tower.h"
#include "game/Battle/TowerLocation.h"
#include "game/Config/ConfigBuffStat.h"
#include "game/Config/ConfigManager.h"

namespace Vantor {

namespace {

// The run-wide buffs of the sheet aimed at every unit or at `target`, each built anew for `unit`.
void AddRunBuffs(const StatsManager& sheet, Unit& unit, BuffTarget target) {
    const ConfigBuffStat* table = ConfigManager::BuffStat();
    if (table == nullptr) return;
    for (BuffId id : sheet.GetListBuff()) {
        const ConfigBuffStatRecord* row = table->GetId(id);
        if (row == nullptr || (row->Target != BuffTarget::All && row->Target != target)) continue;
        if (std::unique_ptr<Buff> buff = Buff::Create(row)) unit.AddBuff(std::move(buff));
    }
}

}  // namespace

void BattleManager::SetupTower() {
    if (!_statsManager) return;
    const double damage = _statsManager->GetDMG();
    for (size_t i = 0; i < _lstTowers.size(); ++i) {
        TowerLocation* place = _lstTowers[i].Get();
        if (place == nullptr) continue;
        place->Setup(_statsManager->GetTowerLevel(static_cast<int32_t>(i)) + 1, damage);
        if (Tower* tower = place->Tower()) AddRunBuffs(*_statsManager, *tower, BuffTarget::Tower);
    }
}

// The i-th recruit takes the i-th place; places after the last recruit are hidden.
void BattleManager::SetupSurvivor() {
    if (!_statsManager) return;
    const std::vector<SurvivorId>& recruits = _statsManager->LstSurvivor();
    const double damage = _statsManager->GetDMG();
    for (size_t i = 0; i < _lstSurvivorLocation.size(); ++i) {
        SurvivorLocation* place = _lstSurvivorLocation[i].Get();
        if (place == nullptr) continue;
        if (i >= recruits.size()) {
            place->Hide();
            continue;
        }
        place->Setup(recruits[i], damage);
        if (Survivor* survivor = place->GetSurvivor())
            AddRunBuffs(*_statsManager, *survivor, BuffTarget::Survivor);
    }
    if (engine::TextMesh* text = _txtSurvivorCount.Get())
        text->SetText(
            engine::Format("{0}/{1}", _statsManager->GetSurvivorCount(), _statsManager->SurvivorLimit()));
}

}  // namespace Vantor
