// Small UI effects: fade, punch-scales, shakes, slide-and-fade and the long press.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/Util/Utils/UI/TweenEffect/UIFadeEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UILongPressEventTrigger.h"
#include "kit/Util/Utils/UI/TweenEffect/UIMoveToEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIPunchScaleEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIPunchScaleLimitCountEffect.h"
#include "kit/Util/Utils/UI/TweenEffect/UIShakeNormalEffect.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;

// Each test builds its own active objects, so a component's Awake runs inside AddComponent, before
// the test assigns its fields. Effects are then driven by simulated time and checked between
// stretches of it.
class TweenEffectTest : public testsupport::HeadlessTest {
  protected:
    GameObject* NewUI(const char* name) { return GameObject::Create<engine::RectTransform>(name); }
    void RunFor(float seconds) {
        // The wait is in game time and stops at the first frame at or past the end, so it can
        // overshoot by up to one frame of 1/60 s. Checks near the end of an effect need that
        // margin.
        float end = engine::Time::time() + seconds;
        RunUntil([&] { return engine::Time::time() >= end; });
    }
};

TEST_F(TweenEffectTest, FadeEndsInvisibleOrResetsRightAfterItsEvent) {
    for (bool reset : {false, true}) {
        auto* go = NewUI("Banner");
        auto* fade = go->AddComponent<Tarnel::UIFadeEffect>();
        auto* img = go->AddComponent<engine::Image>();
        auto* label =
            GameObject::Create<engine::RectTransform>("T", go->transform())->AddComponent<engine::Text>();
        fade->_imageTargets.emplace_back(img);
        fade->_labelTargets.emplace_back(label);
        fade->_resetOnComplete = reset;
        // The alpha is captured inside the handler, because with reset on it is back at 1 by the
        // time the test looks. A value of -1 would mean that the event never came.
        float alphaAtEvent = -1;
        int events = 0;
        fade->OnFinishFadeEffect.Subscribe([&] {
            ++events;
            alphaAtEvent = img->color().a;
        });
        fade->Show();
        // At 0.4 s the fade is still under way for both the image and the label; at 0.9 s in total
        // it is over.
        RunFor(0.4f);
        EXPECT_GT(img->color().a, 0.2f) << reset;
        EXPECT_LT(label->color().a, 0.8f) << reset;
        RunFor(0.5f);
        EXPECT_EQ(events, 1) << reset;
        EXPECT_FLOAT_EQ(alphaAtEvent, 0) << reset;
        EXPECT_FLOAT_EQ(img->color().a, reset ? 1 : 0) << reset;
        EXPECT_FLOAT_EQ(label->color().a, reset ? 1 : 0) << reset;
    }
}

