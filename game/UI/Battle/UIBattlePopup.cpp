// UIBattlePopup: the run's start, the HUD handlers, the defeat path and the panel slides.
#include "game/UI/Battle/UIBattlePopup.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Analytics/VantorAnalyticsManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Battle/StatsManager.h"
#include "game/Config/ConfigBattleReward.h"
#include "game/Config/ConfigManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/UI/Battle/UIBattleDefeatPopup.h"
#include "game/UI/Battle/UIBattleSettingPopup.h"
#include "game/UI/Battle/UIBattleWaveBar.h"
#include "game/UI/Battle/UIShelterInfoBar.h"
#include "game/UI/UICurrencyBar.h"
#include "game/VantorUtils.h"

namespace Vantor {

namespace {

// Runs the battle screen from its start to a defeat. OnShowing installs the wave handler, then
// StartRun builds the stat sheet from the saved run or from talent values, hands it to the battle
// manager, fills the bars and subscribes before the next day begins. After that the sheet's events
// drive the bars, and hit points at or below 0 lead to Defeat, which hides the screen and settles
// the run. The panel slides are tweens on shared panels, so each new request first kills the one
// running on its panel.
constexpr float kGoldBarX = 145;       // anchored x of the gold bar off screen; on screen it is -145
constexpr float kGoldBarSlide = 0.3f;  // seconds

std::string IdleMusic(int32_t chapter) {
    return engine::Format("bg_idle_chapter{0}", chapter);
}

// Whole talent values: truncated toward zero, 0 when not finite.
double Truncated(double v) {
    // 12.9 becomes 12 and NaN becomes 0. The finite check matters because the food value is cast
    // to int32_t, and that cast is undefined for NaN or infinity.
    return std::isfinite(v) ? std::trunc(v) : 0;
}

engine::Vector2 XY(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

void UIBattlePopup::Init() {
    if (auto* battle = BattleManager::Instance()) {
        // The handler outlives the screen's hiding, so it holds a Ref and checks it on each call
        // instead of keeping a raw pointer to the popup.
        engine::Ref<UIBattlePopup> self(this);
        battle->OnWaveChange = [self](int32_t wave, int32_t total) {
            if (auto* p = self.Get()) p->UpdateWave(wave, total);
        };
    }
}

void UIBattlePopup::OnShowing() {
    Init();
    UIPopup::OnShowing();
    StartRun();
}

void UIBattlePopup::StartRun() {
    auto* days = _daySystem.Get();
    auto* data = PlayerDataManager::GetReady();
    if (!days || !data) {
        engine::Debug::LogError("UIBattlePopup: the run cannot start without its day system and player data");
        return;
    }
    // Must come before _statManager is replaced: the handles belong to the old sheet and have to
    // be returned to that one.
    Unsubscribe();
    _defeated = false;
    if (data->SaveData->HaveResumableSaveData()) {
        days->LoadProgress();
        const auto saved = data->SaveData->GetStatData();
        // A resumable run without stat data starts from a default model.
        _statManager = std::make_shared<StatsManager>(saved ? *saved : StatManagerSaveModel{}, days);
    } else {
        days->Init();
        VantorAnalyticsManager::LevelStarted(days->CurrentChapter());
        // Hit points and food lose their fraction, but attack keeps it: 150.7 hit points become
        // 150, while an attack of 12.5 stays 12.5.
        const auto hp = static_cast<float>(Truncated(VantorUtils::GetShelterHP()));
        _statManager = std::make_shared<StatsManager>(
            static_cast<float>(VantorUtils::GetHeroTotalAtk()), hp, hp,
            static_cast<int32_t>(Truncated(VantorUtils::GetTalentFood())), 0, days);
    }
    // Read only after the progress is loaded or initialised, so the music and the battle manager
    // get this run's chapter.
    const int32_t chapter = days->CurrentChapter();
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlayMusic(IdleMusic(chapter));
    if (auto* battle = BattleManager::Instance()) battle->InitStatManager(_statManager, chapter);
    ShowEventBanner(false);
    // The sheet was built before anyone listened to it, so its starting values are pushed to the
    // bar by hand. Hit points below 0 show as 0.
    if (auto* bar = _shelterInfoBar.Get()) {
        const StatsManager& sheet = *_statManager;
        bar->UpdateShelterHp(std::max(sheet.GetCurrentHP(), 0.f), sheet.GetMaxHP());
        bar->UpdateExp(sheet.Exp());
        bar->UpdateFood(sheet.Food());
        bar->UpdateShelterDmg(sheet.GetDMG());
    }
    // Subscribing before NextDay lets changes made by the coming day reach the bars.
    Subscribe();
    // Every other popup draws above the run screen.
    transform()->SetSiblingIndex(0);
    days->NextDay().Forget();
}

void UIBattlePopup::Subscribe() {
    if (!_statManager) return;
    engine::Ref<UIBattlePopup> self(this);
    StatsManager& sheet = *_statManager;
    _subExp = sheet.OnExpChange.Subscribe([self](int32_t exp) {
        if (auto* p = self.Get()) p->OnExpChange(exp);
    });
    _subHp = sheet.OnHpChange.Subscribe([self](float hp, float maxHp) {
        if (auto* p = self.Get()) p->OnShelterHpChange(hp, maxHp);
    });
    _subDmg = sheet.OnDmgChange.Subscribe([self](float dmg) {
        if (auto* p = self.Get()) p->OnDmgChange(dmg);
    });
    _subFood = sheet.OnFoodChange.Subscribe([self](float food) {
        if (auto* p = self.Get()) p->OnFoodChange(food);
    });
}

void UIBattlePopup::Unsubscribe() {
    if (!_statManager) return;
    StatsManager& sheet = *_statManager;
    // An empty handle tests false, and all four are emptied below, so a second call does nothing.
    // This happens when a hidden screen is shown again: OnHiding has unsubscribed, then StartRun
    // calls here once more.
    if (*_subExp) sheet.OnExpChange.Unsubscribe(*_subExp);
    if (*_subHp) sheet.OnHpChange.Unsubscribe(*_subHp);
    if (*_subDmg) sheet.OnDmgChange.Unsubscribe(*_subDmg);
    if (*_subFood) sheet.OnFoodChange.Unsubscribe(*_subFood);
    _subExp = engine::Subscription{};
    _subHp = engine::Subscription{};
    _subDmg = engine::Subscription{};
    _subFood = engine::Subscription{};
}

void UIBattlePopup::OnHiding() {
    Unsubscribe();
    if (auto* days = _daySystem.Get())
        if (auto* audio = Orvik::AudioManager::Instance())
            audio->StopMusic(IdleMusic(days->CurrentChapter()));
    UIPopup::OnHiding();
}

void UIBattlePopup::OnDisable() {
    if (auto* bot = _transBot.Get()) engine::Tweens::Kill(bot);
    UIPopup::OnDisable();
}

void UIBattlePopup::OnShelterHpChange(float hp, float maxHp) {
    if (auto* bar = _shelterInfoBar.Get()) bar->UpdateShelterHp(hp, maxHp);
    // The bar is updated first so it shows the final value. 0.5 plays on, while exactly 0 already
    // counts as a defeat.
    if (hp > 0) return;
    Defeat();
}

void UIBattlePopup::Defeat() {
    if (_defeated) return;
    // Set before the calls below, so a hit point event raised by one of them returns at the check
    // above. StartRun clears it for the next run.
    _defeated = true;
    if (auto* battle = BattleManager::Instance()) {
        battle->Pause = true;
        battle->BattleLose();
    }
    // The hiding step leaves the sheet's events at once: later hits of this frame do not come back here.
    Hide(false);
    auto* days = _daySystem.Get();
    auto* data = PlayerDataManager::GetReady();
    // By now the battle is paused and lost and the screen is hiding; a missing object skips only
    // the milestone, rewards and result popup.
    if (!days || !data) {
        engine::Debug::LogError(
            "UIBattlePopup: a defeat without its day system and player data is not settled");
        return;
    }
    UIBattleDefeatPopup::SettleRun(*days, *data, "defeat");
}

void UIBattlePopup::OnExpChange(int32_t exp) {
    if (auto* bar = _shelterInfoBar.Get()) bar->UpdateExp(exp);
}

void UIBattlePopup::OnDmgChange(float dmg) {
    if (auto* bar = _shelterInfoBar.Get()) bar->UpdateShelterDmg(dmg);
}

void UIBattlePopup::OnFoodChange(float food) {
    if (auto* bar = _shelterInfoBar.Get()) bar->UpdateFood(food);
}

void UIBattlePopup::UpdateWave(int32_t wave, int32_t totalWave) {
    if (auto* bar = _waveBar.Get()) bar->UpdateWave(wave, totalWave);
}

void UIBattlePopup::OnBtnPauseBattle() {
    auto* battle = BattleManager::Instance();
    if (!battle) return;
    // A finished battle stays paused.
    if (battle->Pause && battle->BattleState() != BattleState::Waiting) return;
    // A running battle can be paused in every state, but a paused one resumes only while Waiting.
    battle->Pause = !battle->Pause;
}

void UIBattlePopup::OnBtnSettingClick() {
    UIBattleSettingPopup::Param param;
    param.DaySystem = _daySystem;
    Orvik::UIManager::ShowPopup<UIBattleSettingPopup>(std::move(param));
}

void UIBattlePopup::ShowEventBanner(bool enableBtn) {
    auto* bot = _transBot.Get();
    if (!bot) return;
    engine::Tweens::Kill(bot);
    // Both buttons disappear for the length of the slide; the completion handler decides what
    // shows once the panel has arrived.
    if (auto* b = _stgBtnShowEventBanner.Get()) b->SetVisible(false);
    if (auto* b = _stgBtnHideEventBanner.Get()) b->SetVisible(false);
    if (auto* battle = BattleManager::Instance()) battle->MoveToShowEventBannerPos();
    engine::Ref<UIBattlePopup> self(this);
    engine::AnchorPosTo(bot, XY(_showEventBannerPos), _timeMovePos).OnComplete([self, enableBtn] {
        auto* p = self.Get();
        auto* b = p ? p->_stgBtnHideEventBanner.Get() : nullptr;
        if (!b) return;
        // With false, as at the start of a run, the panel stays open without a button to hide it.
        if (enableBtn)
            b->Show();
        else
            b->Hide();
    });
}

void UIBattlePopup::HideEventBanner() {
    auto* bot = _transBot.Get();
    if (!bot) return;
    engine::Tweens::Kill(bot);
    if (auto* b = _stgBtnShowEventBanner.Get()) b->SetVisible(false);
    if (auto* b = _stgBtnHideEventBanner.Get()) b->SetVisible(false);
    if (auto* battle = BattleManager::Instance()) battle->MoveToHideEventBannerPos();
    engine::Ref<UIBattlePopup> self(this);
    engine::AnchorPosTo(bot, XY(_hideEventBannerPos), _timeMovePos).OnComplete([self] {
        auto* p = self.Get();
        if (auto* b = p ? p->_stgBtnShowEventBanner.Get() : nullptr) b->Show();
    });
}

namespace {

// Slides the top bar out, shows `toggle` and slides the bar back in; nothing while `toggle` is shown or
// on its way. A swap asked for while another runs replaces it, so the last one asked for is what shows.
void SwapTopBar(UIBattlePopup& popup, engine::Ref<Orvik::UIZunToggle> UIBattlePopup::*toggle) {
    // The toggle is passed as a member pointer so that the completion handler can look it up again
    // on the popup, which may be gone by then.
    auto* tgl = (popup.*toggle).Get();
    auto* top = popup._transTop.Get();
    if (!tgl || !top) return;
    // A pending swap outranks what is visible. With the day strip shown and the wave counter
    // pending, asking for the counter again does nothing, but asking for the day strip replaces
    // the swap although that strip is still visible.
    if (auto* pending = popup._topBarPending.Get()) {
        if (pending == tgl) return;
    } else if (tgl->Visible()) {
        return;
    }
    engine::Tweens::Kill(top);
    popup._topBarPending = tgl;
    engine::Ref<UIBattlePopup> self(&popup);
    engine::AnchorPosTo(top, XY(popup._hideTopPos), popup._timeMovePos).OnComplete([self, toggle] {
        auto* p = self.Get();
        if (!p) return;
        // Cleared once the bar is out. During the slide back in, Visible() answers repeated
        // requests, and a request for the other look starts a new swap.
        p->_topBarPending = nullptr;
        if (auto* t = (p->*toggle).Get()) t->Show();
        if (auto* bar = p->_transTop.Get()) engine::AnchorPosTo(bar, XY(p->_showTopPos), p->_timeMovePos);
    });
}

}  // namespace

void UIBattlePopup::ShowNormalDay() {
    SwapTopBar(*this, &UIBattlePopup::_tglProgressDay);
}

void UIBattlePopup::ShowBattleWave() {
    SwapTopBar(*this, &UIBattlePopup::_tglBattle);
}

void UIBattlePopup::TweenGoldBar(bool isShow) {
    auto* bar = _goldBar.Get();
    auto* rt = bar ? engine::RectTransform::Of(bar->transform()) : nullptr;
    if (!rt) return;
    // The bar jumps to the opposite side first, so the slide covers the full distance wherever it
    // stood: showing runs from 145 to -145, hiding from -145 to 145. Its y is kept.
    rt->SetAnchoredPosition({isShow ? kGoldBarX : -kGoldBarX, rt->anchoredPosition().y});
    engine::Tweens::Kill(rt);
    engine::AnchorPosXTo(rt, isShow ? -kGoldBarX : kGoldBarX, kGoldBarSlide).SetEase(engine::Ease::Linear);
}

engine::Transform* UIBattlePopup::TransGoldBar() const {
    auto* bar = _goldBar.Get();
    return bar ? bar->transform() : nullptr;
}

}  // namespace Vantor
