// UIAdventurePopup: the Adventure tab: chapter, best day, next milestone, and the way into the battle scene.
#pragma once

#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "framework/UI/Scripts/UIPopup/UIMessageBox.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "game/Enums/TextKeyEnums.h"

namespace engine {
class Text;
}

namespace Vantor {

// Each showing decides the entry: a first launch goes straight into the battle scene, a saved run asks
// "Continue" (a decline settles it as a defeat), else an unfinished equipment tutorial starts.
class UIAdventurePopup : public Orvik::UIPopup {
  public:
    static constexpr VantorPopupName PopupName = VantorPopupName::Adventure;

    // Start cost shown on the start button; nothing is spent.
    static constexpr int kStartCost = 5;
    // Scaled seconds between starting the scene load and hiding the popup.
    static constexpr double kCloseDelaySeconds = 0.5;

    UIAdventurePopup() = default;

    engine::Ref<engine::Text> _txtChapter;
    engine::Ref<engine::Text> _txtDay;
    engine::Ref<engine::Text> _txtCost;
    engine::Ref<engine::Text> _txtMilestoneDay;

    void Start() override;
    void OnShowing() override;
    // The entry decision; started from OnShowing and not awaited.
    void CheckFirstTimeOrContinue();
    // The yes answer of the continue box: the battle-entry sequence (the saved-run flag stays set).
    engine::Task<void> ContinueProgress();
    // Bound to the start button; taps while the battle scene is being entered are ignored.
    void OnBtnStartClick();
    // Bound to the milestone button: opens "MilestoneReward" without an argument.
    void OnBtnMilestoneRewardClick();

    // The continue box's answer handler; true (the box closes) for every answer.
    bool OnContinueAnswer(Orvik::UIMessageBox::MessageBoxAction action);
    // True from the start of a battle-entry sequence until it ended.
    bool IsEntering() const { return _entering; }

  private:
    engine::Task<void> EnterBattle(bool firstLaunch);
    // Settles a declined saved run as a defeat: the flag is cleared and saved first.
    void SettleDeclinedRun();

    engine::NotCloned<bool> _entering;
};

}  // namespace Vantor
