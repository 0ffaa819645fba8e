// TutorialDialogue: the tutorial's dialogue box: typed messages, talking figures and its buttons.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "kit/Dialogue/Data/DialogueMessage.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueAnim.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogueNPCManager.h"
#include "kit/Util/Utils/UI/TweenEffect/TweenDoText.h"

namespace engine {
class GameObject;
}

namespace Tarnel {

// Sits on the box's own object. The box saves and decides nothing: after the last message Next
// raises the completion listener and Skip the skip listener; closing is their business.
class TutorialDialogue : public engine::Behaviour {
  public:
    TutorialDialogue() = default;
    TutorialDialogue(const TutorialDialogue&) = default;

    engine::Ref<TweenDoText> _doTextMessage;
    engine::Ref<engine::GameObject> _objBtnQuickSpeak;
    engine::Ref<engine::GameObject> _objBtnNext;
    engine::Ref<engine::GameObject> _objBtnSkip;
    engine::Ref<Orvik::UI::Animation::UIAnimationComponent> _uiAnimArrowNext;  // loops beside next
    engine::Ref<TutorialDialogueNPCManager> _npcComp;
    engine::Ref<TutorialDialogueAnim> _animComp;

    // Opens the box and plays the first message; a pending Hide is cancelled. An empty list logs an
    // error and changes nothing.
    void Show(std::vector<DialogueMessage> lstMessages, std::function<void()> onComplete,
              std::function<void()> onSkip);
    // Animates the box out, hides its buttons and deactivates it 0.5 s of scaled time later (also
    // when instant). Returns at once.
    void Hide(bool instant);
    // Sets the buttons and figures up and types the message (started, not awaited).
    void PlayAMessage(const DialogueMessage& dialogueMessage);
    // The end of the typing: the next button and its arrow appear.
    void CompleteAMessage();

    void OnBtnQuickSpeakClick();
    void OnBtnNextClick();
    void OnBtnSkipClick();

    int Index() const { return _index; }
    const std::vector<DialogueMessage>& Messages() const { return _lstMessages; }

  private:
    engine::Routine PlayRoutine(DialogueMessage message);
    engine::Routine HideRoutine(bool instant);
    void HideParts(bool instant);

    std::function<void()> _onComplete;
    std::function<void()> _onSkip;
    std::vector<DialogueMessage> _lstMessages;
    int _index = 0;
    engine::NotCloned<engine::RoutineHandle> _playRoutine;
    engine::NotCloned<engine::RoutineHandle> _hideRoutine;
};

}  // namespace Tarnel
