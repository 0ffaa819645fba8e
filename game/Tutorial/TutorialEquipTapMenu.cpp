// TutorialEquipTapMenu: a step script of the equipment tutorial.
#include "game/Tutorial/TutorialEquipTapMenu.h"

#include "engine/core/GameObject.h"
#include "game/Config/ConfigEquipment.h"
#include "game/Config/ConfigManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Tutorial/TutorialEquipCommon.h"
#include "game/UI/Main/TabBarGlobalManager.h"
#include "game/UI/Main/UIVantorGlobal.h"

namespace Vantor {

// Handles the tap of one tutorial step. Awake takes the step from its own object only when none
// was set. The tap makes sure an unequipped item exists, opens the Equip tab and then advances
// that step, while state changes are reported under kAnalyticsStep.
void TutorialEquipTapMenu::Awake() {
    if (!_tutorialStep) _tutorialStep = gameObject()->GetComponent<Tarnel::TutorialStep>();
}

void TutorialEquipTapMenu::OnBtnTapMenu() {
    if (auto* data = PlayerDataManager::GetReady()) {
        // An empty inventory, or two items that are both equipped, leaves this false, so one
        // Common item of the table's first record is added below.
        bool anyFree = false;
        for (const auto& item : data->EquipInven->Items())
            if (!data->Equipment->IsEquipped(item.Uid)) {
                anyFree = true;
                break;
            }
        const auto* table = ConfigManager::Equipment();
        if (!anyFree && table && !table->Records().empty())
            data->EquipInven->AddItem(table->Records().front().Id, EquipmentRarity::Common, 1, true);
    }
    if (auto* global = UIVantorGlobal::Instance())
        if (auto* menu = global->_uiMainMenu.Get()) menu->OnTabChange(TabBarState::Equip);
    // A missing menu skips only the tab change; the step still advances.
    if (auto* step = _tutorialStep.Get()) step->Next();
}

void TutorialEquipTapMenu::OnStateChanged(Tarnel::TutorialStepState state) {
    TutorialEquip::ReportState(state, kAnalyticsStep);
}

}  // namespace Vantor
