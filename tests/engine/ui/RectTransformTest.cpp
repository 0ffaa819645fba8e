// Layout math of rect transforms: anchors, pivots, offsets, resizes and screen conversions.
#include <gtest/gtest.h>

#include <functional>

#include "UITestSupport.h"
#include "engine/ui/RectTransformUtility.h"

namespace uitest {
namespace {

class RectTransformTest : public UITest {};

struct PlacementCase {
    const char* name;
    Vector2 parentPivot;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    engine::Rect expectedRect;  // local, around the pivot
    Vector2 expectedLocal;      // pivot in the parent's local space
};

TEST_F(RectTransformTest, PlacementFromAnchorsAndPivot) {
    // Parent: 200 x 100.
    const PlacementCase cases[] = {
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {50, 40},
         {-25, -20, 50, 40},
         {10, 20}},
        {"stretch with inset",
         {0.5f, 0.5f},
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {-90, -45, 180, 90},
         {0, 0}},
        {"top-left corner",
         {0.5f, 0.5f},
         {0, 1},
         {0, 1},
         {0, 1},
         {5, -5},
         {30, 30},
         {0, -30, 30, 30},
         {-95, 45}},
        {"parent pivot at its corner",
         {0, 0},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 2},
         {10, 10},
         {-5, -5, 10, 10},
         {101, 52}},
        {"stretch x, pivot right",
         {0.5f, 0.5f},
         {0, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {-4, 0},
         {-10, 20},
         {-190, -10, 190, 20},
         {96, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeRect("P", {0, 0}, {200, 100});
        parent->SetPivot(c.parentPivot);
        RectTransform* rt = MakeRect("C", {0, 0}, {0, 0}, parent);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        EXPECT_TRUE(Near(rt->rect(), c.expectedRect));
        Vector3 lp = rt->localPosition();
        EXPECT_TRUE(Near(Vector2{lp.x, lp.y}, c.expectedLocal));
        Object::DestroyImmediate(parent->gameObject());
    }
}

TEST_F(RectTransformTest, OffsetsAndSizeHelpersKeepTheOtherEdges) {
    RectTransform* parent = MakeRect("P", {0, 0}, {200, 100});
    RectTransform* rt = MakeRect("C", {0, 0}, {0, 0}, parent);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetOffsetMin({10, 5});
    rt->SetOffsetMax({-30, -15});
    // Edges: left 10 in, right 30 in, bottom 5 in, top 15 in.
    EXPECT_TRUE(Near(rt->offsetMin(), {10, 5}));
    EXPECT_TRUE(Near(rt->offsetMax(), {-30, -15}));
    EXPECT_TRUE(Near(rt->rect().size(), {160, 80}));
    auto wc = rt->GetWorldCorners();
    auto pc = parent->GetWorldCorners();
    EXPECT_NEAR(wc[0].x - pc[0].x, 10, 1e-3);
    EXPECT_NEAR(pc[2].y - wc[2].y, 15, 1e-3);

    // Resizing along an axis keeps the pivot where it is.
    RectTransform* box = MakeRect("B", {20, 10}, {40, 40}, parent);
    box->SetPivot({0, 1});
    Vector3 before = box->GetWorldCorners()[1];  // upper left = the pivot
    box->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 90);
    box->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 15);
    auto after = box->GetWorldCorners();
    EXPECT_TRUE(Near(Vector2{after[1].x, after[1].y}, Vector2{before.x, before.y}));
    EXPECT_TRUE(Near(box->rect().size(), {90, 15}));

