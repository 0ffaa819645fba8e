// TutorialDialogue: opening, messages, buttons and closing of the dialogue box.
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Tarnel {
namespace {

// Runs the box on two coroutines, one preparing a message and one closing the box after a delay; a
// handle still running is stopped before its routine starts anew. Show stores the list and
// listeners and plays entry 0. PlayRoutine sets up buttons and figures, then hands the text to the
// typing component, whose callback brings up Next. Each Next click advances _index until the list
// runs out and _onComplete is called.
void SetActive(const engine::Ref<engine::GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace

void TutorialDialogue::Show(std::vector<DialogueMessage> lstMessages, std::function<void()> onComplete,
                            std::function<void()> onSkip) {
    if (lstMessages.empty()) {
        engine::Debug::LogError("TutorialDialogue.Show: no messages to show");
        return;
    }
    // A close still waiting out its 0.5 s would otherwise deactivate the box being reopened here.
    if (_hideRoutine->IsRunning()) StopCoroutine(*_hideRoutine);
    *_hideRoutine = {};
    _index = 0;
    _lstMessages = std::move(lstMessages);
    _onComplete = std::move(onComplete);
    _onSkip = std::move(onSkip);
    // Must come before PlayAMessage, which refuses to play while the object is inactive in the
    // hierarchy.
    gameObject()->SetActive(true);
    if (_uiAnimArrowNext) _uiAnimArrowNext->StopLoopAnimation();
    if (_animComp) _animComp->Show();
    PlayAMessage(_lstMessages[0]);
}

void TutorialDialogue::Hide(bool instant) {
    if (_playRoutine->IsRunning()) StopCoroutine(*_playRoutine);
    *_playRoutine = {};
    // With the object inactive there is no delayed close: the parts are hidden and the object is
    // deactivated directly, without starting a coroutine.
    if (!gameObject()->activeInHierarchy()) {
        HideParts(instant);
        gameObject()->SetActive(false);
        return;
    }
    if (_hideRoutine->IsRunning()) StopCoroutine(*_hideRoutine);
    *_hideRoutine = StartCoroutine(HideRoutine(instant));
}

engine::Routine TutorialDialogue::HideRoutine(bool instant) {
    HideParts(instant);
    co_yield engine::WaitForSeconds{0.5f};
    *_hideRoutine = {};
    gameObject()->SetActive(false);
}

void TutorialDialogue::HideParts(bool instant) {
    if (_animComp) _animComp->Hide(instant);
    if (_uiAnimArrowNext) _uiAnimArrowNext->StopLoopAnimation();
    SetActive(_objBtnNext, false);
    SetActive(_objBtnQuickSpeak, false);
    SetActive(_objBtnSkip, false);
}

void TutorialDialogue::PlayAMessage(const DialogueMessage& dialogueMessage) {
    if (_playRoutine->IsRunning()) StopCoroutine(*_playRoutine);
    *_playRoutine = {};
    if (!gameObject()->activeInHierarchy()) {
        engine::Debug::LogError("TutorialDialogue.PlayAMessage: the box is closed");
        return;
    }
    *_playRoutine = StartCoroutine(PlayRoutine(dialogueMessage));
}

// The message is taken by value so the coroutine owns its copy across the wait, even if
// _lstMessages is replaced meanwhile.
engine::Routine TutorialDialogue::PlayRoutine(DialogueMessage message) {
    SetActive(_objBtnNext, false);
    SetActive(_objBtnQuickSpeak, message.CanQuickSpeak);
    SetActive(_objBtnSkip, message.CanSkip);
    if (_npcComp) {
        engine::Task<void> setup = _npcComp->Setup(message.NpcLeft, message.NpcRight, message.SpeakingSide);
        co_await setup;
    }
    *_playRoutine = {};
    if (_doTextMessage)
        _doTextMessage->Play(message.Content, 0, 0, [self = engine::Ref<TutorialDialogue>(this)] {
            if (self) self->CompleteAMessage();
        });
}

void TutorialDialogue::CompleteAMessage() {
    SetActive(_objBtnNext, true);
    if (_uiAnimArrowNext) _uiAnimArrowNext->StartLoopAnimation();
}

void TutorialDialogue::OnBtnQuickSpeakClick() {
    if (_doTextMessage) _doTextMessage->Stop();
}

void TutorialDialogue::OnBtnNextClick() {
    ++_index;
    // With three messages the first two clicks give 1 and 2 and play those entries; the third
    // gives 3 and calls _onComplete.
    if (_index < static_cast<int>(_lstMessages.size()))
        PlayAMessage(_lstMessages[static_cast<size_t>(_index)]);
    else if (_onComplete)
        _onComplete();
}

void TutorialDialogue::OnBtnSkipClick() {
    if (_onSkip) _onSkip();
}

}  // namespace Tarnel
