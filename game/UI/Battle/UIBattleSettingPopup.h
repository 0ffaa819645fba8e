// UIBattleSettingPopup: "BattleSetting", the battle screen's settings: one sound switch for effects and
// music, and a quit that ends the run as a defeat once confirmed.
#pragma once

#include "engine/core/Ref.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"

namespace Orvik {
class ZunToggle;
}

namespace Vantor {

class DaySystemManager;

// Shown over a running battle without pausing it; it keeps no state of its own (the mute flags live
// in the audio manager and its settings store).
class UIBattleSettingPopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::BattleSetting;

    struct Param {
        engine::Ref<DaySystemManager> DaySystem;  // the run's day loop
    };

    UIBattleSettingPopup() = default;
    UIBattleSettingPopup(const UIBattleSettingPopup&) = default;

    // Set in the template: the switch's two looks, members of one toggle group.
    engine::Ref<Orvik::ZunToggle> _stgSoundOn;
    engine::Ref<Orvik::ZunToggle> _stgSoundOff;
    Param _param;

    // Shows the switch's state and reads the argument (none or a foreign one reads as an empty Param).
    void OnShowing() override;
    // The muted look while sound effects are muted, else the sound-on look.
    void RefreshSound();
    // One tap mutes or unmutes effects and music together, from the look now shown.
    void OnBtnSoundClick();
    // Asks "Are you sure to quit battle?" with Yes and No.
    void OnBtnHomeClick();
    // The confirmation's answer; always lets the box close. Yes ends the run as a defeat: this popup
    // and the battle screen hide, the battle is paused and lost, the milestone of the day before is
    // recorded, the day's battle rewards are granted, "BattleDefeat" shows, the day loop stops and the
    // saved run is given up. A run already over (stopped, or a result popup up) is not settled again;
    // without a day loop the quit is refused with an error line and the run goes on.
    bool OnQuitAnswer(Orvik::UIMessageBox::MessageBoxAction action);
};

}  // namespace Vantor