    // Stretched anchors: the size is the anchors' span plus the delta.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 50);
    EXPECT_NEAR(rt->rect().width, 50, 1e-3);
    EXPECT_NEAR(rt->sizeDelta().x, -150, 1e-3);
}

TEST_F(RectTransformTest, InsetFromParentEdges) {
    RectTransform* parent = MakeRect("P", {0, 0}, {200, 100});
    struct Case {
        RectTransform::Edge edge;
        float inset, size;
        float lo, hi;  // expected edges along the axis, in the parent's local space
    };
    const Case cases[] = {
        {RectTransform::Edge::Left, 10, 50, -90, -40},
        {RectTransform::Edge::Right, 10, 50, 40, 90},
        {RectTransform::Edge::Bottom, 5, 20, -45, -25},
        {RectTransform::Edge::Top, 5, 20, 25, 45},
    };
    for (const auto& c : cases) {
        RectTransform* rt = MakeRect("C", {0, 0}, {10, 10}, parent);
        rt->SetPivot({0.3f, 0.8f});
        rt->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        auto wc = rt->GetWorldCorners();
        auto pc = parent->GetWorldCorners();
        bool vertical = c.edge == RectTransform::Edge::Top || c.edge == RectTransform::Edge::Bottom;
        Vector2 centre{(pc[0].x + pc[2].x) / 2, (pc[0].y + pc[2].y) / 2};
        float lo = vertical ? wc[0].y - centre.y : wc[0].x - centre.x;
        float hi = vertical ? wc[2].y - centre.y : wc[2].x - centre.x;
        EXPECT_NEAR(lo, c.lo, 1e-3) << static_cast<int>(c.edge);
        EXPECT_NEAR(hi, c.hi, 1e-3) << static_cast<int>(c.edge);
        Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(RectTransformTest, ParentResizeMovesAnchoredChildrenAndSetPositionKeepsWorld) {
    RectTransform* parent = MakeRect("P", {0, 0}, {200, 100});
    RectTransform* rt = MakeRect("C", {-10, 0}, {20, 20}, parent);
    rt->SetAnchorMin({1, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    EXPECT_NEAR(rt->localPosition().x, 90, 1e-3);
    parent->SetSizeDelta({400, 100});
    EXPECT_NEAR(rt->localPosition().x, 190, 1e-3);  // still 10 inside the right edge
    EXPECT_TRUE(Near(rt->anchoredPosition(), {-10, 0}));

    // Setting a world position writes the anchored position that puts the pivot there.
    rt->SetPosition({Screen({0, 0}).x + 7, Screen({0, 0}).y + 3, 0});
    EXPECT_TRUE(Near(rt->anchoredPosition(), {7 - 200, 3}));

    // Re-parenting with the world position kept.
    RectTransform* other = MakeRect("O", {100, 100}, {50, 50});
    Vector3 world = rt->position();
    rt->SetParent(other, true);
    EXPECT_NEAR(rt->position().x, world.x, 1e-3);
    EXPECT_NEAR(rt->position().y, world.y, 1e-3);
}

// World positions read before a change above them are not kept past it: a resize of the parent, an
// anchored move, and a copy under another parent.
TEST_F(RectTransformTest, WorldPositionsFollowTheRectsAboveThem) {
    RectTransform* parent = MakeRect("P", {0, 0}, {200, 100});
    RectTransform* rt = MakeRect("C", {-10, 0}, {20, 20}, parent);
    rt->SetAnchorMin({1, 0.5f});
    rt->SetAnchorMax({1, 0.5f});
    RectTransform* leaf = MakeRect("L", {3, 0}, {4, 4}, rt);
    const float unit = parent->lossyScale().x;  // world units per canvas unit
    const float x0 = leaf->position().x;
    parent->SetSizeDelta({400, 100});  // the right edge, and C on it, move 100 right
    EXPECT_NEAR(leaf->position().x - x0, 100 * unit, 1e-3);
    rt->SetAnchoredPosition({-30, 0});
    EXPECT_NEAR(leaf->position().x - x0, 80 * unit, 1e-3);
    RectTransform* other = MakeRect("O", {50, 50}, {400, 100});
    GameObject* copy = Object::Instantiate(rt->gameObject(), other);
    Transform* copyLeaf = copy->transform()->GetChild(0);
    EXPECT_NEAR(copyLeaf->position().x - other->position().x, leaf->position().x - parent->position().x,
                1e-3);
    EXPECT_NEAR(copyLeaf->position().y - other->position().y, leaf->position().y - parent->position().y,
                1e-3);
}

// Kept rects follow each change that reaches them: a grandparent's size, anchors and pivot, a move
// under another parent, and a plain transform between two rects (which cuts the chain).
TEST_F(RectTransformTest, KeptRectsFollowEveryChangeAboveThem) {
    RectTransform* top = MakeRect("Top", {0, 0}, {200, 100});
    RectTransform* mid = MakeRect("Mid", {0, 0}, {0, 0}, top);
    mid->SetAnchorMin({0, 0});
    mid->SetAnchorMax({1, 1});  // stretched: the size of Top
    RectTransform* leaf = MakeRect("Leaf", {0, 0}, {-10, 0}, mid);
    leaf->SetAnchorMin({0, 0});
    leaf->SetAnchorMax({0.5f, 1});  // half of Mid's width, less 10
    RectTransform* other = MakeRect("Other", {0, 0}, {60, 40});
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector2 leafSize;
    };
    const Step steps[] = {
        {"as built", [] {}, {90, 100}},
        {"the top wider",
         [&] {
             top->SetSizeDelta({400, 100});
         },
         {190, 100}},
        {"the top's size by an edge",
         [&] { top->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 50); },
         {190, 50}},
        {"the middle's anchors",
         [&] {
             mid->SetAnchorMax({0.5f, 1});
         },
         {90, 50}},
        {"the middle under another parent",
         [&] { mid->transform()->SetParent(other->transform(), false); },
         {5, 40}},
        {"a plain transform between",
         [&] {
             GameObject* plain = GameObject::Create("Plain", other->transform());
             mid->transform()->SetParent(plain->transform(), false);
         },
         {-10, 0}},
        {"the old parent changes nothing now",
         [&] {
             other->SetSizeDelta({600, 400});
         },
         {-10, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Read before the change as well, so a kept value would show.
        (void)leaf->rect();
        s.change();
        EXPECT_TRUE(Near(leaf->rect().size(), s.leafSize))
            << leaf->rect().width << " x " << leaf->rect().height;
    }
}

TEST_F(RectTransformTest, CopiesUnderAnotherParentKeepTheirAnchoring) {
    RectTransform* small = MakeRect("Small", {0, 0}, {100, 100});
    RectTransform* big = MakeRect("Big", {0, 0}, {400, 400});
    RectTransform* rt = MakeRect("Corner", {-10, -10}, {20, 20}, small);
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    GameObject* copy = Object::Instantiate(rt->gameObject(), big);
    auto* crt = RectTransform::Of(copy->transform());
    EXPECT_TRUE(Near(crt->anchoredPosition(), {-10, -10}));
    // 10 inside the big parent's upper-right corner, without waiting for a layout pass.
    EXPECT_NEAR(copy->transform()->position().x - big->position().x, 190, 1e-3);
    EXPECT_NEAR(copy->transform()->position().y - big->position().y, 190, 1e-3);
}

TEST_F(RectTransformTest, CanvasRootFollowsScreenAndScaler) {
    // Reference 1080 x 1920, match width: a 540-wide screen halves the canvas scale.
    Platform::SetScreenSize(540, 960);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5);
    EXPECT_TRUE(Near(root->rect().size(), {1080, 1920}));

    // A wider screen with match height uses the height ratio; in between blends in log space.
    Platform::SetScreenSize(1440, 1920);
    scaler->SetMatchWidthOrHeight(1);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 1.f, 1e-5);
    EXPECT_TRUE(Near(root->rect().size(), {1440, 1920}));
    EXPECT_NEAR(scaler->ComputeScaleFactor({2160, 1920}), 1.f, 1e-5);
    scaler->SetMatchWidthOrHeight(0.5f);
    EXPECT_NEAR(scaler->ComputeScaleFactor({2160, 960}), 1.f, 1e-5);  // 2x wide, 0.5x high
    EXPECT_NEAR(scaler->ComputeScaleFactor({0, 0}), 1.f, 1e-5);       // no screen: no scaling

    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(2);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 2.f, 1e-5);
    EXPECT_TRUE(Near(root->rect().size(), {720, 960}));
}

TEST_F(RectTransformTest, ScreenToLocalThroughOverlayCanvas) {
    Platform::SetScreenSize(540, 960);  // canvas scale 0.5
    Canvas::ForceUpdateCanvases();
    RectTransform* rt = MakeRect("C", {100, -200}, {80, 40});
    rt->SetPivot({0, 0});
    rt->SetLocalEulerAngles({0, 0, 90});
    Vector2 local;
    // The pivot of rt is at canvas (100, -200), i.e. screen (270 + 50, 480 - 100).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {320, 380}, nullptr, local));
    EXPECT_TRUE(Near(local, {0, 0}));
    // Rotated a quarter turn: screen +y is local +x; 10 screen pixels are 20 canvas units.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {320, 390}, nullptr, local));
    EXPECT_TRUE(Near(local, {20, 0}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {315, 390}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {325, 390}));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(nullptr, {0, 0}, nullptr, local));
}

}  // namespace
}  // namespace uitest
