// UIBattlePopup: "Battle", the screen of an adventure run: its showing starts or resumes the run, its HUD
// follows the stat sheet, and a shelter at 0 hit points ends the run as a defeat.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class Transform;
}

namespace Vantor {

class DaySystemManager;
class StatsManager;

class UIBattlePopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::Battle;

    UIBattlePopup() = default;
    UIBattlePopup(const UIBattlePopup&) = default;

    engine::Ref<DaySystemManager> _daySystem;

    void OnShowing() override;
    void OnHiding() override;
    void Init();

    // Panel slides used by the dialog panel.
    void ShowEventBanner(bool enableBtn);
    void HideEventBanner();
    void ShowNormalDay();
    void ShowBattleWave();
    void TweenGoldBar(bool isShow);
    engine::Transform* TransGoldBar() const;

    void UpdateWave(int32_t wave, int32_t totalWave);
    void OnShelterHpChange(float hp, float maxHp);
    // The defeat path (pause, lose, hide, milestone of the day before, the day's rewards, "BattleDefeat",
    // stop the day, give the saved run up); runs at most once per run.
    void Defeat();
    void OnExpChange(int32_t exp);
    void OnDmgChange(float dmg);
    void OnFoodChange(float food);
    void OnBtnPauseBattle();
    void OnBtnSettingClick();

    const std::shared_ptr<StatsManager>& StatManager() const { return _statManager; }

  private:
    std::shared_ptr<StatsManager> _statManager;
};

}  // namespace Vantor
