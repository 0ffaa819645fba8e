// Layout groups, layout elements and the content size fitter, run by the UI pass.
#include <gtest/gtest.h>

#include <vector>

#include "UITestSupport.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace uitest {
namespace {

class LayoutGroupTest : public UITest {
  protected:
    // Child rect in the group's space, measured from the group's top-left corner (x right, y down).
    static engine::Rect FromTopLeft(RectTransform* group, RectTransform* child) {
        auto g = group->GetWorldCorners();
        auto c = child->GetWorldCorners();
        return {c[1].x - g[1].x, g[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
};

TEST_F(LayoutGroupTest, HorizontalSplitsByPreferredAndFlexibleSizes) {
    RectTransform* g = MakeRect("Row", {0, 0}, {400, 100});
    auto* row = g->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetPadding({10, 10, 5, 5});
    row->SetSpacing(20);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    RectTransform* a = MakeRect("A", {0, 0}, {1, 1}, g);
    RectTransform* b = MakeRect("B", {0, 0}, {1, 1}, g);
    RectTransform* hidden = MakeRect("Hidden", {0, 0}, {1, 1}, g);
    RectTransform* ignored = MakeRect("Ignored", {0, 0}, {33, 33}, g);
    auto* ea = a->gameObject()->AddComponent<LayoutElement>();
    ea->SetPreferredWidth(100);
    ea->SetPreferredHeight(40);
    auto* eb = b->gameObject()->AddComponent<LayoutElement>();
    eb->SetPreferredWidth(50);
    eb->SetFlexibleWidth(1);
    eb->SetMinHeight(60);
    hidden->gameObject()->SetActive(false);
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Canvas::ForceUpdateCanvases();

    // Inner width 380: A 100, spacing 20, B takes the rest (260) as the only flexible child.
    EXPECT_TRUE(Near(FromTopLeft(g, a), {10, 5, 100, 40}));
    EXPECT_TRUE(Near(FromTopLeft(g, b), {130, 5, 260, 60}));
    EXPECT_TRUE(Near(ignored->rect().size(), {33, 33}));
    EXPECT_NEAR(row->preferredWidth(), 10 + 100 + 20 + 50 + 10, 1e-3);
    EXPECT_NEAR(row->minHeight(), 70, 1e-3);

    // No flexible child: the row is placed by the alignment (centre: surplus split both sides).
    eb->SetFlexibleWidth(-1);
    row->SetChildAlignment(TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    float surplus = 400 - (10 + 100 + 20 + 50 + 10);
    EXPECT_NEAR(FromTopLeft(g, a).x, 10 + surplus / 2, 1e-3);
    EXPECT_NEAR(FromTopLeft(g, a).y, 5 + (90 - 40) / 2.f, 1e-3);

    // Too little room: children shrink from preferred towards minimum alike (minimum 40 in all,
    // preferred 190: 100 wide is 40% of the way, so A is 40 and B 20).
    g->SetSizeDelta({100, 100});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(FromTopLeft(g, a).width, 40, 1e-3);
    EXPECT_NEAR(FromTopLeft(g, b).width, 20, 1e-3);
}

TEST_F(LayoutGroupTest, VerticalWithFitterGrowsToContent) {
    RectTransform* g = MakeRect("Column", {0, 0}, {200, 10});
    g->SetPivot({0.5f, 1});
    auto* col = g->gameObject()->AddComponent<VerticalLayoutGroup>();
    col->SetSpacing(4);
    col->SetChildForceExpandHeight(false);
    auto* fit = g->gameObject()->AddComponent<ContentSizeFitter>();
    fit->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i)
        MakeRect("Item" + std::to_string(i), {0, 0}, {1, 1}, g)
            ->gameObject()
            ->AddComponent<LayoutElement>()
            ->SetPreferredHeight(30);
    Vector3 topBefore = g->GetWorldCorners()[1];
    Frames(1);  // the pass runs in the render step
    EXPECT_NEAR(g->rect().height, 3 * 30 + 2 * 4, 1e-3);
    EXPECT_NEAR(g->GetWorldCorners()[1].y, topBefore.y, 1e-3);  // grew downwards from its top pivot
    RectTransform* third = RectTransform::Of(g->transform()->GetChild(2));
    EXPECT_TRUE(Near(FromTopLeft(g, third), {0, 68, 200, 30}));  // full width (force expand)
}

TEST_F(LayoutGroupTest, GridFillsFromTheStartCorner) {
    RectTransform* g = MakeRect("Grid", {0, 0}, {230, 300});
    auto* grid = g->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    grid->SetPadding({5, 5, 5, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("Cell" + std::to_string(i), {0, 0}, {1, 1}, g));
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        GridLayoutGroup::Constraint constraint;
        int count;
        Vector2 cell3;  // top-left of the fourth cell, from the group's top-left
    };
    const Case cases[] = {
        // 230 wide: two columns (5 + 100 + 10 + 100 = 215 <= 225).
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {115, 60}},
        {GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {5, 60}},
        {GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         0,
         {115, 60}},
        // Three rows fixed, filled column by column: the fourth cell starts column two.
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::FixedRowCount,
         3,
         {115, 5}},
        {GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         1,
         {5, 170}},
    };
    for (const auto& c : cases) {
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        if (c.count) grid->SetConstraintCount(c.count);
        Canvas::ForceUpdateCanvases();
        engine::Rect r = FromTopLeft(g, cells[3]);
        EXPECT_TRUE(Near(Vector2{r.x, r.y}, c.cell3))
            << static_cast<int>(c.corner) << " " << static_cast<int>(c.axis);
        EXPECT_TRUE(Near(r.size(), {100, 50}));
    }
    // Preferred sizes follow the constraint: one column of five rows.
    EXPECT_NEAR(grid->preferredHeight(), 10 + 5 * 50 + 4 * 5, 1e-3);
    EXPECT_NEAR(grid->preferredWidth(), 10 + 100, 1e-3);
}

// The three sizes read at once follow the single reads: priority first, the larger on a tie,
// unset (-1) values ignored, the preferred size at least the minimum.
TEST_F(LayoutGroupTest, SizesReadTogetherMatchTheSingleReads) {
    struct Element {
        int priority;
        float min, preferred, flexible;
    };
    const std::vector<std::vector<Element>> cases = {
        {},
        {{0, 10, 40, -1}},
        {{0, 10, 40, 1}, {0, 20, 30, 2}},   // tie: the larger of each
        {{1, -1, 25, -1}, {0, 30, 90, 3}},  // priority wins the preferred; min from the lower one
        {{0, 50, 20, -1}},                  // preferred raised to the minimum
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        RectTransform* rt = MakeRect("Item", {0, 0}, {1, 1});
        for (const Element& e : cases[i]) {
            auto* le = rt->gameObject()->AddComponent<LayoutElement>();
            le->SetLayoutPriority(e.priority);
            le->SetMinWidth(e.min);
            le->SetPreferredWidth(e.preferred);
            le->SetFlexibleWidth(e.flexible);
        }
        float min, preferred, flexible;
        LayoutUtility::GetSizes(rt, 0, min, preferred, flexible);
        EXPECT_EQ(min, LayoutUtility::GetMinSize(rt, 0));
        EXPECT_EQ(preferred, LayoutUtility::GetPreferredSize(rt, 0));
        EXPECT_EQ(flexible, LayoutUtility::GetFlexibleSize(rt, 0));
        Object::DestroyImmediate(rt->gameObject());
    }
}

// The pass skips the controllers while nothing they read has changed: each kind of input must still
// reach them, on drawn and on skipped frames (where the draw and hit lists are built when read).
TEST_F(LayoutGroupTest, LayoutFollowsEachInputAfterSettling) {
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "frames skipped" : "frames drawn");
        Renderer::SetFramesSkipped(skipped);
        RectTransform* g = MakeRect("Column", {0, 0}, {300, 1200});
        auto* col = g->gameObject()->AddComponent<VerticalLayoutGroup>();
        col->SetChildForceExpandHeight(false);
        col->SetChildControlHeight(true);
        // Heights: the label's wrapped text, the element's preferred 50, the bare rect's 0 (no
        // component at all) with spacing 10 between each.
        col->SetSpacing(10);
        auto* text = MakeRect("Label", {0, 0}, {1, 1}, g)->gameObject()->AddComponent<Text>();
        text->SetFontSize(40);
        text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
        text->SetText("one");
        auto* element = MakeRect("Element", {0, 0}, {1, 1}, g)->gameObject()->AddComponent<LayoutElement>();
        element->SetPreferredHeight(50);
        RectTransform* bare = MakeRect("Bare", {0, 0}, {1, 1}, g);
        RectTransform* last = MakeRect("Last", {0, 0}, {1, 1}, g);
        last->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(30);
        Image* button = last->gameObject()->AddComponent<Image>();
        Frames(3);
        auto top = [&](RectTransform* rt) { return FromTopLeft(g, rt).y; };
        // Two frames with no change leave the controllers at rest: each change below must wake them.
        auto idle = [&] { Frames(2); };
        // One frame after a change the last child's top is `want`; then the controllers rest again.
        auto settlesAt = [&](float want) {
            Frames(1);
            EXPECT_NEAR(top(last), want, 1e-3);
            idle();
        };
        const float line = text->preferredHeight();
        ASSERT_GT(line, 0);
        ASSERT_NEAR(top(last), line + 50 + 3 * 10, 1e-3);
        idle();

