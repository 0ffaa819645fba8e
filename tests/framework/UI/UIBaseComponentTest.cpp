// UIBaseComponent start values and UIAction's order of sound, authored list and code callback.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/Audio/Scripts/AudioManager.h"
#include "framework/UI/Scripts/Base/UIAction.h"
#include "framework/UI/Scripts/Base/UIBaseComponent.h"

using namespace Orvik;

// Checks that an element records its authored placement when the component is added and can return
// to it, and that a UIAction plays its sound, raises its listeners and then calls its code
// callback, in that order. The sound goes to a static player if one is set, otherwise to the
// registered audio manager. Tests that care about sound therefore set or clear the player before
// they invoke anything.
TEST_F(UITest, ResetToStartValuesReturnsToTheAuthoredPlacement) {
    auto* go = Element("El");
    Rect(go)->SetAnchoredPosition3D({10, 20, 3});
    go->transform()->SetLocalScale({2, 2, 1});
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    // The start values are read as the component is added, so position, scale and alpha have to be
    // set before this line.
    auto* el = go->AddComponent<UIBaseComponent>();
    EXPECT_EQ(el->StartPosition, (engine::Vector3{10, 20, 3}));
    EXPECT_FLOAT_EQ(el->StartAlpha, 0.5f);

    Rect(go)->SetAnchoredPosition3D({-300, 0, 0});
    go->transform()->SetLocalEulerAngles({0, 0, 45});
    go->transform()->SetLocalScale({0, 0, 0});
    group->SetAlpha(0);
    // These two flags have no start value checked above, yet the reset turns both back on along
    // with the alpha.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    el->ResetToStartValues();
    EXPECT_EQ(Rect(go)->anchoredPosition3D(), (engine::Vector3{10, 20, 3}));
    EXPECT_EQ(go->transform()->localEulerAngles(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2, 2, 1}));
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
}

TEST_F(UITest, AlphaWithoutCanvasGroupIsOneAndResetAddsNone) {
    auto* el = Element("El")->AddComponent<UIBaseComponent>();
    el->StartAlpha = 0.2f;
    // Overwrites the 0.2 just set: with no canvas group to read, the start alpha becomes 1.
    el->UpdateStartAlpha();
    EXPECT_FLOAT_EQ(el->StartAlpha, 1.f);
    el->ResetAlpha();
    EXPECT_EQ(el->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_TRUE(el->OnBackClick());
    EXPECT_TRUE(Logged(engine::LogLevel::Log, "OnBackClick El"));
}

TEST_F(UITest, SiblingOrderMoves) {
    auto* a = Element("A");
    Element("B");
    Element("C");
    auto* el = a->AddComponent<UIBaseComponent>();
    // A is the first of three siblings, so it goes from index 0 to 1, then to 2 at the top and
    // back to 0.
    el->BringForward();
    EXPECT_EQ(el->OrderInParent(), 1);
    el->MoveToTop();
    EXPECT_EQ(el->OrderInParent(), 2);
    el->MoveToBack();
    EXPECT_EQ(el->OrderInParent(), 0);
}

TEST_F(UITest, UIActionInvokeOrderAndSound) {
    UIAction action;
    EXPECT_EQ(action.SoundName, "button");
    std::vector<std::string> order;
    Orvik::UISound::SetPlayer([&](const std::string& n) { order.push_back("sound:" + n); });
    action.Event->AddListener([&] { order.push_back("event"); });
    engine::GameObject* seen = nullptr;
    action.SetAction([&](engine::GameObject* src) {
        seen = src;
        order.push_back("action");
    });
    action.Invoke(root, true, true, true);
    EXPECT_EQ(order, (std::vector<std::string>{"sound:button", "event", "action"}));
    EXPECT_EQ(seen, root);
    EXPECT_TRUE(action.HasEvent());

    action.SoundName = "click";
    // Reset clears the listeners and the code callback but keeps the sound name, so the name has
    // to be emptied separately below to get a silent invoke.
    action.Reset();
    EXPECT_EQ(action.SoundName, "click");
    EXPECT_FALSE(action.HasEvent());
    EXPECT_EQ(action.EventCount(), 0);

    order.clear();
    action.SoundName = "";
    action.Invoke(root, true, true, true);
    EXPECT_TRUE(order.empty());
}

TEST_F(UITest, UISoundGoesToTheAudioManagerWhenOneIsRegistered) {
    // With no player set, sounds are handed to the audio manager, if there is one.
    Orvik::UISound::SetPlayer(nullptr);
    UIAction action;
    action.PlaySound();  // no audio manager: silent, no warning
    EXPECT_EQ(CountLogged(engine::LogLevel::Warning), 0);
    engine::GameObject::Create("Audio")->AddComponent<AudioManager>();
    action.SoundName = "no_such_sound";
    action.PlaySound();
    // The warning proves that the name reached the manager, which was registered just by being
    // added to an object.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Sound nameno_such_soundnot found!"));
}
