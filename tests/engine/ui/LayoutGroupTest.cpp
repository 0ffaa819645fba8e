// Layout groups, layout elements and the content size fitter, run by the UI pass.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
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

}  // namespace
}  // namespace uitest
