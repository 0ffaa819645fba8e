// UIBattleDefeatPopup: the lost run's result popup.
#include "game/UI/Battle/UIBattleDefeatPopup.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/Analytics/VantorAnalyticsManager.h"
#include "game/UI/Battle/UIBattleResultView.h"

namespace Vantor {

void UIBattleDefeatPopup::OnShowing() {
    UIPopup::OnShowing();
    VantorAnalyticsManager::LevelFailed();
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_lose");
    const auto* p = ParameterAs<Param>();
    _param = p ? *p : Param{};
    ResultView::HideLabels(*this);
    Setup();
    PlayAnim().Forget();
}

void UIBattleDefeatPopup::OnCloseClick() {
    if (auto* battle = Orvik::UIManager::GetVisiblePopup("Battle")) battle->OnCloseClick();
    UIPopup::OnCloseClick();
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
