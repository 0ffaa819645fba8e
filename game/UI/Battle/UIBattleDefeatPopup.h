// UIBattleDefeatPopup: "BattleDefeat": the lost run's chapter, day, best day and granted rewards.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/VantorItemInfo.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine
namespace Tarnel {
class ListItemGenerator;
}

namespace Vantor {

class DaySystemManager;
class PlayerDataManager;

class UIBattleDefeatPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::BattleDefeat;

    struct Param {
        int Chapter = 0;
        int DayLose = 0;
        int LongestDay = 0;
        std::vector<VantorItemInfo> ListReward;  // already granted by the caller
    };

    UIBattleDefeatPopup() = default;

    // Ends the run as a defeat on the current day: the milestone, the day's battle rewards granted once,
    // this popup shown, the day system stopped and the saved run closed. `cause` names the ending in
    // the error line of a day without a reward row.
    static void SettleRun(DaySystemManager& days, PlayerDataManager& data, const char* cause);

    engine::Ref<engine::Text> _tmpChapter;
    engine::Ref<engine::Text> _tmpDaySurvivedDesc;  // authored caption, never changed
    engine::Ref<engine::Text> _tmpDaySurvived;
    engine::Ref<engine::Text> _tmpLongestDaySurvived;
    engine::Ref<Tarnel::ListItemGenerator> _lstItemGen;  // rows carry a UIVantorItem
    engine::Ref<engine::SkeletonGraphic> _spin;          // "appear" then "idle"; may have no data
    Param _param;

    void OnShowing() override;
    // Closes "Battle" when visible, hides, and loads "scene_main" unless it is the active scene.
    void OnCloseClick() override;
    void Setup();
    void SetupReward();
    // The banner, then the four labels growing one after the other (scaled time).
    engine::Task<void> PlayAnim();
};

}  // namespace Vantor