        bare->gameObject()->SetActive(false);  // a child with nothing but its rect leaves
        settlesAt(line + 50 + 2 * 10);
        bare->gameObject()->SetActive(true);
        settlesAt(line + 50 + 3 * 10);

        text->SetText("a text long enough to wrap onto several lines in three hundred units");
        Frames(1);
        const float lines = text->preferredHeight();
        EXPECT_GT(lines, 1.5f * line);
        EXPECT_NEAR(top(last), lines + 50 + 3 * 10, 1e-3);
        idle();

        element->SetPreferredHeight(80);
        settlesAt(lines + 80 + 3 * 10);

        // An image's preferred height follows the sprite it shows: 20, then its override's 60.
        auto* picture = element->gameObject()->AddComponent<Image>();
        element->SetPreferredHeight(-1);
        picture->SetSprite(Sprite::Create("short", Texture::CreateSolid(8, 20, {255, 255, 255, 255})));
        settlesAt(lines + 20 + 3 * 10);
        picture->SetOverrideSprite(Sprite::Create("tall", Texture::CreateSolid(8, 60, {255, 255, 255, 255})));
        settlesAt(lines + 60 + 3 * 10);
        picture->SetPixelsPerUnitMultiplier(2);
        settlesAt(lines + 30 + 3 * 10);
        element->SetPreferredHeight(80);
        picture->SetOverrideSprite(nullptr);
        settlesAt(lines + 80 + 3 * 10);

