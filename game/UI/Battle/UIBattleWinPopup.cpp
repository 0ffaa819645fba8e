// UIBattleWinPopup: the finished chapter's result popup.
#include "game/UI/Battle/UIBattleWinPopup.h"

#include "engine/scene/SceneTransition.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Analytics/VantorAnalyticsManager.h"
#include "game/UI/Battle/UIBattleResultView.h"

namespace Vantor {

// Fills the result popup each time it is shown and leaves the battle when it is closed. OnShowing
// copies the typed parameter into _param, which Setup and SetupReward read, so the copy has to
// come before Setup; the animation starts last, once texts and rewards are in place.
void UIBattleWinPopup::OnShowing() {
    UIPopup::OnShowing();
    VantorAnalyticsManager::LevelCompleted();
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_victory");
    const auto* p = ParameterAs<Param>();
    // Without a matching parameter the popup works from a default Param, not from the values of an
    // earlier showing.
    _param = p ? *p : Param{};
    ResultView::HideLabels(*this);
    Setup();
    PlayAnim().Forget();
}

void UIBattleWinPopup::OnCloseClick() {
    UIPopup::OnCloseClick();
    if (auto* battle = Orvik::UIManager::GetVisiblePopup("Battle")) battle->OnCloseClick();
    engine::SceneTransition::LoadScene("scene_main");
}

void UIBattleWinPopup::Setup() {
    ResultView::SetTexts(*this, _param.Chapter, _param.DayWin, _param.LongestDay);
    SetupReward();
}

void UIBattleWinPopup::SetupReward() {
    ResultView::FillRewards(*this, _param.ListReward);
}

engine::Task<void> UIBattleWinPopup::PlayAnim() {
    return ResultView::PlayAnim(engine::Ref<UIBattleWinPopup>(this));
}

}  // namespace Vantor
