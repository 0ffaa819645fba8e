// Tutorial dialogue box: figures and their looks, buttons per message, next and skip, emotions,
// empty lists and contents, and closing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimator.h"
#include "framework/UI/UIFixture.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace Tarnel;

namespace {

// Drives a tutorial dialogue box assembled from UI components and checks what is visible after
// showing, advancing, finishing, skipping and hiding messages. SetUp wires the box and leaves it
// inactive; a test then calls Show with its messages and acts through the button handlers.
// TypeToTheEnd waits for the next button, the sign that the typing is over, and comes before each
// press of it that should advance. The callbacks passed by Show add to shared counters, and the
// figures are found in a map by side and key, such as "LeftA".
DialogueNPCInfo Npc(const std::string& key, const std::string& emotion = "") {
    return DialogueNPCInfo{key, key + " the scout", emotion};
}

// Puts A on the left and B on the right. speakingSide chooses who speaks: false is the left side,
// true the right.
DialogueMessage Message(std::string content, bool speakingSide = false) {
    DialogueMessage m;
    m.NpcLeft = Npc("A");
    m.NpcRight = Npc("B");
    m.SpeakingSide = speakingSide;
    m.Content = std::move(content);
    return m;
}

}  // namespace

// A box with a typed label, the three buttons, a looping arrow and two sides that can each show
// the figures "A" and "B" (an animator with "idle" and "happy" on each figure's body).
class TutorialDialogueTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        box = Element("Dialogue", {800, 300});
        auto* label = Element("Message", {600, 120}, box);
        label->AddComponent<engine::Text>();
        auto* typer = label->AddComponent<TweenDoText>();
        typer->_txt = label->GetComponent<engine::Text>();
        auto* arrow = Element("Arrow", {30, 30}, box);
        arrow->AddComponent<engine::Canvas>();
        arrow->AddComponent<engine::GraphicRaycaster>();
        auto* arrowAnim = arrow->AddComponent<Orvik::UI::Animation::UIAnimationComponent>();
        // The loop needs an enabled action to start a tween; ArrowLooping looks for exactly this
        // rotation.
        arrowAnim->LoopBehavior.Animation.Rotate.Enabled = true;
        arrowAnim->LoopBehavior.Animation.Rotate.By = {0, 0, 15};
        auto* npcs = box->AddComponent<TutorialDialogueNPCManager>();
        npcs->_npcLeft = Side("Left");
        npcs->_npcRight = Side("Right");
        dialogue = box->AddComponent<TutorialDialogue>();
        dialogue->_doTextMessage = typer;
        dialogue->_objBtnQuickSpeak = Element("QuickSpeak", {80, 40}, box);
        dialogue->_objBtnNext = Element("Next", {80, 40}, box);
        dialogue->_objBtnSkip = Element("Skip", {80, 40}, box);
        dialogue->_uiAnimArrowNext = arrowAnim;
        dialogue->_npcComp = npcs;
        dialogue->_animComp = box->AddComponent<TutorialDialogueAnim>();
        // Starts closed, so that an active box later proves that Show opened it.
        box->SetActive(false);
    }

    // Builds one side with its container, name plate and two inactive figures. The figures are
    // placed under the side and not in the container, so a test can see the dialogue move the
    // chosen one there.
    TutorialDialogueNPCPosition* Side(const std::string& name) {
        auto* go = Element(name, {200, 260}, box);
        auto* side = go->AddComponent<TutorialDialogueNPCPosition>();
        side->_transContainer = Element(name + "Container", {200, 200}, go)->transform();
        auto* plate = Element(name + "Plate", {160, 40}, go);
        side->_objNpcName = plate;
        side->_txtNpcName = plate->AddComponent<engine::Text>();
        for (const char* key : {"A", "B"}) {
            auto* fig = Element(name + key, {100, 200}, go);
            auto* npc = fig->AddComponent<TutorialDialogueNPC>();
            npc->Key(key);
            npc->_lstImgs.push_back(fig->AddComponent<engine::Image>());
            auto* body = Element(name + key + "Body", {100, 200}, fig);
            // The second image of the figure, after the one on its root; ColorOf reads this one,
            // so it shows that the tint reaches past the first image.
            npc->_lstImgs.push_back(body->AddComponent<engine::Image>());
            auto* anim = body->AddComponent<engine::Animator>();
            // Both states loop, and a message's emotion selects one of them by name.
            anim->AddState({"idle", "", true, {}});
            anim->AddState({"happy", "", true, {}});
            npc->_animator = anim;
            fig->SetActive(false);
            side->_lstNpcs.push_back(npc);
            // Keyed by side and figure, so the two figures with key "A" stay distinct as "LeftA"
            // and "RightA".
            figures[name + key] = npc;
        }
        return side;
    }

    // Counts completions and skips instead of acting on them. The counters are not reset here, so
    // they add up over several calls in one test.
    void Show(std::vector<DialogueMessage> messages) {
        dialogue->Show(
            std::move(messages), [this] { ++completes; }, [this] { ++skips; });
    }
    // Looks at the object's own flag and ignores its parents, so a button can count as active
    // inside a closed box.
    bool Active(const engine::Ref<GameObject>& go) const { return go->activeSelf(); }
    bool Active(TutorialDialogueNPCPosition* side) const { return side->gameObject()->activeSelf(); }
    TutorialDialogueNPCPosition* Left() const { return dialogue->_npcComp->_npcLeft.Get(); }
    TutorialDialogueNPCPosition* Right() const { return dialogue->_npcComp->_npcRight.Get(); }
    const std::string& Typed() const { return dialogue->_doTextMessage->Txt()->text(); }
    // The next button appears when the typing ends. A timeout fails the test, but the assertion
    // just leaves this helper, so the calling test goes on.
    void TypeToTheEnd() {
        ASSERT_TRUE(RunUntil([&] { return Active(dialogue->_objBtnNext); }, 600));
    }
    // Asks the tween engine for the tween whose id is made from the arrow's rectangle, the loop
    // type and the rotate action, instead of watching the arrow turn.
    bool ArrowLooping() const {
        using namespace Orvik::UI::Animation;
        return engine::Tweens::IsTweening(UIAnimator::GetTweenId(
            dialogue->_uiAnimArrowNext->RectTransform(), AnimationType::Loop, AnimationAction::Rotate));
    }
    static Color ColorOf(TutorialDialogueNPC* npc) { return npc->_lstImgs[1]->color(); }
    static Vector3 ScaleOf(TutorialDialogueNPC* npc) { return npc->transform()->localScale(); }

    GameObject* box = nullptr;
    TutorialDialogue* dialogue = nullptr;
    std::map<std::string, TutorialDialogueNPC*> figures;
    int completes = 0;
    int skips = 0;
};

