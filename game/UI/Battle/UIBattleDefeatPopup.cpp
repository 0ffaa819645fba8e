// UIBattleDefeatPopup: the lost run's result popup.
#include "game/UI/Battle/UIBattleDefeatPopup.h"

#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Analytics/VantorAnalyticsManager.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Battle/UIBattleResultView.h"

namespace Vantor {

// Settles a lost run and shows its result. SettleRun is static: it records the milestone, grants
// the rewards and passes both on in a Param, which OnShowing copies into _param before filling the
// view and starting the animation. Showing the popup therefore grants nothing. SettleRun does not
// check whether the run was settled before; the battle screen and the quit check that first.
void UIBattleDefeatPopup::SettleRun(DaySystemManager& days, PlayerDataManager& data, const char* cause) {
    const int32_t chapter = days.CurrentChapter();
    const int32_t day = days.CurrentDay();
    // The day being lost does not count as survived: a defeat on day 5 updates the milestone with
    // 4, while the reward row and DayLose use 5.
    data.MilestoneReward->Update(chapter, day - 1);
    std::vector<VantorItemInfo> granted;
    const auto* table = ConfigManager::BattleReward();
    if (const auto* record = table ? table->GetRecordByDayAndChapter(chapter, day) : nullptr)
        granted = data.AddListItem(record->GetListStringReward(), SourceReason::BattleReward);
    else
        engine::Debug::LogError(engine::Format(
            "No battle reward row for chapter {0} day {1}: the {2} grants nothing", chapter, day, cause));
    Param param;
    param.Chapter = chapter;
    param.DayLose = day;
    // Read after the milestone update, so that a best day set by this run can show.
    param.LongestDay = data.MilestoneReward->GetAdventureDayOfChapter(chapter);
    param.ListReward = std::move(granted);
    Orvik::UIManager::ShowPopup<UIBattleDefeatPopup>(std::move(param));
    days.ForceStop();
    data.SaveData->SetUseSaveData(false);
}

void UIBattleDefeatPopup::OnShowing() {
    UIPopup::OnShowing();
    VantorAnalyticsManager::LevelFailed();
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_lose");
    const auto* p = ParameterAs<Param>();
    _param = p ? *p : Param{};
    // The labels go to zero scale before the texts are set, so they stay unseen until PlayAnim
    // grows them one by one.
    ResultView::HideLabels(*this);
    Setup();
    PlayAnim().Forget();
}

void UIBattleDefeatPopup::OnCloseClick() {
    if (auto* battle = Orvik::UIManager::GetVisiblePopup("Battle")) battle->OnCloseClick();
    UIPopup::OnCloseClick();
    // When the main scene is already active, closing the popups is enough and no reload happens.
    if (engine::SceneManager::GetActiveScene().name() != "scene_main")
        engine::SceneTransition::LoadScene("scene_main");
}

void UIBattleDefeatPopup::Setup() {
    ResultView::SetTexts(*this, _param.Chapter, _param.DayLose, _param.LongestDay);
    SetupReward();
}

void UIBattleDefeatPopup::SetupReward() {
    ResultView::FillRewards(*this, _param.ListReward);
}

engine::Task<void> UIBattleDefeatPopup::PlayAnim() {
    return ResultView::PlayAnim(engine::Ref<UIBattleDefeatPopup>(this));
}

}  // namespace Vantor
