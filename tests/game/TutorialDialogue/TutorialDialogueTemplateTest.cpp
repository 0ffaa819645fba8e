// The dialogue box template: its speakers' skeleton, the buttons wired to the box, and a box that
// shows again whole after it was closed.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonSprites.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/Scenes/TutorialDialogueTemplates.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"
#include "support/Headless.h"

namespace {

using engine::Assets;
using engine::GameObject;

// Builds a dialogue box under a hand-made canvas and checks it from two sides: the assets its
// speakers draw on, and its behaviour when its buttons are pressed. SetUp leaves the box in the
// shared field, and Press and Seconds then drive it by direct button calls and by simulated
// frames. The behaviour test is one long sequence in which each press depends on the state left by
// the one before.
class TutorialDialogueTemplateTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Assets cached by an earlier test are dropped before the box is built, so it loads its
        // own.
        Assets::ClearCache();
        auto* canvas = GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
        scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        canvas->AddComponent<engine::GraphicRaycaster>();
        box = Vantor::BuildTutorialDialogueBox(canvas);
    }
    static void Press(const engine::Ref<GameObject>& go) { go->GetComponent<engine::Button>()->Press(); }
    // Converts seconds to frames at 60 per second. Adding 0.5 rounds to the nearest frame, so 0.4
    // s gives 24 and a product just under a whole number loses none.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    Tarnel::TutorialDialogue* box = nullptr;
};

TEST_F(TutorialDialogueTemplateTest, SpeakersHaveEveryStateAndPart) {
    auto data = Assets::LoadSkeletonData("tutorial_speaker");
    ASSERT_TRUE(data);
    for (const char* key : Vantor::kDialogueSpeakers) {
        const auto* skin = data->FindSkin(key);
        ASSERT_TRUE(skin) << key;
        for (const auto& [slot, names] : skin->attachments)
            for (const auto& [name, sprite] : names)
                EXPECT_TRUE(engine::SkeletonSprites::Get(sprite)) << sprite;
    }
    for (const char* state : {"idle", "talk", "happy", "worried", "angry"}) {
        const auto* anim = data->FindAnimation(state);
        ASSERT_TRUE(anim) << state;
        for (const auto& timeline : anim->attachments) {
            for (const auto& k : timeline.keys) {
                // A key may carry no name; there is then no sprite to look up and nothing to
                // dereference.
                if (!k.name) continue;
                EXPECT_TRUE(engine::SkeletonSprites::Get(*k.name)) << state << " " << *k.name;
            }
        }
    }
    // A message that leaves its speaker unset gets this default key, so it has to be one of the
    // skins checked above.
    EXPECT_EQ(Tarnel::DialogueNPCInfo{}.Npc, Vantor::kDialogueSpeakers[0]);
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(TutorialDialogueTemplateTest, ButtonsDriveTheBoxAndItShowsWholeAgainAfterClosing) {
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    int completes = 0, skips = 0;
    Tarnel::DialogueMessage first;
    first.NpcLeft = Tarnel::DialogueNPCInfo{"Mara", "Mara", "talk"};
    first.NpcRight = Tarnel::DialogueNPCInfo{"Bram", "Bram", "worried"};
    first.Content = "Welcome to the shelter, survivor.";
    first.CanSkip = true;
    // The copy keeps both speakers and CanSkip; side, text and quick-speak are what differ.
    Tarnel::DialogueMessage second = first;
    second.SpeakingSide = true;
    second.Content = "I bring the scrap.";
    second.CanQuickSpeak = false;
    auto show = [&] {
        box->Show(
            {first, second}, [&] { ++completes; }, [&] { ++skips; });
    };
    show();
    Seconds(0.4f);
    const auto* left = box->_npcComp->_npcLeft.Get();
    ASSERT_TRUE(left->_npc);
    EXPECT_EQ(left->_npc->Key(), "Mara");
    EXPECT_EQ(left->_npc->_animator->CurrentState(), "talk");
    EXPECT_EQ(box->_npcComp->_npcRight->_npc->_animator->CurrentState(), "worried");

    // No frame runs between this press and the check, so the full text has to be there at once.
    Press(box->_objBtnQuickSpeak);
    EXPECT_EQ(box->_doTextMessage->Txt()->text(), "Welcome to the shelter, survivor.");
    // Skipping calls its callback and leaves the box usable: the press on next that follows still
    // moves to index 1.
    Press(box->_objBtnSkip);
    EXPECT_EQ(skips, 1);
    Press(box->_objBtnNext);
    EXPECT_EQ(box->Index(), 1);
    EXPECT_FALSE(box->_objBtnQuickSpeak->activeSelf());
    // With quick-speak off for this message, the test waits until the next button appears, for at
    // most 600 frames.
    ASSERT_TRUE(RunUntil([&] { return box->_objBtnNext->activeSelf(); }, 600));
    Press(box->_objBtnNext);
    EXPECT_EQ(completes, 1);

    box->Hide(false);
    Seconds(0.6f);
    EXPECT_FALSE(box->gameObject()->activeSelf());
    show();
    Seconds(0.6f);
    // A part left half faded by the close would show here as a wrong state or an alpha below 1.
    for (const auto& part : box->_animComp->_lstAnimComps) {
        EXPECT_EQ(part->VisibilityState, Orvik::VisibilityState::Shown) << part->name();
        EXPECT_FLOAT_EQ(part->CanvasGroup()->alpha(), 1.f) << part->name();
    }
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

}  // namespace
