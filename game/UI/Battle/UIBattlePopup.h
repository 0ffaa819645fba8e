// UIBattlePopup: "Battle", the screen of an adventure run: its showing starts or resumes the run, its HUD
// follows the stat sheet, and a shelter at 0 hit points ends the run as a defeat.
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
namespace Orvik {
class UIZunToggle;
class ZunToggle;
}  // namespace Orvik

namespace Vantor {

class DaySystemManager;
class StatsManager;
class UIBattleEventBoard;
class UIBattleWaveBar;
class UICurrencyBar;
class UIShelterInfoBar;

// One showing per run. While shown it listens to the sheet's four events; the battle manager's wave
// handler stays assigned after it hides. Main thread only.
class UIBattlePopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::Battle;

    UIBattlePopup() = default;
    UIBattlePopup(const UIBattlePopup&) = default;

    // Scene-set.
    engine::Ref<UIShelterInfoBar> _shelterInfoBar;
    engine::Ref<UIBattleEventBoard> _eventBoard;
    engine::Ref<UIBattleWaveBar> _waveBar;
    engine::Ref<engine::RectTransform> _transBot;  // the bottom panel carrying the event banner
    engine::Ref<engine::RectTransform> _transTop;  // the top bar: day strip or wave counter
    engine::Vector3 _showEventBannerPos{};         // anchored positions (x, y used)
    engine::Vector3 _hideEventBannerPos{};
    engine::Vector3 _showTopPos{};
    engine::Vector3 _hideTopPos{};
    float _timeMovePos = 0.25f;  // seconds of each panel slide
    engine::Ref<Orvik::ZunToggle> _stgBtnShowEventBanner;
    engine::Ref<Orvik::ZunToggle> _stgBtnHideEventBanner;
    engine::Ref<Orvik::UIZunToggle> _tglProgressDay;
    engine::Ref<Orvik::UIZunToggle> _tglBattle;
    // The top bar's look a running swap is bringing in; null when no swap runs.
    engine::Ref<Orvik::UIZunToggle> _topBarPending;
    engine::Ref<DaySystemManager> _daySystem;
    engine::Ref<UICurrencyBar> _goldBar;

    // Starts or resumes the run (see the file comment); the day loop's first day begins unawaited.
    void OnShowing() override;
    // Leaves the sheet's events and stops the chapter's idle music, at once.
    void OnHiding() override;
    void OnDisable() override;
    // The battle manager's wave handler becomes this popup's UpdateWave (replacing any other).
    void Init();

    // Panel slides used by the dialog panel.
    void ShowEventBanner(bool enableBtn);
    void HideEventBanner();
    void ShowNormalDay();
    void ShowBattleWave();
    // Slides the gold bar in from the right edge (isShow) or out to it.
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
    // Opens "BattleSetting" with this run's day system.
    void OnBtnSettingClick();

    const std::shared_ptr<StatsManager>& StatManager() const { return _statManager; }
    bool IsDefeated() const { return _defeated; }

  private:
    void StartRun();
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<StatsManager> _statManager;
    engine::NotCloned<engine::Subscription> _subExp, _subHp, _subDmg, _subFood;
    engine::NotCloned<bool> _defeated;
};

}  // namespace Vantor
