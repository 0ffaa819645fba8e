// UIBattleSettingPopup: the sound switch and the confirmed quit.
#include "game/UI/Battle/UIBattleSettingPopup.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/BattleManager.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/Battle/UIBattleWinPopup.h"

namespace Vantor {

namespace {

using Orvik::UIMessageBox;

// Shows `toggle` through its group unless it is already the look shown.
void ShowLook(Orvik::ZunToggle* toggle) {
    if (toggle && !toggle->Visible()) toggle->Show();
}

// A run whose day loop has stopped, or whose result popup is up, has been settled already.
bool RunIsOver(const DaySystemManager& days) {
    // The popup checks catch a result on screen even when the day loop does not report itself
    // stopped.
    return days.IsStopped() || Orvik::UIManager::GetVisiblePopup<UIBattleDefeatPopup>() != nullptr ||
           Orvik::UIManager::GetVisiblePopup<UIBattleWinPopup>() != nullptr;
}

}  // namespace

void UIBattleSettingPopup::OnShowing() {
    UIPopup::OnShowing();
    RefreshSound();
    const Param* param = ParameterAs<Param>();
    _param = param ? *param : Param{};
}

void UIBattleSettingPopup::RefreshSound() {
    const auto* audio = Orvik::AudioManager::Instance();
    // The effects flag alone decides the look, since OnBtnSoundClick sets effects and music
    // together. Without an audio manager the sound-on look shows.
    if (audio && audio->IsMuteSfx())
        ShowLook(_stgSoundOff.Get());
    else
        ShowLook(_stgSoundOn.Get());
}

void UIBattleSettingPopup::OnBtnSoundClick() {
    const auto* on = _stgSoundOn.Get();
    // The look on screen is the current state, so a tap asks for its opposite: sound-on visible
    // gives true and mutes both, otherwise false unmutes both.
    const bool mute = on && on->Visible();
    if (auto* audio = Orvik::AudioManager::Instance()) {
        audio->MuteSfx(mute);
        audio->MuteMusic(mute);
    }
    // The look is read back from the audio manager, not taken from the tap.
    RefreshSound();
}

void UIBattleSettingPopup::OnBtnHomeClick() {
    engine::Ref<UIBattleSettingPopup> self(this);
    Orvik::UIManager::ShowMessage("Confirm", "Are you sure to quit battle?",
                                  UIMessageBox::MessageBoxType::Yes_No,
                                  [self](UIMessageBox::MessageBoxAction action) {
                                      if (auto* p = self.Get()) return p->OnQuitAnswer(action);
                                      // If the popup is gone by the time of the answer, the box
                                      // just closes and nothing is settled.
                                      return true;
                                  });
}

bool UIBattleSettingPopup::OnQuitAnswer(UIMessageBox::MessageBoxAction action) {
    if (action != UIMessageBox::MessageBoxAction::Accept) return true;
    DaySystemManager* days = _param.DaySystem.Get();
    // Looked up before anything hides, as it can supply the day system and is closed further down.
    UIBattlePopup* screen = Orvik::UIManager::GetVisiblePopup<UIBattlePopup>();
    if (!days && screen) {
        engine::Debug::LogError(
            "UIBattleSettingPopup: shown without the run's day system; the battle screen's is used");
        days = screen->_daySystem.Get();
    }
    PlayerDataManager* data = PlayerDataManager::GetReady();
    if (!days || !data) {
        engine::Debug::LogError(
            "UIBattleSettingPopup: a quit without the run's day system and player data is refused");
        return true;
    }
    // Comes after the refusal above, so a refused quit leaves this popup open.
    Hide(false);
    // The run can end while the question is open. If the shelter fell in the meantime, Yes only
    // closes this popup; going on would grant the day's rewards a second time.
    if (RunIsOver(*days)) return true;
    // Closed before the battle is lost, so that its hiding step drops the sheet's events and a
    // late hit point change cannot start Defeat and settle the run twice.
    if (screen) screen->OnCloseClick();
    if (auto* battle = BattleManager::Instance()) {
        battle->Pause = true;
        battle->BattleLose();
    }
    UIBattleDefeatPopup::SettleRun(*days, *data, "quit");
    return true;
}

}  // namespace Vantor
