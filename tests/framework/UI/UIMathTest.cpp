// UIMath, RectTransformExtensions and UIFollowTarget: the documented edge values.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "framework/UI/Scripts/Utils/RectTransformExtension.h"
#include "framework/UI/Scripts/Utils/UIFollowTarget.h"
#include "framework/UI/Scripts/Utils/UIMath.h"
#include "framework/UI/Scripts/Utils/UISetExtension.h"
#include "support/Headless.h"

using namespace Orvik;
using engine::Vector2;

// Pins the edge values of the UIMath helpers, then checks rect, follow and control helpers against
// live engine objects. The UIMath tests are plain calls without a scene; the only shared state
// they touch is the platform DPI. The RectExtTest cases run in a headless scene, and the follow
// test there depends on stepped frames, because placement happens per frame and is skipped while
// nothing has moved.
TEST(UIMath, IndexAndAngleWrapping) {
    EXPECT_EQ(UIMath::RepeatIndex(-1, 4), 3);
    EXPECT_EQ(UIMath::RepeatIndex(9, 4), 1);
    // A count of zero yields index 0 instead of a division by zero.
    EXPECT_EQ(UIMath::RepeatIndex(3, 0), 0);
    EXPECT_EQ(UIMath::ClampIndex(9, 4), 3);
    EXPECT_EQ(UIMath::ClampIndex(-2, 4), 0);
    // 540 - 360 = 180, so the upper end of the range stays 180 and does not flip to -180.
    EXPECT_FLOAT_EQ(UIMath::WrapAngle(540), 180);
    EXPECT_FLOAT_EQ(UIMath::WrapAngle(-190), 170);
    EXPECT_FLOAT_EQ(UIMath::Wrap01(-0.25f), 0.75f);
}

TEST(UIMath, HexAndBinaryTexts) {
    // A character past 'f' gives 15, the highest digit.
    EXPECT_EQ(UIMath::HexToDecimal('g'), 15);
    EXPECT_EQ(UIMath::HexToDecimal('b'), 11);
    // Values above 15 are capped to the last digit.
    EXPECT_EQ(UIMath::DecimalToHexChar(20), 'F');
    // Only the low byte is written: 0x1ab keeps 0xab.
    EXPECT_EQ(UIMath::DecimalToHex8(0x1ab), "AB");
    EXPECT_EQ(UIMath::DecimalToHex24(-1), "FFFFFF");
    // A blank goes in front of the low byte even when it is the only one, so the 8-bit text starts
    // with a blank while the 32-bit text does not.
    EXPECT_EQ(UIMath::IntToBinary(5, 8), " 00000101");
    EXPECT_EQ(UIMath::IntToBinary(5, 32), "00000000 00000000 00000000 00000101");
    EXPECT_EQ(UIMath::IntToBinary(5, 0), "");
    engine::Color c{1, 0.5f, 0, 1};
    // Red sits in the top byte and alpha in the lowest. Green 0.5 * 255 = 127.5 rounds up to 128,
    // which is 0x80.
    EXPECT_EQ(static_cast<uint32_t>(UIMath::ColorToInt(c)), 0xFF8000FFu);
    EXPECT_EQ(UIMath::IntToColor(UIMath::ColorToInt(c)).r, 1.f);
}

TEST(UIMath, SpringAndDpi) {
    // A step of 0.4 ms is too short to make progress: the factor is exactly 0, and the
    // four-argument form below returns its start value, 3.
    EXPECT_EQ(UIMath::SpringLerp(100.f, 0.0004f), 0.f);
    EXPECT_EQ(UIMath::SpringLerp(3.f, 7.f, 100.f, 0.0004f), 3.f);
    EXPECT_NEAR(UIMath::SpringLerp(1000.f, 0.016f), 1.f, 1e-6);
    struct Case {
        float dpi, height;
        int expected;
    };
    // At 320 DPI the height becomes 100 * 96 / 320 = 30, and at 96 it stays 100. A DPI of 0 also
    // leaves 100 instead of dividing by zero, and a height of 15 comes out as 16.
    for (Case k : {Case{320, 100, 30}, Case{96, 100, 100}, Case{96, 15, 16}, Case{0, 100, 100}}) {
        engine::Platform::SetDpi(k.dpi);
        EXPECT_EQ(UIMath::AdjustByDPI(k.height), k.expected) << k.dpi << " " << k.height;
    }
    // The DPI is global and this test has no fixture to restore it, so later tests would inherit
    // the last case's 0.
    engine::Platform::SetDpi(96);
}

