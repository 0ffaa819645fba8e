// UIAdventurePopup: the Adventure tab: labels, the entry decision, the battle entry and the settling of a
// declined saved run.
#include "game/UI/Main/UIAdventurePopup.h"

#include <string>
#include <vector>

#include "engine/platform/Enum.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneTransition.h"
#include "engine/task/Waits.h"
#include "engine/ui/Text.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigMilestoneReward.h"
#include "game/Enums/TextKeyEnums.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Reward/UIMilestoneRewardPopup.h"
#include "game/VantorUtils.h"
#include "kit/Tutorial/Basic/TutorialManager.h"

namespace Vantor {

using Orvik::UIMessageBox;

// Fills the labels from the player data on each showing, then picks the way on: into battle, the
// question about a saved run, or the tutorial. The start button, a first launch and a yes answer
// all go through EnterBattle, where _entering admits one sequence at a time. A declined run goes
// to SettleDeclinedRun, which records its days, grants its reward and opens the defeat popup.
void UIAdventurePopup::Start() {
    UIPopup::Start();
    if (auto* t = _txtCost.Get()) t->SetText(std::to_string(kStartCost));
}

void UIAdventurePopup::OnShowing() {
    UIPopup::OnShowing();
    auto* data = PlayerDataManager::GetReady();
    if (!data) {
        engine::Debug::LogWarning("UIAdventurePopup shown before the player data is loaded");
        return;
    }
    const int chapter = data->MilestoneReward->GetAdventureChapter();
    const int day = data->MilestoneReward->GetAdventureDayOfChapter(chapter);
    if (auto* t = _txtChapter.Get()) t->SetText(engine::Format("Chapter {0}", chapter));
    // A best day of 0 blanks the label, so no text from an earlier showing is left.
    if (auto* t = _txtDay.Get()) t->SetText(day > 0 ? engine::Format("Longest Survived: {0} days", day) : "");
    if (auto* t = _txtMilestoneDay.Get()) {
        const auto* milestone = data->MilestoneReward->GetCurMilestoneReward();
        t->SetText(milestone ? engine::Format("{0} days", milestone->Day) : "");
    }
    CheckFirstTimeOrContinue();
}

void UIAdventurePopup::CheckFirstTimeOrContinue() {
    auto* data = PlayerDataManager::GetReady();
    if (!data) return;
    // The order of these tests is their priority: a first launch comes before a saved run, and
    // either one keeps the tutorial from starting.
    if (data->Profile->FirstTimeLogin()) {
        EnterBattle(true).Forget();
        return;
    }
    if (data->SaveData->HaveSaveData()) {
        // The box may be answered after this popup is destroyed, so the handler holds a Ref. If
        // the popup is gone, the answer has no effect and the box still closes.
        engine::Ref<UIAdventurePopup> self(this);
        Orvik::UIManager::ShowMessage("Continue", "You are in an adventure, do you want to continue?",
                                      UIMessageBox::MessageBoxType::Yes_No,
                                      [self](UIMessageBox::MessageBoxAction action) {
                                          if (auto* p = self.Get()) return p->OnContinueAnswer(action);
                                          return true;
                                      });
        return;
    }
    if (!data->Tutorial->IsCompelteEquipment()) {
        if (auto* tutorial = Tarnel::TutorialManager::Instance())
            tutorial->Play(engine::EnumName(TutorialStepKey::Equip_TapMenu)).Forget();
    }
}

engine::Task<void> UIAdventurePopup::ContinueProgress() {
    // Passing false leaves the first-login flag alone; the caller decides whether to await the
    // returned task.
    return EnterBattle(false);
}

void UIAdventurePopup::OnBtnStartClick() {
    EnterBattle(false).Forget();
}

void UIAdventurePopup::OnBtnMilestoneRewardClick() {
    Orvik::UIManager::ShowPopup<UIMilestoneRewardPopup>();
}

bool UIAdventurePopup::OnContinueAnswer(UIMessageBox::MessageBoxAction action) {
    // Every action other than Accept counts as a decline and settles the run.
    if (action == UIMessageBox::MessageBoxAction::Accept)
        ContinueProgress().Forget();
    else
        SettleDeclinedRun();
    return true;
}

engine::Task<void> UIAdventurePopup::EnterBattle(bool firstLaunch) {
    if (_entering) co_return;  // one entry at a time: further taps are ignored
    _entering = true;
    // Taken before the wait, since this may no longer be valid once the coroutine resumes.
    engine::Ref<UIAdventurePopup> self(this);
    if (auto* audio = Orvik::AudioManager::Instance()) audio->FadeOut("bg_menu", 0.4f);
    if (firstLaunch) {
        // Cleared before the scene load begins, so a later showing does not take the first-launch
        // path again.
        if (auto* data = PlayerDataManager::GetReady()) data->Profile->SetFirstTimeLogin(false);
    }
    engine::SceneTransition::LoadScene(engine::EnumName(VantorSceneName::scene_battle));
    co_await engine::Delay(kCloseDelaySeconds);
    auto* popup = self.Get();  // the scene load may have destroyed it
    if (!popup) co_return;
    // Reset so that the start button works again if this same popup is shown later.
    popup->_entering = false;
    popup->OnCloseClick();
}

void UIAdventurePopup::SettleDeclinedRun() {
    auto* data = PlayerDataManager::GetReady();
    if (!data) return;
    const auto* model = data->SaveData->GetLocalModel();
    const auto saved = model ? model->DaySystemData : nullptr;
    // Day and chapter are copied out before the flag is cleared, so nothing below has to read the
    // saved model again. A missing model or missing day data gives 0 for both, which the range
    // test below rejects.
    const int day = saved ? saved->CurrentDay : 0;
    const int chapter = saved ? saved->CurrentChapter : 0;
    // Cleared and saved first: a failure below can never leave the run to be settled again.
    data->SaveData->SetUseSaveData(false);
    if (day < 1 || chapter < 1) {
        engine::Debug::LogError(engine::Format(
            "Saved run without a valid day ({0}) or chapter ({1}): not settled", day, chapter));
        return;
    }
    // The day the run stopped on does not count as survived: a run left on day 7 records 6 days,
    // while the reward lookup and the defeat popup use 7.
    data->MilestoneReward->Update(chapter, day - 1);
    std::vector<VantorItemInfo> items;
    const auto* table = ConfigManager::BattleReward();
    const auto* record = table ? table->GetRecordByDayAndChapter(chapter, day) : nullptr;
    // Without a table or a matching record the reward list stays empty, and the defeat popup still
    // opens.
    if (record)
        items = data->AddListItem(VantorUtils::ParseStringToListItemInfo(record->GetListStringReward()),
                                  SourceReason::BattleReward);
    UIBattleDefeatPopup::Param p;
    p.Chapter = chapter;
    p.DayLose = day;
    // Read after the Update call above, so that this run's days are already taken into account.
    p.LongestDay = data->MilestoneReward->GetAdventureDayOfChapter(chapter);
    p.ListReward = std::move(items);
    Orvik::UIManager::ShowPopup<UIBattleDefeatPopup>(std::move(p));
}

}  // namespace Vantor
