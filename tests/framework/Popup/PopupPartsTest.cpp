// A popup's instant show, the fade of its content with the show and hide, and the flags that decide
// what disabling one of its parts turns off.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PopupFixture.h"

using Orvik::UIManager;
using Orvik::UIPopupController;
using Orvik::VisibilityState;

TEST_F(PopupTest, AnInstantShowWaitsOneFrameThenIsShownWithoutItsCallbacks) {
    struct Case {
        const char* name;
        bool instant;
        int framesToShown;  // after the frame the show waits
        int callbacks;      // OnStart and OnFinished calls
    };
    const Case cases[] = {
        {"instant", true, 0, 0}, {"animated", false, 18, 2},  // 0.3 s at 60 frames a second
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int callbacks = 0;
        AddPopup(c.name, PopupSpec::With([&](UIPopupController& ctl) {
                     ctl.ShowBehavior.InstantAnimation = c.instant;
                     ctl.ShowBehavior.OnStart.SetAction([&](engine::GameObject*) { ++callbacks; });
                     ctl.ShowBehavior.OnFinished.SetAction([&](engine::GameObject*) { ++callbacks; });
                 }));
        UIManager::ShowPopup(c.name);
        auto* p = Popup(c.name);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->VisibilityState, VisibilityState::Hidden);
        Frames(1);
        EXPECT_NEAR(FramesUntil([&] { return ShownNow(c.name); }), c.framesToShown, 1);
        EXPECT_EQ(p->shown, 1);
        EXPECT_EQ(UIManager::GetVisiblePopup(c.name), p);
        EXPECT_EQ(callbacks, c.callbacks);
        // Shown with the content at its end values.
        EXPECT_EQ(p->Container.RectTransform->localScale(), engine::Vector3(1, 1, 1));
        EXPECT_FLOAT_EQ(p->CanvasGroup()->alpha(), 1.f);
        p->Hide(true);
    }
}

TEST_F(PopupTest, TheContentFadesOutOverTheHideAndBackInFromWhereItWas) {
    AddPopup("Shop");  // hide: 0.2 s, then 0.05 s to Hidden
    ShowAndSettle("Shop");
    auto* p = Popup("Shop");
    engine::CanvasGroup* group = p->CanvasGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);

    // A full hide fades to 0 by the end of the hide animation.
    p->Hide(false);
    Frames(6);
    EXPECT_GT(group->alpha(), 0.f);
    EXPECT_LT(group->alpha(), 1.f);
    Frames(7);  // 0.217 s
    EXPECT_FLOAT_EQ(group->alpha(), 0.f);
    ASSERT_GE(FramesUntil([&] { return HiddenNow("Shop"); }), 0);

    // Shown again, then hidden half-way and shown once more: the fade goes back up from where the hide
    // left it, without a jump to either end.
    ShowAndSettle("Shop");
    p->Hide(false);
    Frames(6);
    const float halfway = group->alpha();
    ASSERT_GT(halfway, 0.f);
    ASSERT_LT(halfway, 1.f);
    p->Show({});
    std::vector<float> alphas;
    for (int i = 0; i < 40 && !ShownNow("Shop"); ++i) {
        Frames(1);
        alphas.push_back(group->alpha());
    }
    ASSERT_TRUE(ShownNow("Shop"));
    ASSERT_GE(alphas.size(), 3u);
    EXPECT_GE(alphas.front(), halfway - 1e-4f);  // not restarted from 0
    EXPECT_LT(alphas[1], 1.f);                   // fading, not set
    EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
    EXPECT_FLOAT_EQ(alphas.back(), 1.f);
}

TEST_F(PopupTest, WithoutFadeContentTheShowSetsTheAlphaAndTheHideLeavesIt) {
    AddPopup("Shop", PopupSpec::With([](UIPopupController& c) { c.FadeContent = false; }));
    ShowAndSettle("Shop");
    auto* p = Popup("Shop");
    engine::CanvasGroup* group = p->CanvasGroup();
    ASSERT_NE(group, nullptr);
    p->Hide(false);
    Frames(6);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    ASSERT_GE(FramesUntil([&] { return HiddenNow("Shop"); }), 0);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);

    group->SetAlpha(0.25f);
    UIManager::ShowPopup("Shop");
    Frames(2);  // the frame the show waits, then its first
    EXPECT_EQ(p->VisibilityState, VisibilityState::Showing);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
}

TEST_F(PopupTest, DisablingAPartTurnsOffWhatItsFlagsSay) {
    struct Case {
        const char* name;
        bool disableGameObject, disableCanvas, disableRaycaster;
        bool objectActive, canvasOn, raycasterOn;
    };
    const Case cases[] = {
        {"defaults", true, true, true, false, false, false},
        {"object kept", false, true, true, true, false, false},
        {"raycaster kept", false, true, false, true, false, true},
        {"raycaster only with the canvas", false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* go = Element(c.name);
        auto* canvas = go->AddComponent<engine::Canvas>();
        auto* raycaster = go->AddComponent<engine::GraphicRaycaster>();
        Orvik::UIContainer part;
        part.RectTransform = Rect(go);
        part.Canvas = canvas;
        part.GraphicRaycaster = raycaster;
        part.DisableGameObject = c.disableGameObject;
        part.DisableCanvas = c.disableCanvas;
        part.DisableGraphicRaycaster = c.disableRaycaster;
        part.Disable();
        EXPECT_EQ(go->activeSelf(), c.objectActive);
        EXPECT_EQ(canvas->enabled(), c.canvasOn);
        EXPECT_EQ(raycaster->enabled(), c.raycasterOn);
    }

    // A popup's content with DisableGameObject off stays active when the popup hides.
    AddPopup("Shop");
    ShowAndSettle("Shop");
    auto* p = Popup("Shop");
    p->Container.DisableGameObject = false;
    p->Hide(true);
    EXPECT_TRUE(p->Container.RectTransform->gameObject()->activeSelf());
    Orvik::UIContainer none;  // no rectangle: nothing to do
    none.Disable();
}