TEST(UIMath, DistancesAndConstrain) {
    std::array<Vector2, 4> sq{Vector2{0, 0}, Vector2{10, 0}, Vector2{10, 10}, Vector2{0, 10}};
    EXPECT_EQ(UIMath::DistanceToRectangle(sq, {5, 5}), 0.f);
    EXPECT_FLOAT_EQ(UIMath::DistanceToRectangle(sq, {13, 5}), 3.f);
    // Both ends coincide, so the result is the plain distance to that point, sqrt(25 + 25), with
    // no division by the zero length.
    EXPECT_FLOAT_EQ(UIMath::DistancePointToLineSegment({5, 5}, {0, 0}, {0, 0}), std::sqrt(50.f));
    // Content sticking out right by 5 is pushed back left.
    Vector2 off = UIMath::ConstrainRect({10, 0}, {25, 10}, {0, 0}, {20, 20});
    // In x the content spans 10 to 25 in an area of 0 to 20, so it moves by 20 - 25 = -5. In y it
    // already fits and stays.
    EXPECT_EQ(off, (Vector2{-5, 0}));
    EXPECT_FLOAT_EQ(UIMath::RotateTowards(0, 90, 30), 30);
    // The short way from 0 to 350 is 10 degrees backwards. That is within the limit of 30, so the
    // target is reached and reported as -10, not 350.
    EXPECT_FLOAT_EQ(UIMath::RotateTowards(0, 350, 30), -10);
}

TEST(UIMath, TexCoordRoundTrip) {
    engine::Rect px{10, 20, 30, 40};
    engine::Rect tc = UIMath::ConvertToTexCoords(px, 100, 200);
    EXPECT_FLOAT_EQ(tc.xMin(), 0.1f);
    // Pixel rows count from the top and texture coordinates from the bottom: the rect ends at row
    // 20 + 40 = 60, so its lower edge is 1 - 60/200 = 0.7.
    EXPECT_FLOAT_EQ(tc.yMin(), 1 - 60.f / 200);
    engine::Rect back = UIMath::ConvertToPixels(tc, 100, 200, true);
    EXPECT_EQ(back, px);
    // A zero texture width returns the rect unchanged.
    EXPECT_EQ(UIMath::ConvertToTexCoords(px, 0, 200), px);
}

class RectExtTest : public testsupport::HeadlessTest {};

TEST_F(RectExtTest, SetSizeKeepsThePivot) {
    auto* parent = engine::GameObject::Create<engine::RectTransform>("P");
    auto* prt = engine::RectTransform::Of(parent->transform());
    prt->SetSizeDelta({1000, 1000});
    struct Case {
        Vector2 pivot;
        float left, right;
    };
    for (Case k : {Case{{0.5f, 0.5f}, -100, 100}, Case{{0, 0}, -50, 150}}) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("R", parent->transform());
        auto* rt = engine::RectTransform::Of(go->transform());
        rt->SetPivot(k.pivot);
        // Offsetting by the pivot gives both cases the same starting box, so only the growth
        // direction differs.
        rt->SetAnchoredPosition({k.pivot.x * 100 - 50, k.pivot.y * 100 - 50});  // box from -50 to 50
        // The extra 100 of width is shared out by the pivot: at 0.5 each side gains 50 (-100 to
        // 100), at 0 all of it goes right (-50 to 150).
        RectTransformExtensions::SetSize(rt, {200, 100});
        auto corners = rt->GetLocalCorners();
        // Local corners are relative to the pivot, so the local position is added to compare edges
        // in the parent's space.
        float left = rt->localPosition().x + corners[0].x, right = rt->localPosition().x + corners[2].x;
        EXPECT_FLOAT_EQ(left, k.left);
        EXPECT_FLOAT_EQ(right, k.right);
        EXPECT_EQ(RectTransformExtensions::GetSize(rt), (Vector2{200, 100}));
    }
}

