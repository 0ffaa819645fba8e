// UIDialogControllerPanel: the feed, the answer protocol, the button rows, sparks, warning, gold flight,
// next-day button and idle hand.
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Format.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/Text.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Battle/VisualEffect/ButtonSparkRenderer.h"
#include "game/Battle/VisualEffect/TextWarningRenderer.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/DaySystemUI/UIDialogItem.h"
#include "game/UI/DaySystemUI/UIEventStat.h"
#include "game/UI/UIVantorButton.h"

namespace Vantor {

namespace {

// Scaled seconds of the line's opening and closing steps.
constexpr double kBigFortuneSparkLead = 1.5;
constexpr double kLuckWait = 0.5;
constexpr double kBigFortuneWait = 1.8;
// Longer than kSlideDownSeconds, so a row has time to slide away and hide before the next line
// brings one up.
constexpr double kHideWait = 0.2;
constexpr double kGoldBarLead = 0.3;
constexpr double kGoldFlightWait = 1.0;
constexpr double kWarningSeconds = 5.0;
constexpr int32_t kGoldIcons = 5;
// Local units of the button containers: shown at 0, tucked away below.
constexpr float kRowShownY = 0;
// SlideUpBegin starts a container here and HideAllToggle sends it back here.
constexpr float kRowHiddenY = -260;
constexpr float kSlideUpSeconds = 0.3f;
constexpr float kSlideDownSeconds = 0.1f;
constexpr float kIdleHandSeconds = 5;
constexpr float kOutlineFillSeconds = 0.3f;
constexpr double kOutlineHoldSeconds = 0.1;
constexpr float kGoldFlightSeconds = 0.4f;
constexpr float kGoldMaxLag = 0.3f;
constexpr int kScrollFromLines = 3;

void PlaySound(const char* name) {
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX(name);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}

}  // namespace

// ---- the day loop's side ----

void UIDialogControllerPanel::Init() {
    _dialogItems->clear();
    SetupListView();
    // Any line with a day above 0 then counts as the first of a new day and gets its caption.
    _currentShowDay = 0;
    _haveNewDialogAnimToShow = false;
    _result = SelectionState::Waiting;  // a stop belongs to the run before
    StopIdleHand();
    // OnEnable looks at this flag, so a panel enabled before its first Init does not start
    // counting.
    _runStarted = true;
    // The old counter has to end first: two of them would both add to _timeShowTutHand, and the
    // hand would come after about half of kIdleHandSeconds.
    StopCoroutine(*_tutHandRoutine);
    _tutHandRoutine = StartCoroutine(CountShowTutHand());
}

// Takes one dialog line from feed to answer: caption and sparks, the feed row, the luck waits, the
// buttons, then the gold flight. The answer travels through _result, which the click handlers and
// ForceStop write and ListenSelectOption polls. A ForceStop outlasts the line and holds until
// Init, so later pushes return it as well.
engine::Task<SelectionState> UIDialogControllerPanel::PushADialog(std::shared_ptr<DialogModel> dialog) {
    if (!dialog) {
        engine::Debug::LogError("[UIDialogControllerPanel]: no dialog to push");
        // Without a line nothing is shown or awaited, but a stop already made is still reported.
        co_return _result == SelectionState::ForceStop ? SelectionState::ForceStop : SelectionState::Waiting;
    }
    // The panel can be destroyed during a wait. Each wait here is therefore followed by a test of
    // self before a member is touched, and a destroyed panel answers ForceStop.
    engine::Ref<UIDialogControllerPanel> self(this);
    // After a stop the line still enters the feed, but without sparks or lead, and the function
    // returns right after that.
    const bool stopped = _result == SelectionState::ForceStop;

    // 1. A new day: its caption, its sparks, and the big-fortune lead.
    if (dialog->Day > _currentShowDay) {
        dialog->ShowDay = true;
        _currentShowDay = dialog->Day;
        if (!stopped) {
            // The sparks run beside this function. For a big fortune the first burst lasts 0.8
            // seconds, so after the 1.5 second lead the line appears 0.7 seconds into the second
            // burst.
            PlayAnimButtonSpark(dialog->LuckType).Forget();
            if (dialog->LuckType == LuckType::BigFortune) {
                co_await engine::Delay(kBigFortuneSparkLead);
                if (!self) co_return SelectionState::ForceStop;
            }
        }
    } else {
        dialog->ShowDay = false;
    }

    // 2. Into the feed; from the third line on the feed follows its newest line.
    _dialogItems->push_back(dialog);
    // Set before SetupListView, because the rebind it causes looks for this flag when it reaches
    // the last row.
    _haveNewDialogAnimToShow = true;
    SetupListView();
    const int count = static_cast<int>(_dialogItems->size());
    if (count >= kScrollFromLines)
        if (auto* list = _loopListView.Get()) list->ScrollToIndex(count - 1, 0);
    if (_result == SelectionState::ForceStop) co_return SelectionState::ForceStop;

    // 3. The luck's waits.
    if (dialog->LuckType != LuckType::Normal) {
        // A big fortune waits 0.5 + 1.8 = 2.3 seconds here, other special luck only 0.5.
        co_await engine::Delay(kLuckWait);
        if (!self) co_return SelectionState::ForceStop;
        if (dialog->LuckType == LuckType::BigFortune) {
            co_await engine::Delay(kBigFortuneWait);
            if (!self) co_return SelectionState::ForceStop;
        }
    }

    // 4. A stop that came during the waits is kept.
    if (_result == SelectionState::ForceStop) co_return SelectionState::ForceStop;
    // Clears the previous line's answer and any click made during the waits; otherwise
    // ListenSelectOption would return at once with it.
    _result = SelectionState::Waiting;

    // 5. The buttons and the answer.
    switch (dialog->DialogType) {
        case DialogType::Battle: {
            ShowToggleBattle();
            // The battle row stays up after the answer, so its button is disabled below to refuse
            // further presses; ShowToggleBattle enables it again for the next battle line.
            co_await ListenSelectOption(false);
            if (!self) co_return SelectionState::ForceStop;
            if (auto* b = _btnBattle.Get()) b->SetInteractable(false);
            if (auto* popup = _popup.Get()) {
                popup->HideEventBanner();
                popup->ShowBattleWave();
            }
            break;
        }
        case DialogType::Confirm:
            ShowConfirmButton(dialog->AcceptText);
            // The returned state is not used here, because the function ends by reading _result
            // itself and so also notices a stop that came later.
            co_await ListenSelectOption(true);
            break;
        case DialogType::AcceptDecline:
            ShowTglAcceptDecline(dialog->AcceptText, dialog->DeclineText);
            co_await ListenSelectOption(true);
            break;
        case DialogType::RiskyAccept:
            ShowTglRiskyEncounter(dialog->AcceptText, dialog->DeclineText, dialog->RiskyRate);
            // Passing false leaves the risky row up after the answer, unlike the accept/decline
            // and stat rows.
            co_await ListenSelectOption(false);
            break;
        case DialogType::StatOptions: {
            const auto& options = dialog->StatOptionsShow;
            // A null list counts as no options. Fewer than two are logged, and the line still runs
            // with the missing ones passed as null.
            const size_t n = options ? options->size() : 0;
            if (n < 2)
                engine::Debug::LogError("[UIDialogControllerPanel]: the StatOptions line " +
                                        dialog->DialogId + " has " + std::to_string(n) + " options, needs 2");
            const EventStatRewardModel* o1 = n > 0 ? &(*options)[0] : nullptr;
            const EventStatRewardModel* o2 = n > 1 ? &(*options)[1] : nullptr;
            // DeclineText names the first option and AcceptText the second, the reverse of the
            // argument order in the accept/decline and risky rows.
            ShowStatOptions(o1, o2, dialog->DeclineText, dialog->AcceptText);
            co_await ListenSelectOption(true);
            break;
        }
        // Other types show no buttons and wait for nothing, so such a line returns Waiting unless
        // a stop arrives.
        default:
            break;
    }
    // ListenSelectOption also returns when the panel is destroyed, so self is tested again before
    // the rewards step.
    if (!self) co_return SelectionState::ForceStop;

    // 6. The gold flight of the line's first Gold change (only shown: the action granted it).
    const auto& rewards = dialog->StatRewardsShow;
    const bool hasGold = rewards && std::any_of(rewards->begin(), rewards->end(), [](const auto& r) {
                             return r.StatType == EventStatsReward::Gold;
                         });
    if (hasGold) {
        if (auto* popup = _popup.Get()) popup->TweenGoldBar(true);
        co_await engine::Delay(kGoldBarLead);
        if (!self) co_return SelectionState::ForceStop;
        engine::Transform* from = _goldStartPos.Get();
        engine::Transform* to = _popup ? _popup->TransGoldBar() : nullptr;
        // With either end missing no icons fly, but the wait and the gold bar's return stay the
        // same.
        if (from && to) ShowGoldIcons(from->position(), to->position(), kGoldIcons);
        co_await engine::Delay(kGoldFlightWait);
        if (!self) co_return SelectionState::ForceStop;
        if (auto* popup = _popup.Get()) popup->TweenGoldBar(false);
    }

    // 7.
    co_return *_result;
}

// Waits, one check per frame, until a click or a stop changes _result. The caller has to set
// _result to Waiting beforehand, or an old answer is returned at once. The idle hand goes away
// with the answer, whichever row was up.
engine::Task<SelectionState> UIDialogControllerPanel::ListenSelectOption(bool hideAfterSelect) {
    engine::Ref<UIDialogControllerPanel> self(this);
    if (_result == SelectionState::ForceStop) {
        StopIdleHand();
        co_return SelectionState::ForceStop;
    }
    while (self && self->_result == SelectionState::Waiting) co_await engine::NextFrame();
    if (!self) co_return SelectionState::ForceStop;
    StopIdleHand();
    if (hideAfterSelect) {
        HideAllToggle();
        co_await engine::Delay(kHideWait);
        if (!self) co_return SelectionState::ForceStop;
    }
    // Read again after the hide wait, so a stop made while the row slid away replaces the click.
    co_return *_result;
}

void UIDialogControllerPanel::ForceStop() {
    // This only sets the state. A waiting ListenSelectOption sees it on its next frame, while a
    // PushADialog inside a delay first lets that delay run out.
    _result = SelectionState::ForceStop;
}

engine::Task<void> UIDialogControllerPanel::ShowWarning(std::string warningAnim) {
    // A local Ref lets the end of the wait reach the effect without going through the panel, which
    // may be gone by then.
    engine::Ref<TextWarningRenderer> vfx = _warningVFX;
    if (!vfx) co_return;
    vfx->gameObject()->SetActive(true);
    vfx->Play(warningAnim);
    co_await engine::Delay(kWarningSeconds);
    if (auto* v = vfx.Get()) v->gameObject()->SetActive(false);
}

// ---- answers ----

void UIDialogControllerPanel::OnFirstOptionClick() {
    PlaySound("sfx_tap_general");
    // A stop outranks a click: once it is set, later presses play their sound and change nothing.
    if (_result != SelectionState::ForceStop) _result = SelectionState::FirstOption;
}

void UIDialogControllerPanel::OnSecondOptionClick() {
    PlaySound("sfx_tap_general");
    if (_result != SelectionState::ForceStop) _result = SelectionState::SecondOption;
}

void UIDialogControllerPanel::OnConfirmClick() {
    // A confirm line's single button reports SecondOption, so callers test for the same state as
    // for the second of two choices.
    OnSecondOptionClick();
}

void UIDialogControllerPanel::OnNextDayClick() {
    // The disabled look is up while the press animates and until the day ends with the next button.
    if (auto* disabled = _tglNextDayDisable.Get(); disabled && disabled->Visible()) return;
    PlaySound("sfx_tap_general");
    StopIdleHand();
    NextDayAfterAnim().Forget();
}

// Keeps the press animation ahead of the day change: 0.3 seconds of fill and 0.1 of hold pass
// before NextDay is started. If the panel is destroyed in between, the day is not advanced.
engine::Task<void> UIDialogControllerPanel::NextDayAfterAnim() {
    engine::Ref<UIDialogControllerPanel> self(this);
    co_await AnimNextDayButton();
    if (!self) co_return;
    if (auto* days = _daySystem.Get()) days->NextDay().Forget();
}

engine::Task<void> UIDialogControllerPanel::AnimNextDayButton() {
    engine::Ref<UIDialogControllerPanel> self(this);
    // Comes before the waits, since this look is what makes OnNextDayClick turn a second press
    // away.
    if (auto* disabled = _tglNextDayDisable.Get()) disabled->Show();
    engine::Ref<engine::Image> white = _outlineWhite;
    engine::Ref<engine::Image> yellow = _outlineYellow;
    if (auto* w = white.Get()) w->gameObject()->SetActive(true);
    float elapsed = 0;
    while (elapsed < kOutlineFillSeconds) {
        elapsed += engine::Time::deltaTime();
        // The outline fills with elapsed time: 0.15 seconds in, the amount is 0.15 / 0.3 = 0.5.
        if (auto* w = white.Get()) w->SetFillAmount(elapsed / kOutlineFillSeconds);
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    if (auto* y = yellow.Get()) y->gameObject()->SetActive(true);
    co_await engine::Delay(kOutlineHoldSeconds);
    if (!self) co_return;
    if (auto* w = white.Get()) w->gameObject()->SetActive(false);
    if (auto* y = yellow.Get()) y->gameObject()->SetActive(false);
}

// ---- rows ----

bool UIDialogControllerPanel::RowUp(Orvik::ZunToggle* row, Orvik::UIZunToggle* container) const {
    // Both have to be visible: HideAllToggle hides the containers without touching the row
    // toggles, so a row's own state does not tell whether it is on screen.
    return row && container && row->Visible() && container->Visible();
}

// First half of bringing a row up. The caller shows its row between this and SlideUpEnd, so the
// container is already below the screen position when its content changes.
void UIDialogControllerPanel::SlideUpBegin(Orvik::UIZunToggle* container) {
    if (!container) return;
    // A slide down still running would pull the container away again and hide it when it
    // completes.
    engine::KillTweens(container->transform());
    container->transform()->SetLocalPosition({0, kRowHiddenY, 0});
    container->Show();
}

void UIDialogControllerPanel::SlideUpEnd(Orvik::UIZunToggle* container) {
    if (!container) return;
    // OutBack overshoots kRowShownY slightly and then settles on it.
    engine::LocalMoveYTo(container->transform(), kRowShownY, kSlideUpSeconds).SetEase(engine::Ease::OutBack);
}

void UIDialogControllerPanel::RestartIdleCounter() {
    // StopIdleHand leaves the elapsed time as it was, so it is zeroed here for a full
    // kIdleHandSeconds.
    _timeShowTutHand = 0;
    _startCount = true;
}

void UIDialogControllerPanel::StopIdleHand() {
    // Hides a hand already shown as well as stopping the count towards one.
    if (auto* hand = _tutHand.Get()) hand->SetActive(false);
    _startCount = false;
}

void UIDialogControllerPanel::ShowNextDayButton() {
    auto* row = _tglNextDay.Get();
    auto* container = _tglSingleButton.Get();
    if (RowUp(row, container)) {
        // The button is already in place, so it only has to leave the disabled look from its last
        // press; there is no second slide and the idle count is not restarted.
        if (auto* enabled = _tglNextDayEnable.Get()) enabled->Show();
        return;
    }
    if (auto* popup = _popup.Get()) {
        popup->ShowNormalDay();
        popup->ShowEventBanner(false);
    }
    SlideUpBegin(container);
    if (row) row->Show();
    SlideUpEnd(container);
    RestartIdleCounter();
    // OnNextDayClick ignores presses while the disabled look is visible, so the button takes none
    // until the enabled look is back.
    if (auto* enabled = _tglNextDayEnable.Get()) enabled->Show();
}

void UIDialogControllerPanel::ShowConfirmButton(const std::string& txtButton) {
    auto* row = _tglConfirm.Get();
    auto* container = _tglSingleButton.Get();
    // An answered confirm line slides its container away, so the next one finds the row down and
    // gets its own text below.
    if (RowUp(row, container)) return;
    if (auto* popup = _popup.Get()) {
        popup->ShowNormalDay();
        popup->ShowEventBanner(false);
    }
    SlideUpBegin(container);
    SetText(_tmpButtonConfirm, txtButton);
    if (row) row->Show();
    SlideUpEnd(container);
    RestartIdleCounter();
    if (auto* b = _btnConfirm.Get()) b->SetInteractable(true);
}

void UIDialogControllerPanel::ShowToggleBattle() {
    auto* row = _tglBattle.Get();
    auto* container = _tglSingleButton.Get();
    if (RowUp(row, container)) {
        // Still up from an answered battle line: its button must take this line's answer.
        if (auto* b = _btnBattle.Get()) b->SetInteractable(true);
        return;
    }
    SlideUpBegin(container);
    if (row) row->Show();
    SlideUpEnd(container);
    // Only the single-button rows start the idle count; the rows with two choices never bring up
    // the hand.
    RestartIdleCounter();
    if (auto* b = _btnBattle.Get()) b->SetInteractable(true);
}

void UIDialogControllerPanel::ShowTglAcceptDecline(const std::string& txtAccept,
                                                   const std::string& textDecline) {
    auto* row = _tglAcceptDecline.Get();
    auto* container = _tglChoiceOption.Get();
    if (RowUp(row, container)) return;
    SetText(_tmpButtonChoiceAccept, txtAccept);
    SetText(_tmpButtonChoiceDecline, textDecline);
    SlideUpBegin(container);
    if (row) row->Show();
    SlideUpEnd(container);
}

void UIDialogControllerPanel::ShowTglRiskyEncounter(const std::string& txtAccept,
                                                    const std::string& txtDecline, float rate) {
    auto* row = _tglRiskyConfirm.Get();
    auto* container = _tglChoiceOption.Get();
    if (RowUp(row, container)) return;
    SetText(_tmpRiskyBtnName, txtAccept);
    // The rate is a fraction: 0.25 is shown as "25% Risky".
    SetText(_tmpRiskyBtnRate, engine::Format("{0}% Risky", rate * 100.f));
    SetText(_tmpRiskyBtnDecline, txtDecline);
    SlideUpBegin(container);
    if (row) row->Show();
    SlideUpEnd(container);
}

void UIDialogControllerPanel::ShowTglMultiOptions(const EventStatRewardModel& option1,
                                                  const EventStatRewardModel& option2,
                                                  const std::string& nameOpt1, const std::string& nameOpt2) {
    // This entry takes references, so both options exist; the shared version takes pointers
    // because PushADialog may have fewer than two.
    ShowStatOptions(&option1, &option2, nameOpt1, nameOpt2);
}

void UIDialogControllerPanel::ShowStatOptions(const EventStatRewardModel* option1,
                                              const EventStatRewardModel* option2,
                                              const std::string& nameOpt1, const std::string& nameOpt2) {
    auto* row = _tglStatOptions.Get();
    auto* container = _tglChoiceOption.Get();
    if (RowUp(row, container)) return;
    // A missing option leaves its change hidden; its button still answers.
    auto fill = [](const engine::Ref<UIEventStat>& widget, const EventStatRewardModel* option) {
        auto* w = widget.Get();
        if (!w) return;
        // Switched both ways, so a widget hidden for an earlier line comes back when this line has
        // its option.
        w->gameObject()->SetActive(option != nullptr);
        if (option) w->Setup(*option);
    };
    fill(_uiStatOption1, option1);
    fill(_uiStatOption2, option2);
    SetText(_tmpStatOption1, nameOpt1);
    SetText(_tmpStatOption2, nameOpt2);
    SlideUpBegin(container);
    if (row) row->Show();
    SlideUpEnd(container);
}

void UIDialogControllerPanel::HideAllToggle() {
    // Both containers are sent down, so callers need not know which one holds the current row.
    for (Orvik::UIZunToggle* container : {_tglChoiceOption.Get(), _tglSingleButton.Get()}) {
        if (!container) continue;
        engine::KillTweens(container->transform());
        // Starts the slide from the shown height even if the slide up was cut short.
        container->transform()->SetLocalPosition({0, 0, 0});
        // Hiding waits for the end of the slide so that the movement can be seen. The container
        // may be destroyed before then, hence the Ref in the callback.
        engine::Ref<Orvik::UIZunToggle> ref(container);
        engine::LocalMoveYTo(container->transform(), kRowHiddenY, kSlideDownSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([ref] {
                if (auto* c = ref.Get()) c->Hide();
            });
    }
}

// ---- sparks ----

engine::Task<void> UIDialogControllerPanel::PlayAnimButtonSpark(LuckType luck) {
    engine::Ref<UIDialogControllerPanel> self(this);
    switch (luck) {
        case LuckType::MinorFortune:
            co_await PlaySparkAnimation(_minorFortuneVFX, "sfx_fortune", 1400);
            break;
        case LuckType::BigFortune: {
            // A big fortune opens with the minor burst for 0.8 seconds and then plays its own for
            // 1.4, 2.2 seconds in all.
            co_await PlaySparkAnimation(_minorFortuneVFX, "sfx_fortune", 800);
            // The next effect is read from a member, which needs a living panel.
            if (!self) co_return;
            co_await PlaySparkAnimation(_bigFortuneVFX, "sfx_fortune", 1400);
            break;
        }
        case LuckType::BadLuck:
            co_await PlaySparkAnimation(_badLuckVFX, "sfx_badluck", 1400);
            break;
        default:
            co_await PlaySparkAnimation(_normalVFX, "sfx_fortune", 440);
            break;
    }
}

// Plays one burst and switches its object off after the delay. The effect comes in as a Ref by
// value, so the cleanup works without the panel. Without an effect the sound and the wait still
// happen, which keeps a following burst on time.
engine::Task<void> UIDialogControllerPanel::PlaySparkAnimation(engine::Ref<ButtonSparkRenderer> vfx,
                                                               std::string sfxName, int32_t delay) {
    if (auto* audio = Orvik::AudioManager::Instance()) audio->PlaySFX(sfxName);
    if (auto* v = vfx.Get()) {
        v->gameObject()->SetActive(true);
        v->Play();
    }
    // The delay is in milliseconds while engine::Delay is given seconds: 440 becomes 0.44.
    co_await engine::Delay(delay / 1000.0);
    if (auto* v = vfx.Get()) v->gameObject()->SetActive(false);
}

// ---- gold flight ----

void UIDialogControllerPanel::ShowGoldIcons(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                            int32_t iconCount) {
    engine::Transform* parent = _goldStartPos.Get();
    for (int32_t i = 0; i < iconCount; ++i) {
        engine::GameObject* icon = nullptr;
        // Landed icons are reused first. The first flight of five creates its icons, and a later
        // one can take the same five once they have landed.
        while (!icon && !_goldIconPool->empty()) {
            icon = _goldIconPool->front().Get();  // skips icons destroyed while pooled
            _goldIconPool->pop_front();
        }
        if (!icon) {
            const engine::GameObject* prefab = _goldIconPrefab.Get();
            // Without a prefab or parent no icon can be made, so the rest of the flight is
            // dropped; icons found in the pool before that still fly.
            if (!prefab || !parent) return;
            icon = engine::Object::Instantiate(prefab, parent);
            if (!icon) return;
            icon->transform()->SetLocalEulerAngles({0, 0, 0});
        }
        // Placed before it is activated, so a reused icon does not flash at the spot where it last
        // landed.
        icon->transform()->SetPosition(GetRandomStartPosition(startPosition));
        icon->SetActive(true);
        StartCoroutine(MoveGoldIcon(icon, targetPosition));
    }
}

engine::Vector3 UIDialogControllerPanel::GetRandomStartPosition(engine::Vector3 p) const {
    // Two separate draws scatter the icons over a square around the start: a spread of 50 puts x
    // and y each within 50 units, and z is kept.
    const float dx = engine::Random::Range(-_goldSpread, _goldSpread);
    const float dy = engine::Random::Range(-_goldSpread, _goldSpread);
    return {p.x + dx, p.y + dy, p.z};
}

// Flies one icon in a straight line at constant speed and then returns it to the pool. The icon is
// looked up again after each frame because it can be destroyed on the way.
engine::Routine UIDialogControllerPanel::MoveGoldIcon(engine::Ref<engine::GameObject> icon,
                                                      engine::Vector3 targetPosition) {
    engine::GameObject* go = icon.Get();
    if (!go) co_return;
    const engine::Vector3 start = go->transform()->position();
    // A negative start acts as a random delay: from -0.2 the icon rests for 0.2 seconds and then
    // flies for 0.4. This spreads out icons that are launched in the same frame.
    float elapsed = engine::Random::Range(-kGoldMaxLag, 0.f);
    while (elapsed < kGoldFlightSeconds) {
        if (elapsed > 0)
            if (auto* g = icon.Get())
                g->transform()->SetPosition(start + (targetPosition - start) *
                                                        std::clamp(elapsed / kGoldFlightSeconds, 0.f, 1.f));
        elapsed += engine::Time::deltaTime();
        co_yield nullptr;
    }
    PlaySound("sfx_gold_gain");
    if (auto* g = icon.Get()) {
        // The loop ends without drawing its last step, so the exact target is set here.
        g->transform()->SetPosition(targetPosition);
        g->SetActive(false);
        // Pooled only after it is inactive, so ShowGoldIcons cannot pick up an icon that is still
        // flying.
        _goldIconPool->push_back(icon);
    }
}

// ---- idle hand ----

engine::Routine UIDialogControllerPanel::CountShowTutHand() {
    // Runs once a frame for as long as the routine lives; RestartIdleCounter and StopIdleHand
    // steer it through _startCount and do not start or stop the routine.
    while (true) {
        if (_startCount) {
            _timeShowTutHand = _timeShowTutHand + engine::Time::deltaTime();
            if (_timeShowTutHand >= kIdleHandSeconds) {
                if (auto* hand = _tutHand.Get()) hand->SetActive(true);
                _timeShowTutHand = 0;
                // The hand appears once per count and stays until StopIdleHand; a new count needs
                // RestartIdleCounter.
                _startCount = false;
            }
        }
        co_yield nullptr;
    }
}

// ---- feed ----

void UIDialogControllerPanel::SetupListView() {
    auto* list = _loopListView.Get();
    if (!list) return;
    const int count = static_cast<int>(_dialogItems->size());
    // The callbacks are installed once, and later calls only pass the new count. They read the
    // current items at bind time, so they need no renewal when the feed grows or is cleared.
    if (!_isInit) {
        // The list keeps the callback and may outlive the panel, so the panel is held as a Ref and
        // tested on each bind.
        engine::Ref<UIDialogControllerPanel> self(this);
        const std::string templ = _prefabDialog ? _prefabDialog->name() : std::string();
        list->templateForIndex = [templ](int) { return templ; };
        list->onBindRow = [self](int index, engine::GameObject* row) {
            if (auto* panel = self.Get()) panel->OnGetItemByIndex(row, index);
        };
        _isInit = true;
    }
    list->SetItemCount(count);  // rebinds every row in view
}

// Fills a recycled row with the line at the given index. Rows are bound again whenever the count
// is set, so a bind alone does not mean the line is new. Null means that the index was out of
// range or the row has no UIDialogItem.
UIDialogItem* UIDialogControllerPanel::OnGetItemByIndex(engine::GameObject* row, int32_t index) {
    if (!row || index < 0 || index >= static_cast<int32_t>(_dialogItems->size())) return nullptr;
    auto* item = row->GetComponent<UIDialogItem>();
    if (!item) return nullptr;
    item->Setup((*_dialogItems)[static_cast<size_t>(index)]);
    // The entry animation belongs to the line just pushed, whichever row the list builds first.
    if (_haveNewDialogAnimToShow && index == static_cast<int32_t>(_dialogItems->size()) - 1) {
        item->AnimNewDialog();
        // Cleared at the first bind, so binding the same line again does not replay its entry.
        _haveNewDialogAnimToShow = false;
    }
    return item;
}

// ---- lifecycle ----

void UIDialogControllerPanel::OnEnable() {
    // Routines end with a deactivation; a panel shown again keeps counting for its run.
    if (_runStarted && !_tutHandRoutine->IsRunning()) _tutHandRoutine = StartCoroutine(CountShowTutHand());
}

// The gold icons are created under _goldStartPos and are not destroyed one by one, so removing
// that parent is what takes them away, pooled ones included.
void UIDialogControllerPanel::OnDestroy() {
    // The icons' parent goes with the panel; under the panel's own object it goes anyway.
    if (auto* t = _goldStartPos.Get(); t && !t->IsChildOf(transform()))
        engine::Object::Destroy(t->gameObject());
}

}  // namespace Vantor
