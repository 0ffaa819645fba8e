// UI tween targets and camera-space canvases.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"

namespace uitest {
namespace {

class UITweensTest : public UITest {};

TEST_F(UITweensTest, TweensDriveRectsAndAlphasAndDieWithTheirTarget) {
    RectTransform* rt = MakeRect("Moving", {0, 0}, {100, 100});
    auto* img = rt->gameObject()->AddComponent<Image>();
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    AnchorPosTo(rt, {200, -100}, 1).SetEase(Ease::Linear);
    SizeDeltaTo(rt, {300, 50}, 1).SetEase(Ease::Linear);
    FadeTo(group, 0, 1).SetEase(Ease::Linear);
    FadeTo(img, 0.5f, 1).SetEase(Ease::Linear);
    Frames(30);  // half of the second at 1/60 s a frame
    EXPECT_TRUE(Near(rt->anchoredPosition(), {100, -50}, 1e-2f));
    EXPECT_TRUE(Near(rt->sizeDelta(), {200, 75}, 1e-2f));
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3);
    EXPECT_NEAR(img->color().a, 0.75f, 1e-3);
    Frames(40);
    EXPECT_TRUE(Near(rt->anchoredPosition(), {200, -100}));
    EXPECT_NEAR(group->alpha(), 0.f, 1e-6);

    // The X and Y forms leave the other axis to other tweens.
    AnchorPosXTo(rt, 0, 0.5f);
    AnchorPosYTo(rt, 40, 0.5f);
    Frames(40);
    EXPECT_TRUE(Near(rt->anchoredPosition(), {0, 40}));

    AnchorPosTo(rt, {500, 500}, 1);
    EXPECT_EQ(Tweens::Kill(rt), 1);
    AnchorPosTo(rt, {500, 500}, 1);
    Frames(2);
    Object::DestroyImmediate(rt->gameObject());
    Frames(2);  // the tween died with its target, without touching it
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);

    EXPECT_FALSE(AnchorPosTo(nullptr, {1, 1}, 1).IsActive());
    EXPECT_TRUE(Logged(LogLevel::Error, "AnchorPosTo: the target is null"));
}

TEST_F(UITweensTest, CameraCanvasMapsThroughTheCamera) {
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);  // 1920 px high: 100 px a unit
    camGo->transform()->SetPosition({3, 1, -10});
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(cam);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->eventCamera(), cam);
    RectTransform* rt = MakeRect("Box", {100, 200}, {50, 50});
    rt->gameObject()->AddComponent<Image>();
    // Canvas units are screen pixels here (scale 1), so the box is 1 unit right and 2 up of the view's
    // centre in the world.
    Vector3 w = rt->position();
    EXPECT_NEAR(w.x, 4, 1e-4);
    EXPECT_NEAR(w.y, 3, 1e-4);
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {650, 1160}, cam, local));
    EXPECT_TRUE(Near(local, {10, 0}, 1e-2f));
    Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, w);
    EXPECT_TRUE(Near(screen, {640, 1160}, 1e-2f));
    EXPECT_EQ(TopHit({650, 1160}), "Box");
    EXPECT_EQ(TopHit({700, 1160}), "");
}

TEST_F(UITweensTest, WorldCanvasIsPlacedByItsOwnTransform) {
    auto* camGo = GameObject::Create("Camera");
    auto* cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);
    camGo->SetTag("MainCamera");
    GameObject* world = GameObject::Create<RectTransform>("World");
    auto* wc = world->AddComponent<Canvas>();
    wc->SetRenderMode(RenderMode::WorldSpace);
    world->AddComponent<GraphicRaycaster>();
    auto* wrt = RectTransform::Of(world->transform());
    wrt->SetSizeDelta({200, 100});
    wrt->SetLocalScale({0.01f, 0.01f, 1});  // 100 canvas units a world unit
    wrt->SetPosition({2, -1, 0});
    Box("Sign", {50, 0}, {100, 100}, world->transform());
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(wc->eventCamera(), cam);                  // the main camera when none is set
    EXPECT_TRUE(Near(wrt->rect().size(), {200, 100}));  // not driven by the screen
    // The sign spans world x 2 .. 3, y -1.5 .. -0.5: 100 px a unit from the screen centre.
    EXPECT_EQ(TopHit({540 + 250, 960 - 100}), "Sign");
    EXPECT_EQ(TopHit({540 + 150, 960 - 100}), "");
}

}  // namespace
}  // namespace uitest