TEST_F(RectExtTest, CenterAndDefaultScale) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("R");
    auto* rt = engine::RectTransform::Of(go->transform());
    rt->SetLocalScale({2, 2, 2});
    RectTransformExtensions::Center(rt, true);
    EXPECT_EQ(RectTransformExtensions::GetSize(rt), (Vector2{0, 0}));
    EXPECT_EQ(rt->localScale(), (engine::Vector3{1, 1, 1}));
    RectTransformExtensions::SetDefaultScale(rt);
    EXPECT_EQ(rt->localScale(), (engine::Vector3{0, 0, 0}));
    auto* plain = engine::GameObject::Create("Plain");
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(plain), nullptr);
    // The cast selects the GameObject overload, which a bare nullptr could not do.
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(static_cast<engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(RectTransformExtensions::AsRectTransform(go), rt);
}

// Counts placements by watching the element's position being rewritten.
TEST_F(RectExtTest, FollowTargetPlacesOnlyWhenSomethingMoved) {
    auto* camGo = engine::GameObject::Create("Cam");
    auto* cam = camGo->AddComponent<engine::Camera>();
    auto* canvasGo = engine::GameObject::Create<engine::RectTransform>("Canvas");
    canvasGo->AddComponent<engine::Canvas>();
    auto* el = engine::GameObject::Create<engine::RectTransform>("El", canvasGo->transform());
    auto* follow = el->AddComponent<UIFollowTarget>();
    auto* target = engine::GameObject::Create("Target");
    follow->_cam = cam;
    follow->SetFollowTarget(target->transform());  // canvas not found yet: idle
    Frames(1);
    engine::Vector3 placed = el->transform()->position();
    EXPECT_EQ(placed, cam->WorldToScreenPoint(target->transform()->position()));
    // This position acts as a marker: it survives only as long as the follower does not place the
    // element again.
    el->transform()->SetPosition({1, 2, 0});  // moved by hand: a still scene leaves it there
    Frames(2);
    EXPECT_EQ(el->transform()->position(), (engine::Vector3{1, 2, 0}));
    // A zoom counts as movement even though no transform has changed.
    cam->SetOrthographicSize(cam->orthographicSize() * 2);
    Frames(1);
    EXPECT_EQ(el->transform()->position(), cam->WorldToScreenPoint(target->transform()->position()));
    el->transform()->SetPosition({1, 2, 0});
    // Moving the camera alone is also enough to trigger a placement.
    camGo->transform()->SetPosition({1, 0, 0});
    Frames(1);
    EXPECT_NE(el->transform()->position(), (engine::Vector3{1, 2, 0}));
}

TEST_F(RectExtTest, SilentSettersNotifyOnlyWhenAsked) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("Controls");
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto* slider = engine::GameObject::Create<engine::RectTransform>("S")->AddComponent<engine::Slider>();
    int toggleEvents = 0, sliderEvents = 0;
    toggle->onValueChanged().Subscribe([&](bool) { ++toggleEvents; });
    slider->onValueChanged().Subscribe([&](float) { ++sliderEvents; });
    UISetExtensions::Set(toggle, true);
    UISetExtensions::Set(slider, 0.5f);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(toggleEvents + sliderEvents, 0);
    // The third argument turns notification on. The new values differ from the current ones, so
    // each control reports one change.
    UISetExtensions::Set(toggle, false, true);
    UISetExtensions::Set(slider, 0.25f, true);
    EXPECT_EQ(toggleEvents, 1);
    EXPECT_EQ(sliderEvents, 1);
    // A null control is ignored; the check is that the call returns.
    UISetExtensions::Set(static_cast<engine::Toggle*>(nullptr), true);
}