TEST_F(TweenEffectTest, LimitedPunchRestartsFromTheOriginAndEndsThere) {
    auto* go = NewUI("Button");
    auto* fx = go->AddComponent<Tarnel::UIPunchScaleLimitCountEffect>();
    fx->ShowEffect();
    // The first punch is interrupted halfway, so the second call finds the object at some other
    // scale.
    RunFor(0.12f);
    EXPECT_NE(go->transform()->localScale().x, 1.f);
    fx->ShowEffect();
    // No frame runs between the call and this check: the scale is put back before the new punch
    // starts. Otherwise the punch would take the half-scaled size as its origin and end there.
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(fx->_tween.Duration(), 1.f);  // two plays of 0.5 s
    RunFor(1.1f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.f, 1e-4f);
    EXPECT_FALSE(fx->_tween.IsActive());

    // This effect is never told to play; being enabled starts it, and it runs until it is
    // disabled, which restores the scale at once.
    auto* endless = NewUI("Badge")->AddComponent<Tarnel::UIPunchScaleEffect>();
    RunFor(0.1f);
    EXPECT_TRUE(endless->_tween.IsActive());
    endless->SetEnabled(false);
    EXPECT_EQ(endless->transform()->localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_FALSE(endless->_tween.IsActive());
}

TEST_F(TweenEffectTest, NormalShakeStopsAtOnceAndReturnsToItsStoredAngles) {
    auto* go = NewUI("Bell");
    // The object is off while the angle is set and the component added, so enabling it is what
    // stores the angle and starts the shake. Setting the angle afterwards would leave a different
    // origin stored.
    go->SetActive(false);
    go->transform()->SetLocalEulerAngles({0, 0, 3});
    auto* shake = go->AddComponent<Tarnel::UIShakeNormalEffect>();
    go->SetActive(true);  // plays on enable
    EXPECT_EQ(shake->_originAngle, (engine::Vector3{0, 0, 3}));
    // The length is 1.375 s, so the 0.3 s below ends well inside the shake.
    EXPECT_NEAR(shake->_tween.Duration(), 2.75f * 0.5f, 1e-4f);
    RunFor(0.3f);
    EXPECT_NE(go->transform()->localEulerAngles().z, 3.f);
    shake->SetEnabled(false);
    EXPECT_EQ(go->transform()->localEulerAngles(), (engine::Vector3{0, 0, 3}));
    EXPECT_FALSE(shake->_tween.IsActive());
    // More time passes to show that no leftover tween turns the object after it was stopped.
    RunFor(0.3f);
    EXPECT_EQ(go->transform()->localEulerAngles(), (engine::Vector3{0, 0, 3}));
}

TEST_F(TweenEffectTest, SlideFadesInToTheChosenSideAndOutToTheRestPosition) {
    auto* go = NewUI("Panel");
    auto* fx = go->AddComponent<Tarnel::UIMoveToEffect>();
    fx->_rectTrans = engine::RectTransform::Of(go->transform());
    fx->_canvasGr = go->AddComponent<engine::CanvasGroup>();
    fx->_initPos = {0, 0};
    fx->_moveToPosLeft = {-200, 0};
    fx->_moveToPosRight = {200, 0};
    fx->ShowInstantFadeOut();
    EXPECT_EQ(fx->_canvasGr->alpha(), 0);
    // False chooses the right side, x 200; true, used at the end of the test, chooses the left, x
    // -200.
    fx->PlayMoveFadeIn(false);
    RunFor(0.35f);
    EXPECT_EQ(fx->_rectTrans->anchoredPosition(), (engine::Vector2{200, 0}));
    EXPECT_FLOAT_EQ(fx->_canvasGr->alpha(), 1);
    // Fading out takes no side: it goes back to _initPos from wherever the panel stands.
    fx->PlayMoveFadeOut();
    RunFor(0.35f);
    EXPECT_EQ(fx->_rectTrans->anchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(fx->_canvasGr->alpha(), 0);
    // The instant variant needs no frames, so the position is checked straight away.
    fx->ShowInstantFadeIn(true);
    EXPECT_EQ(fx->_rectTrans->anchoredPosition(), (engine::Vector2{-200, 0}));
}

TEST_F(TweenEffectTest, LongPressRaisesOnceAfterTheThreshold) {
    struct Case {
        float hold;
        int want;
    };
    // The threshold lies between 0.9 and 1.1 s. The 3 s case shows that holding on does not raise
    // the event again.
    for (const Case c : {Case{0.9f, 0}, Case{1.1f, 1}, Case{3.0f, 1}}) {
        auto* trigger = NewUI("Slot")->AddComponent<Tarnel::UILongPressEventTrigger>();
        int raised = 0;
        trigger->onLongPress.Subscribe([&] { ++raised; });
        engine::PointerEventData ev;
        trigger->OnPointerDown(ev);
        RunFor(c.hold);
        trigger->OnPointerUp(ev);
        // Waiting on after the release catches a timer that was not stopped: the 0.9 s press would
        // otherwise pass the threshold here and raise.
        RunFor(1.5f);
        EXPECT_EQ(raised, c.want) << c.hold;
    }
    // Leaving the object ends the press too.
    auto* trigger = NewUI("Slot")->AddComponent<Tarnel::UILongPressEventTrigger>();
    int raised = 0;
    trigger->onLongPress.Subscribe([&] { ++raised; });
    engine::PointerEventData ev;
    trigger->OnPointerDown(ev);
    // No OnPointerUp follows, so the exit alone has to cancel the press.
    trigger->OnPointerExit(ev);
    RunFor(1.5f);
    EXPECT_EQ(raised, 0);
}

}  // namespace