        last->SetAnchoredPosition({0, -900});  // moved from outside: the group puts it back
        settlesAt(lines + 80 + 3 * 10);

        // A raycast finds the last child where the group put it, though nothing may have drawn it.
        auto c = last->GetWorldCorners();
        Vector2 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        auto hits = EventSystem::RaycastScreenPoint(centre);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject, button->gameObject());

        Object::Destroy(g->gameObject());
        Frames(1);
    }
    Renderer::SetFramesSkipped(false);
}

// A change away from the controllers still reaches them when they read it: a resize two levels
// above a group (through the stretched rects between), a fitter's own text, a reparent into a group.
// A change they cannot read (a lone rect under a plain parent) leaves their results as they were.
TEST_F(LayoutGroupTest, ChangesAboveAndBesideAGroupReachItWhenItReadsThem) {
    for (bool skipped : {false, true}) {
        SCOPED_TRACE(skipped ? "frames skipped" : "frames drawn");
        Renderer::SetFramesSkipped(skipped);
        RectTransform* outer = MakeRect("Outer", {0, 0}, {400, 600});
        RectTransform* middle = MakeRect("Middle", {0, 0}, {0, 0}, outer);
        RectTransform* column = MakeRect("Column", {0, 0}, {0, 0}, middle);
        for (RectTransform* stretched : {middle, column}) {
            stretched->SetAnchorMin({0, 0});
            stretched->SetAnchorMax({1, 1});
        }
        auto* col = column->gameObject()->AddComponent<VerticalLayoutGroup>();
        col->SetChildForceExpandHeight(false);
        col->SetChildControlWidth(true);
        RectTransform* row = MakeRect("Row", {0, 0}, {1, 1}, column);
        row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(40);
        auto* label = MakeRect("Label", {0, 0}, {1, 1})->gameObject()->AddComponent<Text>();
        label->SetFontSize(40);
        label->SetText("a");
        auto* fit = label->gameObject()->AddComponent<ContentSizeFitter>();
        fit->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        RectTransform* lone = MakeRect("Lone", {0, 0}, {10, 10}, MakeRect("Plain", {0, 0}, {50, 50}));
        Frames(3);
        EXPECT_NEAR(row->rect().width, 400, 1e-3);
        const float narrow = label->rectTransform()->rect().width;
        Frames(2);  // at rest

        outer->SetSizeDelta({250, 600});
        Frames(1);
        EXPECT_NEAR(row->rect().width, 250, 1e-3) << "the group's width follows its grandparent's";

        label->SetText("a much longer line");
        Frames(1);
        EXPECT_GT(label->rectTransform()->rect().width, 2 * narrow) << "the fitter follows its text";

        RectTransform* moved = MakeRect("Moved", {0, 0}, {1, 1});
        moved->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(25);
        Frames(2);
        moved->transform()->SetParent(column, false);
        Frames(1);
        EXPECT_NEAR(FromTopLeft(column, moved).y, 40, 1e-3) << "a child moved in is placed";
        EXPECT_NEAR(moved->rect().width, 250, 1e-3);

        lone->SetAnchorMax({0.7f, 0.7f});
        lone->SetAnchoredPosition({5, 5});
        Frames(1);
        EXPECT_NEAR(row->rect().width, 250, 1e-3);
        EXPECT_NEAR(FromTopLeft(column, moved).y, 40, 1e-3);
        EXPECT_NEAR(lone->rect().width, 0.2f * 50 + 10, 1e-3) << "the lone rect keeps its own change";

        for (RectTransform* r : {outer, label->rectTransform(), lone->parentRect()})
            Object::Destroy(r->gameObject());
        Frames(1);
    }
    Renderer::SetFramesSkipped(false);
}

}  // namespace
}  // namespace uitest