TEST_F(TutorialDialogueTest, TheSpeakerStandsLargeAndBrightWithItsNamePlate) {
    // The right side speaks, so B is expected at full size and white, while A shrinks to 0.7 in x
    // and y and turns half grey with its alpha unchanged.
    Show({Message("Stay close to the fire.", true)});
    EXPECT_TRUE(box->activeSelf());
    auto* a = figures["LeftA"];
    auto* b = figures["RightB"];
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    // The figure was built under the side, so this parent shows that it was moved into the
    // container, and the zero position that it was centred there.
    EXPECT_EQ(a->transform()->parent(), Left()->_transContainer.Get());
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(ScaleOf(b), (Vector3{1, 1, 1}));
    EXPECT_EQ(ColorOf(b), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(Active(Right()->_objNpcName));
    EXPECT_EQ(Right()->_txtNpcName->text(), "B the scout");
    EXPECT_EQ(ScaleOf(a), (Vector3{0.7f, 0.7f, 1}));
    EXPECT_EQ(ColorOf(a), (Color{0.5f, 0.5f, 0.5f, 1}));
    // The name plate belongs to the speaker alone; the listening side hides its own.
    EXPECT_FALSE(Active(Left()->_objNpcName));
    EXPECT_EQ(Left()->NpcKey(), "A");
    EXPECT_FALSE(figures["LeftB"]->gameObject()->activeSelf());  // keys match exactly
}

TEST_F(TutorialDialogueTest, SidesWithoutAFigureAreHiddenAndChangedSpeakersReplaced) {
    DialogueMessage first = Message("Who goes there?");
    DialogueMessage second = Message("Only me.");
    second.NpcLeft = Npc("B");  // the left speaker changes
    // An absent speaker, as opposed to one with an empty key, which the third message tries.
    second.NpcRight.reset();    // and the right side empties
    DialogueMessage third = Message("Unknown face.");
    third.NpcLeft = Npc("a");  // no figure has this key (case matters)
    third.NpcRight = Npc("");  // an empty key hides the side too
    Show({first, second, third});
    EXPECT_TRUE(figures["LeftA"]->gameObject()->activeSelf());
    EXPECT_TRUE(Active(Right()));

    TypeToTheEnd();
    dialogue->OnBtnNextClick();
    // A changed key must switch off the old figure as well as switch on the new one, or both would
    // stand in the container.
    EXPECT_FALSE(figures["LeftA"]->gameObject()->activeSelf());
    EXPECT_TRUE(figures["LeftB"]->gameObject()->activeSelf());
    EXPECT_FALSE(Active(Right()));
    EXPECT_FALSE(Active(Right()->_objNpcName));
    EXPECT_FALSE(figures["RightB"]->gameObject()->activeSelf());

    TypeToTheEnd();
    dialogue->OnBtnNextClick();
    // An unknown key is handled differently from an empty one: the side stays visible with no
    // figure, and its plate still names the speaker.
    EXPECT_TRUE(Active(Left()));
    EXPECT_EQ(Left()->NpcKey(), "a");
    EXPECT_FALSE(figures["LeftA"]->gameObject()->activeSelf());
    EXPECT_FALSE(figures["LeftB"]->gameObject()->activeSelf());
    EXPECT_EQ(Left()->_txtNpcName->text(), "a the scout");
    EXPECT_FALSE(Active(Right()));
}

TEST_F(TutorialDialogueTest, ButtonsFollowTheMessageAndTheTyping) {
    struct Case {
        bool quick, skip;
    };
    // The same box is shown twice with opposite settings, so the second pass also checks that
    // nothing is left over from the first.
    for (Case c : {Case{false, true}, Case{true, false}}) {
        DialogueMessage m = Message("Scavenge before dark.");
        m.CanQuickSpeak = c.quick;
        m.CanSkip = c.skip;
        Show({m});
        EXPECT_EQ(Active(dialogue->_objBtnQuickSpeak), c.quick);
        EXPECT_EQ(Active(dialogue->_objBtnSkip), c.skip);
        EXPECT_FALSE(Active(dialogue->_objBtnNext));
        EXPECT_FALSE(ArrowLooping());
        // Part of the way through the text the next button must still be hidden.
        Seconds(0.6f);
        EXPECT_FALSE(Active(dialogue->_objBtnNext));
        TypeToTheEnd();
        EXPECT_EQ(Typed(), "Scavenge before dark.");
        // The arrow starts along with the next button, once the text is complete.
        EXPECT_TRUE(ArrowLooping());
        EXPECT_EQ(Active(dialogue->_objBtnSkip), c.skip);
    }
}

TEST_F(TutorialDialogueTest, QuickSpeakFinishesTheMessageAtOnce) {
    Show({Message("The horde comes at night; build walls by day.")});
    Seconds(0.3f);
    // Makes sure the typing is still under way; otherwise quick speak would have nothing to finish
    // and the checks below would prove little.
    ASSERT_NE(Typed(), "The horde comes at night; build walls by day.");
    dialogue->OnBtnQuickSpeakClick();
    EXPECT_EQ(Typed(), "The horde comes at night; build walls by day.");
    EXPECT_TRUE(Active(dialogue->_objBtnNext));
    // Leaves time for a typing tween that was not stopped to overwrite the finished text.
    Seconds(3);
    EXPECT_EQ(Typed(), "The horde comes at night; build walls by day.");
}

TEST_F(TutorialDialogueTest, NextRaisesCompletionOnlyAfterTheLastMessage) {
    Show({Message("One."), Message("Two.", true), Message("Three.")});
    // Two presses lead from the first message to the third. Neither may raise completion, since a
    // message follows each time.
    for (int i = 0; i < 2; ++i) {
        TypeToTheEnd();
        dialogue->OnBtnNextClick();
        EXPECT_EQ(completes, 0);
        EXPECT_EQ(dialogue->Index(), i + 1);
        EXPECT_FALSE(Active(dialogue->_objBtnNext));  // typing the next one
    }
    TypeToTheEnd();
    EXPECT_EQ(Typed(), "Three.");
    dialogue->OnBtnNextClick();
    EXPECT_EQ(completes, 1);
    dialogue->OnBtnNextClick();  // once per press; the box stays open
    EXPECT_EQ(completes, 2);
    EXPECT_TRUE(box->activeSelf());
    // Skip raises its callback and does nothing to the box, which is still open a second later:
    // closing is left to the caller.
    dialogue->OnBtnSkipClick();
    EXPECT_EQ(skips, 1);
    Seconds(1);
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(TutorialDialogueTest, EmotionsPlayOnlyWithAnAnimatorAndAName) {
    // Kept apart because the figure's field is set to null further down and then restored; the
    // animator itself goes on existing.
    auto* animA = figures["LeftA"]->_animator.Get();
    DialogueMessage happy = Message("We made it!");
    happy.NpcLeft = Npc("A", "happy");
    Show({happy});
    EXPECT_EQ(animA->CurrentState(), "happy");

    DialogueMessage plain = Message("Rest now.");  // empty emotion: the state stays
    TypeToTheEnd();
    // The same figure is shown with no emotion name, which must not send it back to "idle".
    Show({plain});
    EXPECT_EQ(animA->CurrentState(), "happy");

    figures["LeftA"]->_animator = nullptr;  // no animator: the emotion is ignored, the look is set
    DialogueMessage idle = Message("Quiet.", true);
    idle.NpcLeft = Npc("A", "idle");
    Show({idle});
    EXPECT_EQ(animA->CurrentState(), "happy");
    // Left is the listening side here, so the smaller size shows that the look is applied even
    // without an animator.
    EXPECT_EQ(ScaleOf(figures["LeftA"]), (Vector3{0.7f, 0.7f, 1}));

    figures["LeftA"]->_animator = animA;  // a state the figure lacks: a warning, the state stays
    idle.NpcLeft = Npc("A", "furious");
    Show({idle});
    EXPECT_EQ(animA->CurrentState(), "happy");
    // Neither the missing animator nor the unknown state may be logged as an error.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(TutorialDialogueTest, EmptyListsAndEmptyContents) {
    // An empty list is refused with an error before the box opens, so there is no message to type
    // or complete.
    Show({});
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "TutorialDialogue.Show: no messages to show"));

    Show({Message("")});  // types an empty text and ends like any other message
    EXPECT_TRUE(box->activeSelf());
    // Empty content has no characters to type but must still reach the end of typing, or the next
    // button would never appear and the player would be stuck.
    TypeToTheEnd();
    EXPECT_EQ(Typed(), "");
    dialogue->OnBtnNextClick();
    EXPECT_EQ(completes, 1);
}

TEST_F(TutorialDialogueTest, HideClosesAfterHalfASecondUnlessShownAgain) {
    Show({Message("Goodbye.")});
    TypeToTheEnd();
    // The buttons go at once, while the box stays for the closing time. The two waits bracket that
    // time: open at 0.45 seconds, closed at 0.55.
    dialogue->Hide(true);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_FALSE(Active(dialogue->_objBtnNext));
    EXPECT_FALSE(Active(dialogue->_objBtnQuickSpeak));
    EXPECT_FALSE(Active(dialogue->_objBtnSkip));
    Seconds(0.45f);
    EXPECT_TRUE(box->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(box->activeSelf());

    Show({Message("Back again.")});
    dialogue->Hide(false);
    // Short enough that the close is still pending when the box is shown again.
    Seconds(0.2f);
    Show({Message("Still here.")});  // cancels the pending close
    // Well past the half second, so a close that was not cancelled would have hidden the box by
    // now.
    Seconds(1);
    EXPECT_TRUE(box->activeSelf());
    TypeToTheEnd();
    EXPECT_EQ(Typed(), "Still here.");
    EXPECT_EQ(dialogue->Index(), 0);
}
