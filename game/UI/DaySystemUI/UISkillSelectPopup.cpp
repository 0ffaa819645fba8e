// UISkillSelectPopup: the level-up skill choice and its cards.
#include "game/UI/DaySystemUI/UISkillSelectPopup.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/platform/Enum.h"
#include "engine/platform/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "game/Battle/BattleManager.h"
#include "game/Config/ConfigEventSkillBuff.h"
#include "game/Config/ConfigManager.h"
#include "game/UI/DaySystemUI/UISkillIcon.h"

namespace Vantor {

namespace {

// Runs the skill choice from pop-in to close. Each showing copies the offer, deals its ids to the
// cards by position and scales them in; an empty offer closes itself once the popup is fully
// shown. A click on a card asks the popup whether a choice is still open, grants the buff, and
// only then calls SelectSkill, which sets _choiceTaken and starts the closing animation. That flag
// is shared by the click, empty-offer and closing paths and is cleared at the next showing.
constexpr float kPopInScale = 0.6f;
constexpr float kPopInSeconds = 0.4f;
constexpr float kChosenScale = 1.1f;
// The popup closes when this growth ends, so the 0.2 s fade of the other cards is over well before
// it.
constexpr float kChosenSeconds = 0.6f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

// ---- card ----

void UISkillSelectItem::Setup(EventBuffId id) {
    // Stored before the row lookup, so a card without a row still grants the right buff when
    // clicked.
    _skillId = id;
    const ConfigEventSkillBuff* table = ConfigManager::EventSkillBuff();
    const ConfigEventSkillBuffRecord* record = table ? table->GetById(id) : nullptr;
    if (!record) {
        engine::Debug::LogError("No ConfigEventSkillBuff row for " + engine::EnumName(id));
        // This overload looks the row up by itself and also finds none, so it sets the icon but
        // leaves the background alone.
        if (auto* icon = _skillIcon.Get()) icon->Setup(id);
        if (auto* name = _tmpSkillName.Get()) name->SetText(engine::EnumName(id));
        if (auto* desc = _tmpSkillDesc.Get()) desc->SetText("");
        return;
    }
    if (auto* icon = _skillIcon.Get()) icon->Setup(*record);
    if (auto* desc = _tmpSkillDesc.Get()) desc->SetText(record->Description);
    if (auto* name = _tmpSkillName.Get()) name->SetText(record->Name);
    ApplySkillRarityBackground(_bgRarity.Get(),
                               SkillRarityBackground(record->Rarity, _bgCommon, _bgLegendary, _bgMythical));
}

void UISkillSelectItem::OnSelectClick() {
    UISkillSelectPopup* popup = _popup.Get();
    // This check has to come before the grant: SelectSkill turns away a second choice too, but by
    // then the buff would have been added twice.
    if (!popup || !popup->TakesChoice()) return;
    // The buff is granted before any animation, so what the grant shows happens under the popup.
    BattleManager* battle = BattleManager::IsInstanceValid() ? BattleManager::Instance() : nullptr;
    // Without a battle or stat sheet the failure is logged and the choice still goes on, so the
    // popup can close.
    if (battle && battle->GetStatsManager())
        battle->GetStatsManager()->AddEventSkillBuff(_skillId);
    else
        engine::Debug::LogError("No battle stat sheet to grant " + engine::EnumName(_skillId));
    popup->SelectSkill(_skillId);
}

// ---- popup ----

void UISkillSelectPopup::OnShowing() {
    UIPopup::OnShowing();
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX("sfx_choice_appear");
    const auto* p = ParameterAs<Param>();
    // A missing or mistyped argument becomes an empty offer, which OnShown then closes.
    _param = p ? *p : Param{};
    _choiceTaken = false;
    Setup();
}

void UISkillSelectPopup::OnShown() {
    UIPopup::OnShown();
    // TakesChoice keeps this from closing a popup that has already taken a choice or is no longer
    // on screen.
    if (_param.ListEventBuffId.empty() && TakesChoice()) {
        engine::Debug::LogWarning("SkillSelect shown without an offer; closing it");
        _choiceTaken = true;
        OnCloseClick();
    }
}

void UISkillSelectPopup::Setup() {
    const std::vector<EventBuffId>& ids = _param.ListEventBuffId;
    if (ids.size() > _lstUISkill.size())
        engine::Debug::LogError("SkillSelect offers " + std::to_string(ids.size()) + " buffs for " +
                                std::to_string(_lstUISkill.size()) + " cards; the rest are not shown");
    // Walks the cards rather than the ids, so spare cards get switched off. With 2 ids and 3
    // cards, cards 0 and 1 are filled and card 2 is deactivated.
    for (std::size_t i = 0; i < _lstUISkill.size(); ++i) {
        UISkillSelectItem* card = _lstUISkill[i].Get();
        if (!card) continue;
        const bool offered = i < ids.size();
        card->gameObject()->SetActive(offered);
        if (!offered) continue;
        card->Setup(ids[i]);
        engine::Transform* t = card->transform();
        // Stops any tween still running on the card, which would otherwise fight the new start
        // scale of 0.6.
        engine::KillTweens(t);
        t->SetLocalScale({kPopInScale, kPopInScale, kPopInScale});
        engine::ScaleTo(t, 1.f, kPopInSeconds).SetEase(engine::Ease::OutBack);
        if (auto* group = card->GetComponent<engine::CanvasGroup>()) {
            engine::KillTweens(group);
            // An earlier showing may have faded this card to 0, so full alpha is restored here.
            group->SetAlpha(1);
        }
    }
}

bool UISkillSelectPopup::TakesChoice() const {
    const Orvik::VisibilityState state = VisibilityState;
    return !_choiceTaken &&
           (state == Orvik::VisibilityState::Showing || state == Orvik::VisibilityState::Shown);
}

void UISkillSelectPopup::SelectSkill(EventBuffId id) {
    if (_choiceTaken) return;
    _choiceTaken = true;
    const std::vector<EventBuffId>& ids = _param.ListEventBuffId;
    const auto found = std::find(ids.begin(), ids.end(), id);
    const std::size_t index = static_cast<std::size_t>(found - ids.begin());
    // The index can pass the last card when the offer is longer than the card list. With no card
    // to animate, nothing would trigger the close later, so it is done at once.
    if (found == ids.end() || index >= _lstUISkill.size() || !_lstUISkill[index]) {
        engine::Debug::LogError(engine::EnumName(id) + " is not on a SkillSelect card; closing");
        OnCloseClick();
        return;
    }
    // The growth ends 0.6 s later, so the callback holds a Ref and asks it for the popup again
    // instead of keeping a raw pointer.
    engine::Ref<UISkillSelectPopup> self(this);
    for (std::size_t p = 0; p < _lstUISkill.size(); ++p) {
        UISkillSelectItem* card = _lstUISkill[p].Get();
        if (!card) continue;
        if (p == index) {
            engine::Transform* t = card->transform();
            // A choice is accepted while the popup is still showing, so the pop-in may be running
            // on this same scale.
            engine::KillTweens(t);
            engine::ScaleTo(t, kChosenScale, kChosenSeconds)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self] {
                    if (auto* popup = self.Get()) popup->OnCloseClick();
                });
        } else if (auto* group = card->GetComponent<engine::CanvasGroup>()) {
            engine::KillTweens(group);
            engine::FadeTo(group, 0, kFadeSeconds).SetEase(engine::Ease::Linear);
        }
    }
}

}  // namespace Vantor
