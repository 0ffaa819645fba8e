// UIRandomSkillSurvivorPopup: the random skill or survivor roll, its grant and its result panel.
#include "game/UI/DaySystemUI/UIRandomSkillSurvivorPopup.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigManager.h"
#include "game/Config/ConfigSurvivor.h"
#include "game/DataAssets/IconSkillBuffDatabase.h"
#include "game/DataAssets/IconSurvivorDatabase.h"
#include "game/UI/DaySystemUI/UISkillIcon.h"
#include "game/UI/DaySystemUI/UISurvivorIcon.h"

namespace Vantor {

namespace {

// Rolls through a pool of rewards like a slot machine, then grants and shows the drawn entry.
// TakeShow consumes the showing's parameter, rebuilds _lstIcon and starts Spin, which draws the
// index before the animation, so the roll only plays towards a settled result. One index reads
// both _lstIcon and the pool in _param, so the two must keep the same order and length.
// _isSpinning protects them from a new showing, and the popup from a close click, until the entry
// is granted.
constexpr int kMinSteps = 2;  // the stopping step reuses the speed of the one before it
constexpr double kHoldSeconds = 0.1;
constexpr float kPunch = 1.05f;
constexpr float kPunchSeconds = 0.1f;
constexpr int kPunchVibrato = 10;
constexpr float kPunchElasticity = 1;
constexpr float kGrowSeconds = 0.1f;
constexpr float kTextSeconds = 0.1f;

// Gives a borrowed pointer, null when there is no valid battle manager; the caller must test it
// before granting.
StatsManager* BattleSheet() {
    BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
    return battle ? battle->GetStatsManager().get() : nullptr;
}

void ZeroScale(engine::Text* text) {
    if (!text) return;
    // Killed first, as a tween still running would overwrite the zero scale on its next update.
    engine::KillTweens(text->transform());
    text->transform()->SetLocalScale({0, 0, 0});
}

}  // namespace

// ---- showing ----

void UIRandomSkillSurvivorPopup::OnShowing() {
    UIPopup::OnShowing();
    TakeShow();
}

void UIRandomSkillSurvivorPopup::OnShown() {
    UIPopup::OnShown();
    // TakeShow has already cleared the parameter of the showing that began in OnShowing, so a
    // value found here came from a later show.
    if (Parameter->has_value()) TakeShow();
    // An empty pool starts no roll, so nothing else would end this showing. The Hiding test avoids
    // asking a popup that is already leaving to close again.
    if (_lstIcon->empty() && !_isSpinning && VisibilityState != Orvik::VisibilityState::Hiding) {
        engine::Debug::LogWarning(
            "RandomSkillSurvivor shown with an empty pool; closing it without a reward");
        OnCloseClick();
    }
}

void UIRandomSkillSurvivorPopup::TakeShow() {
    if (_isSpinning) {
        // Cleared although it is ignored; left in place, it would look like a fresh show to a
        // later OnShown and be rolled after all.
        Parameter->reset();
        engine::Debug::LogWarning("RandomSkillSurvivor shown again while it rolls; the new pool is ignored");
        return;
    }
    const auto* p = ParameterAs<Param>();
    _param = p ? *p : Param{};
    // Comes after the copy into _param, because p may point into the parameter being cleared.
    Parameter->reset();
    SetupListIconReward(_param.Type);
    SpinClick();
}

void UIRandomSkillSurvivorPopup::SetupListIconReward(RewardType type) {
    _lstIcon->clear();
    switch (type) {
        case RewardType::RandomSurvivor:
            // An id without a picture still takes a place. If the second of three were skipped,
            // the third picture would move to index 1 and the roll would stop on it while granting
            // the second entry.
            for (SurvivorId id : _param.PoolSurvivorId)
                _lstIcon->push_back(_iconSurvivorDatabase ? _iconSurvivorDatabase->GetIcon(id) : nullptr);
            break;
        case RewardType::RandomSkill:
            for (EventBuffId id : _param.PoolEventBuffId)
                _lstIcon->push_back(_iconSkillBuffDatabase ? _iconSkillBuffDatabase->GetIcon(id) : nullptr);
            break;
        default:
            // The list stays empty after this, so SpinClick starts nothing and OnShown closes the
            // popup.
            engine::Debug::LogError("RandomSkillSurvivor has no pool of reward type " +
                                    std::to_string(static_cast<int>(type)));
            break;
    }
}

void UIRandomSkillSurvivorPopup::OnCloseClick() {
    if (_isSpinning) return;
    UIPopup::OnCloseClick();
}

// ---- the roll ----

void UIRandomSkillSurvivorPopup::SpinClick() {
    if (_isSpinning) return;
    // The draw in Spin needs at least one entry, so an empty pool has to stop here.
    if (_lstIcon->empty()) {
        engine::Debug::LogWarning("RandomSkillSurvivor has nothing to roll");
        return;
    }
    Spin().Forget();
}

engine::Task<void> UIRandomSkillSurvivorPopup::Spin() {
    engine::Ref<UIRandomSkillSurvivorPopup> self(this);
    _isSpinning = true;
    if (engine::RectTransform* bg = _transformBG.Get()) {
        engine::KillTweens(bg);
        // Only the height collapses; the width is kept until the result grows the panel to its
        // full size.
        bg->SetSizeDelta({bg->sizeDelta().x, 0});
    }
    ZeroScale(_tmpRewardName.Get());
    ZeroScale(_tmpRewardDesc.Get());
    // The last result stays out of sight until the new one is drawn.
    if (UISkillIcon* icon = _skillIcon.Get()) icon->gameObject()->SetActive(false);
    if (UISurvivorIcon* icon = _survivorIcon.Get()) icon->gameObject()->SetActive(false);
    const int index = engine::Random::Range(0, static_cast<int>(_lstIcon->size()));
    co_await AnimateIcons(index);
    UIRandomSkillSurvivorPopup* popup = self.Get();
    if (!popup) co_return;
    popup->AnimateShowReward(index);
    // Lowered once the reward is granted, not when the result tweens end, so the popup can be
    // closed while they still play. It is also reached when AnimateShowReward returns early.
    popup->_isSpinning = false;
}

engine::Task<void> UIRandomSkillSurvivorPopup::AnimateIcons(int index) {
    engine::Ref<UIRandomSkillSurvivorPopup> self(this);
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_bigfortune_roll");
    if (engine::GameObject* holder = _parentTargetImage.Get()) holder->SetActive(true);
    int steps = _numIndexSpin;
    if (steps < kMinSteps) {
        engine::Debug::LogWarning("RandomSkillSurvivor rolls " + std::to_string(kMinSteps) + " steps, not " +
                                  std::to_string(steps));
        steps = kMinSteps;
    }
    // The copy keeps the sprites alive and the count fixed for the whole roll, even if _lstIcon is
    // rebuilt between frames.
    const std::vector<std::shared_ptr<engine::Sprite>> pictures = *_lstIcon;
    const std::size_t count = pictures.size();
    for (int step = 0; step < steps; ++step) {
        // Fetched anew for each step, since the previous step waited for frames in which the popup
        // may have been destroyed.
        UIRandomSkillSurvivorPopup* popup = self.Get();
        if (!popup || count == 0) co_return;
        const bool last = step == steps - 1;
        if (!last) {
            const float t = std::clamp(static_cast<float>(step) / static_cast<float>(steps), 0.f, 1.f);
            // With 25 steps from 30 to 1, step 0 runs at 30, step 12 at about 16.1 and step 23 at
            // about 3.3. The stopping step 24 keeps that 3.3, so it takes about 0.3 seconds.
            popup->_currentSpeed = popup->_startSpeed + (popup->_endSpeed - popup->_startSpeed) * t;
        }
        // A speed that cannot move the icon (a bad template value) ends the step at once.
        const float speed = *popup->_currentSpeed;
        // At a speed of 0, progress would stay below 1 and the loop below would never finish.
        const bool moves = std::isfinite(speed) && speed > 0;
        const engine::Vector3 from = popup->_posStart;
        const engine::Vector3 to = last ? engine::Vector3{0, 0, 0} : popup->_posEnd;
        engine::Ref<engine::Image> icon = popup->_targetIcon;
        if (engine::Image* image = icon.Get()) {
            // Earlier steps cycle through the pool, so with 3 pictures the steps show 0, 1, 2, 0
            // and so on; the stopping step jumps to the drawn index wherever the cycle stands.
            const std::size_t shown =
                last ? static_cast<std::size_t>(index) : static_cast<std::size_t>(step) % count;
            image->SetSprite(shown < count ? pictures[shown] : nullptr);
            image->transform()->SetLocalPosition(from);
        }
        float progress = 0;
        while (progress < 1) {
            // Capped at 1, so the icon lands exactly on its target however long the frame was.
            progress = moves ? std::min(1.f, progress + speed * engine::Time::deltaTime()) : 1.f;
            if (engine::Image* image = icon.Get())
                image->transform()->SetLocalPosition(from + (to - from) * progress);
            co_await engine::NextFrame();
            if (!self) co_return;
        }
    }
    co_await engine::Delay(kHoldSeconds);
    if (UIRandomSkillSurvivorPopup* popup = self.Get())
        if (engine::GameObject* holder = popup->_parentTargetImage.Get()) holder->SetActive(false);
}

// ---- the result ----

void UIRandomSkillSurvivorPopup::AnimateShowReward(int index) {
    const bool survivor = _param.Type == RewardType::RandomSurvivor;
    const std::size_t at = static_cast<std::size_t>(index);
    const std::size_t size = survivor ? _param.PoolSurvivorId.size() : _param.PoolEventBuffId.size();
    // Checked against the pool rather than _lstIcon, because the pool is what the grant below
    // reads.
    if (index < 0 || at >= size) {
        engine::Debug::LogError("RandomSkillSurvivor drew entry " + std::to_string(index) + " of a pool of " +
                                std::to_string(size));
        return;
    }
    engine::Text* name = _tmpRewardName.Get();
    engine::Text* desc = _tmpRewardDesc.Get();
    StatsManager* sheet = BattleSheet();
    engine::Transform* shown = nullptr;
    // Spin hid both icons; exactly one kind is turned on again here.
    if (UISkillIcon* icon = _skillIcon.Get()) icon->gameObject()->SetActive(!survivor);
    if (UISurvivorIcon* icon = _survivorIcon.Get()) icon->gameObject()->SetActive(survivor);
    if (survivor) {
        const SurvivorId id = _param.PoolSurvivorId[at];
        if (UISurvivorIcon* icon = _survivorIcon.Get()) {
            icon->Setup(id);
            shown = icon->transform();
        }
        const ConfigSurvivor* table = ConfigManager::Survivor();
        const ConfigSurvivorRecord* record = table ? table->GetById(id) : nullptr;
        if (!record) engine::Debug::LogError("No ConfigSurvivor row for " + engine::EnumName(id));
        if (name) name->SetText(engine::EnumName(id));
        if (desc) desc->SetText(record ? record->Description : std::string());
        if (record)
            ApplySkillRarityBackground(_bgRarity.Get(), SurvivorRarityBackground(record->Rarity, _bgCommon,
                                                                                 _bgLegendary, _bgMythical));
        // A survivor past the limit is shown all the same; the sheet refuses the recruit.
        if (sheet)
            sheet->RecruitASurvivor(id);
        else
            engine::Debug::LogError("No battle stat sheet to recruit " + engine::EnumName(id));
    } else {
        const EventBuffId id = _param.PoolEventBuffId[at];
        const ConfigEventSkillBuff* table = ConfigManager::EventSkillBuff();
        const ConfigEventSkillBuffRecord* record = table ? table->GetById(id) : nullptr;
        if (UISkillIcon* icon = _skillIcon.Get()) {
            if (record)
                icon->Setup(*record);
            else
                icon->Setup(id);
            shown = icon->transform();
        }
        // A missing row costs the description and the rarity background but not the reward, since
        // the grant needs only the id.
        if (!record) engine::Debug::LogError("No ConfigEventSkillBuff row for " + engine::EnumName(id));
        if (name) name->SetText(record ? record->Name : engine::EnumName(id));
        if (desc) desc->SetText(record ? record->Description : std::string());
        if (record)
            ApplySkillRarityBackground(
                _bgRarity.Get(), SkillRarityBackground(record->Rarity, _bgCommon, _bgLegendary, _bgMythical));
        // Granted before the tweens below are started, so closing the popup while they play does
        // not lose the reward.
        if (sheet)
            sheet->AddEventSkillBuff(id);
        else
            engine::Debug::LogError("No battle stat sheet to grant " + engine::EnumName(id));
    }

    engine::Ref<UIRandomSkillSurvivorPopup> self(this);
    // The callbacks capture a Ref instead of this, as a tween may complete after the popup is
    // gone. Growth and texts are chained through OnComplete so that each begins when the one
    // before it has ended.
    auto grow = [self] {
        UIRandomSkillSurvivorPopup* popup = self.Get();
        if (!popup) return;
        engine::RectTransform* bg = popup->_transformBG.Get();
        if (!bg) {
            popup->ShowTexts();
            return;
        }
        engine::KillTweens(bg);
        engine::SizeDeltaTo(bg, kResultSize, kGrowSeconds).OnComplete([self] {
            if (UIRandomSkillSurvivorPopup* p = self.Get()) p->ShowTexts();
        });
    };
    // Without an icon there is no punch to wait for, so the panel grows at once and the texts
    // still follow.
    if (!shown) {
        grow();
        return;
    }
    engine::KillTweens(shown);
    // A killed punch can leave the scale part way; starting again from 1 keeps that offset from
    // becoming the new resting size.
    shown->SetLocalScale({1, 1, 1});
    engine::PunchScale(shown, {kPunch, kPunch, kPunch}, kPunchSeconds, kPunchVibrato, kPunchElasticity)
        .OnComplete(grow);
}

void UIRandomSkillSurvivorPopup::ShowTexts() {
    for (engine::Text* text : {_tmpRewardName.Get(), _tmpRewardDesc.Get()}) {
        if (!text) continue;
        engine::KillTweens(text->transform());
        // Grows from the zero scale that Spin gave both texts before the roll.
        engine::ScaleTo(text->transform(), 1.f, kTextSeconds);
    }
}

}  // namespace Vantor
