// Camera pan and zoom: density scaling, the zoom limits, pinches over the UI, the move-area clamp,
// flights, sub-cameras and the follow component.
#include <gtest/gtest.h>

#include <cmath>

#include "FingerTestSupport.h"
#include "kit/Util/Fingers/ScreenBounding.h"
#include "kit/Util/Fingers/TarnelLockCameraFollowTransform.h"
#include "kit/Util/Fingers/ZunPanZoom.h"

namespace fingertest {
namespace {

// Checks how the pan-zoom component turns drags, pinches and direct calls into camera position and
// size. Make() switches to a landscape screen and sets the density and the optional move area
// before the frame that runs Start, since the speeds come from the density. Size is half the view
// height, so the half width is 1920 / 1080 times the size, and most expected positions are an area
// edge at x 10 or y 5 less that half view. Touches are given in raw pixels, because the fixture's
// Screen() is meant for the portrait screen.
class ZunPanZoomTest : public FingerTest {
  protected:
    // A 1920 x 1080 landscape screen, a 20 x 10 move area at the origin, the pan-zoom on the camera.
    Tarnel::ZunPanZoom* Make(float dpi = 258, bool withArea = true) {
        Platform::SetScreenSize(1920, 1080);
        Platform::SetDpi(dpi);
        if (withArea) {
            area = GameObject::Create("Area")->AddComponent<Tarnel::ScreenBounding>();
            area->roomSize = {20, 10};
            // The limits are worked out from roomSize, so this call has to follow the assignment.
            area->CalcMinMax();
        }
        auto* pz = cam->gameObject()->AddComponent<Tarnel::ZunPanZoom>();
        // Set before the frame below, so the area is already there when Start runs.
        if (withArea) pz->_moveArea = area;
        Frames(1);  // Start
        return pz;
    }
    Tarnel::ScreenBounding* area = nullptr;
};

TEST_F(ZunPanZoomTest, SpeedsScaleWithTheScreenDensity) {
    struct Case {
        float dpi, pan, zoom;
    };
    // Both speeds are proportional to the density: 516 is twice 258, which doubles the pan speed
    // from 0.015 to 0.03 and the zoom speed from 3 to 6.
    for (const Case c : {Case{516, 0.03f, 6}, Case{258, 0.015f, 3}}) {
        SCOPED_TRACE(c.dpi);
        TearDown();
        SetUp();
        auto* pz = Make(c.dpi, false);
        EXPECT_FLOAT_EQ(pz->_panSmooth, c.pan);
        EXPECT_FLOAT_EQ(pz->_zoomSmooth, c.zoom);
        EXPECT_EQ(pz->Cam(), cam) << "its own camera when none is set";
    }
}

TEST_F(ZunPanZoomTest, TheAutomaticMaximumKeepsTheViewInsideTheArea) {
    auto* pz = Make();
    EXPECT_FLOAT_EQ(pz->ZoomMax(), 5);  // min(10 x 0.5, 20 x 1080 / 1920 x 0.5 = 5.625)
    // A width of 10 allows a size of 2.8125 on this screen while a height of 10 allows 5, and the
    // smaller one is returned.
    EXPECT_FLOAT_EQ(pz->GetZoomFromBoudSize({10, 10}), 10 * 1080.f / 1920 * 0.5f);
}

TEST_F(ZunPanZoomTest, PinchZoomsInUnlessAFingerIsOverTheUI) {
    struct Case {
        const char* name;
        bool overUI;
    };
    for (const Case c : {Case{"free", false}, Case{"over a UI panel", true}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* pz = Make();
        if (c.overUI) Panel({0, 0, 1920, 1080}, 5);
        // Size 4 is under the automatic maximum of 5. It is set before the subscription, so
        // `zooms` counts only what the pinch causes.
        pz->SetZoom(4);
        int zooms = 0;
        pz->OnZoomEvent.Subscribe([&](float) { ++zooms; });
        // The fingers start 200 pixels apart and every step adds 40.
        src->PointerDown(1, {860, 540});
        src->PointerDown(2, {1060, 540});
        Frames(1);
        for (int i = 1; i <= 10; ++i) {  // the fingers spread to 600 pixels apart
            src->PointerMove(1, {860.f - 20 * i, 540});
            src->PointerMove(2, {1060.f + 20 * i, 540});
            Frames(1);
        }
        src->PointerUp(1, {660, 540});
        src->PointerUp(2, {1260, 540});
        Frames(1);
        if (c.overUI) {
            EXPECT_FLOAT_EQ(pz->Zoom(), 4);
            EXPECT_EQ(zooms, 0);
        } else {
            // Only the direction and the lower limit are checked, so the test does not depend on
            // the exact pinch speed.
            EXPECT_LT(pz->Zoom(), 4) << "spreading zooms in";
            EXPECT_GE(pz->Zoom(), pz->ZoomMin());
            EXPECT_GT(zooms, 0);
        }
    }
}

TEST_F(ZunPanZoomTest, ZoomStepsStayInTheLimitsAndSmallOnesAreIgnored) {
    auto* pz = Make(258, false);
    pz->SetZoom(3);
    struct Case {
        float min, max, increment, size;
    };
    // A positive increment makes the view smaller: from 3, 0.5 gives 2.5. An increment of 5 would
    // give -2 and stops at 2, and -5 would give 8 and stops at 4. A step of 0.005 is too small to
    // count. With the limits crossed at 4 and 2, the result is the minimum, 4.
    const Case cases[] = {
        {2, 4, 0.5f, 2.5f}, {2, 4, 5, 2}, {2, 4, -5, 4}, {2, 4, 0.005f, 3}, {4, 2, 0.5f, 4} /* min wins */,
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.increment);
        pz->SetZoom(3);
        pz->SetZoomMin(c.min);
        pz->SetZoomMax(c.max);
        pz->DoZoom(c.increment);
        EXPECT_FLOAT_EQ(pz->Zoom(), c.size);
    }
    // The last case left the minimum above the maximum, so usable limits are put back before the
    // lock is tried.
    pz->SetZoomMin(2);
    pz->SetZoomMax(4);
    pz->SetZoom(3);
    pz->IsLockZoom = true;
    pz->DoZoom(0.5f);
    EXPECT_FLOAT_EQ(pz->Zoom(), 3);
}

TEST_F(ZunPanZoomTest, APanFollowsTheFingerAndStopsAtTheAreaEdgeWithZAtZero) {
    auto* pz = Make();
    // At size 2 the view is 7.11 x 4, which leaves the camera x within 6.44 and y within 3 of the
    // origin.
    pz->SetZoom(2);
    Vector2 moved;
    pz->OnDragEvent.Subscribe([&](Vector2 d) { moved = moved + d; });
    // Five moves of 20 pixels to the right: the first begins the pan, the other 80 pixels move the
    // camera left by 0.015 a pixel at the start size of 5, scaled to the size of 2.
    Drag({900, 500}, {1000, 500}, 5);
    // 80 pixels x 0.015 x 0.4 gives 0.48 units, well short of the edge, so this checks the pan
    // speed and not the clamp.
    EXPECT_NEAR(cam->transform()->position().x, -80 * 0.015f * (2.f / 5), 1e-3f);
    EXPECT_EQ(cam->transform()->position().z, 0) << "the clamp puts the camera at z 0";
    EXPECT_GT(moved.x, 0);

    // After the move that begins the pan, 19 moves of 85 pixels at 0.006 units each ask for 9.69
    // units, more than the 6.92 left to the edge.
    Drag({1800, 500}, {100, 500}, 20);  // far to the left: the camera goes right to the edge
    const float halfWidth = 1920.f / 1080 * 2;
    EXPECT_NEAR(cam->transform()->position().x, 10 - halfWidth, 1e-3f);
    Drag({900, 100}, {900, 1000}, 20);  // up: the camera goes down to the bottom edge
    EXPECT_NEAR(cam->transform()->position().y, -5 + 2, 1e-3f);
}

TEST_F(ZunPanZoomTest, AViewLargerThanTheAreaSlidesOnlyWhileItCoversTheWholeArea) {
    auto* pz = Make();
    // The automatic maximum is 5 for this area, so it is raised before a size of 8 is set.
    pz->SetZoomMax(10);
    pz->SetZoom(8);  // a view of 28.4 x 16 over an area of 20 x 10
    Drag({1800, 500}, {100, 500}, 20);
    const float halfWidth = 1920.f / 1080 * 8;
    // The half width is 14.22, so the camera may go 4.22 right of the origin before the view's
    // left edge would pass the area's at -10.
    EXPECT_NEAR(cam->transform()->position().x, halfWidth - 10, 1e-3f)
        << "the view's left edge at the area's";
    Drag({900, 1000}, {900, 100}, 20);
    EXPECT_NEAR(cam->transform()->position().y, 8 - 5, 1e-3f);
}

TEST_F(ZunPanZoomTest, LockedPansAndPansOverTheUIDoNothing) {
    auto* pz = Make();
    pz->IsLockedPan = true;
    // Without the lock this drag would move the camera: at size 5 the half width is 8.89, which
    // leaves 1.11 units of play on x.
    Drag({900, 500}, {1000, 500}, 5);
    EXPECT_EQ(cam->transform()->position().x, 0);
    // Unlocked again, so that the panel alone accounts for the second drag doing nothing.
    pz->IsLockedPan = false;
    Panel({0, 0, 1920, 1080}, 5);
    Drag({900, 500}, {1000, 500}, 5);
    EXPECT_EQ(cam->transform()->position().x, 0);
}

TEST_F(ZunPanZoomTest, FlightsAndTheFollowComponentStayInTheAreaAndCarryTheSubCameras) {
    auto* pz = Make();
    auto* subGo = GameObject::Create("Sub");
    auto* sub = subGo->AddComponent<Camera>();
    pz->_lstSubCam.push_back(sub);

    // With the default arguments the camera is moved at once, with no frame in between, and x 30
    // is clamped to 1.11.
    pz->FlyTo({30, 1, -10});
    const float halfWidth = 1920.f / 1080 * 5;
    EXPECT_NEAR(cam->transform()->position().x, 10 - halfWidth, 1e-3f);
    EXPECT_EQ(cam->transform()->position().z, 0);
    EXPECT_EQ(sub->transform()->position(), cam->transform()->position());

    pz->FlyTo({-1, 0, 0}, true, 0.5f);
    // About 0.67 seconds at the headless frame rate, past the half-second flight.
    Frames(40);
    EXPECT_NEAR(cam->transform()->position().x, -1, 1e-3f);
    EXPECT_EQ(sub->transform()->position(), cam->transform()->position());
    // The target is 0.2 units away and the last argument asks for at least 1.
    pz->FlyTo({-1.2f, 0, 0}, false, 0.5f, 1);
    EXPECT_NEAR(cam->transform()->position().x, -1, 1e-3f) << "closer than the offset: no flight";

    // The smaller size also matters to the follow checks below: at 3 the camera may go 4.67 from
    // the origin on x and 2 on y, so the targets are reached unclamped. At size 5 it would stop at
    // 1.11.
    pz->ZoomSmooth(5, 3, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(pz->Zoom(), 3);
    EXPECT_FLOAT_EQ(sub->orthographicSize(), 3);

    auto* follow = GameObject::Create("Follow")->AddComponent<Tarnel::TarnelLockCameraFollowTransform>();
    follow->SetPanZoom(pz);
    // A null target switches the component off, and setting a real one switches it on again.
    follow->SetTarget(nullptr);
    EXPECT_FALSE(follow->enabled());
    auto* target = GameObject::Create("Target");
    target->transform()->SetPosition({2, 1, 0});
    follow->SetTarget(target->transform());
    follow->Offset = {0, 0.5f, 0};
    EXPECT_TRUE(follow->enabled());
    Frames(1);
    EXPECT_NEAR(cam->transform()->position().x, 2, 1e-3f);
    // The target's y of 1 plus the offset of 0.5.
    EXPECT_NEAR(cam->transform()->position().y, 1.5f, 1e-3f);
    target->transform()->SetPosition({-3, 0, 0});
    Frames(1);
    EXPECT_NEAR(cam->transform()->position().x, -3, 1e-3f);
}

}  // namespace
}  // namespace fingertest
