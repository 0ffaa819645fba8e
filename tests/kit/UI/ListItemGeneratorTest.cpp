// List item generator rows and the rectangle placement helpers.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "kit/Util/Utils/UI/ListItemGenerator.h"
#include "kit/Util/Utils/UI/RectTransformUtils.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using Tarnel::ListItemGenerator;
using Tarnel::RectTransformUtils;

// Marks a row and carries a value, so a test can tell that a clone took over the state of row 0.
struct RowMark : engine::Behaviour {
    int value = 0;
};

// A generator with a single authored row, already placed in the container. That row is shown like
// the others and is also the template for the clones.
class ListItemGeneratorTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* root = GameObject::Create("List");
        gen = root->AddComponent<ListItemGenerator>();
        container = GameObject::Create("Content", root->transform());
        row0 = GameObject::Create("Row", container->transform());
        mark = row0->AddComponent<RowMark>();
        gen->_container = container->transform();
        gen->_lstAllItems.emplace_back(row0);
    }
    int ActiveChildren() const {
        int n = 0;
        // The flag adds as 0 or 1. It is each row's own flag, so the state of the parents does not
        // affect the count.
        for (auto& c : container->children()) n += c->activeSelf();
        return n;
    }
    ListItemGenerator* gen = nullptr;
    GameObject* container = nullptr;
    GameObject* row0 = nullptr;
    RowMark* mark = nullptr;
};

// Rows are a pool that grows and never shrinks: asking for 5 clones four rows, and asking for 3
// afterwards hides the last two but keeps them for later use.
TEST_F(ListItemGeneratorTest, GrowsByCloningRowZeroAndOnlyHidesOnShrink) {
    mark->value = 7;  // a clone copies row 0 as it is now
    const auto& shown = gen->Setup(5);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(gen->_lstAllItems.size(), 5u);
    EXPECT_EQ(container->children().size(), 5u);
    EXPECT_EQ(shown[4]->GetComponent<RowMark>()->value, 7);
    EXPECT_EQ(shown[4]->transform()->parent(), container->transform());

    const auto& again = gen->Setup(3);
    // Because the list is shared, a caller who keeps the reference sees it change with the next
    // plain call: shown holds 3 rows here as well.
    EXPECT_EQ(&again, &shown);  // the plain form hands back the same list object
    EXPECT_EQ(again.size(), 3u);
    EXPECT_EQ(gen->_lstAllItems.size(), 5u);
    EXPECT_EQ(ActiveChildren(), 3);
    EXPECT_FALSE(gen->_lstAllItems[3]->activeSelf());
    EXPECT_FALSE(gen->_lstAllItems[4]->activeSelf());
}

// A count below zero is treated like zero. The rows made earlier are hidden, not destroyed, so the
// pool still has 3.
TEST_F(ListItemGeneratorTest, ZeroOrNegativeCountHidesEveryRow) {
    gen->Setup(3);
    for (int n : {0, -2}) {
        EXPECT_TRUE(gen->Setup(n).empty()) << n;
        EXPECT_EQ(ActiveChildren(), 0) << n;
        EXPECT_EQ(gen->_lstAllItems.size(), 3u) << n;
    }
}

// The typed form returns its list by value. Both calls find the same rows, so the contents are
// equal, yet a later call cannot alter a list already handed out.
TEST_F(ListItemGeneratorTest, GenericFormReturnsNewListsOfTheRowComponent) {
    auto a = gen->Setup<RowMark>(2);
    auto b = gen->Setup<RowMark>(2);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0], mark);
    EXPECT_NE(a[1], nullptr);
    EXPECT_EQ(a, b);
    EXPECT_NE(&a, &b);
    // A row without the component gives an empty entry.
    auto none = gen->Setup<engine::RectTransform>(1);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], nullptr);
}

// The tab on row 0 starts switched off. The typed call clones a row and leaves it off, the plain
// call for 2 finds enough rows and leaves it off, and the plain call for 3 has to clone and
// switches it on.
TEST_F(ListItemGeneratorTest, OnlyThePlainFormMakesRowZerosTabInteractiveWhenItClones) {
    row0->AddComponent<engine::Button>();
    auto* tab = row0->AddComponent<Orvik::UIZunTab>();
    tab->SetInteraction(false);
    ASSERT_FALSE(tab->Interaction());
    gen->Setup<RowMark>(2);
    EXPECT_FALSE(tab->Interaction());
    gen->Setup(2);  // no clone needed
    EXPECT_FALSE(tab->Interaction());
    gen->Setup(3);
    EXPECT_TRUE(tab->Interaction());
}

// With no row to copy from, both forms give up, log one error each and leave the pool empty.
TEST_F(ListItemGeneratorTest, WithoutAnAuthoredRowItLogsAndReturnsEmpty) {
    gen->_lstAllItems.clear();
    EXPECT_TRUE(gen->Setup(3).empty());
    EXPECT_TRUE(gen->Setup<RowMark>(3).empty());
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 2);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[ListItemGenerator]: need at least 1 item for prefab!"));
    EXPECT_TRUE(gen->_lstAllItems.empty());
}

class RectTransformUtilsTest : public testsupport::HeadlessTest {
  protected:
    // Makes a root rectangle of the given size. Having no parent, its anchors and position are not
    // affected by another rectangle.
    engine::RectTransform* NewRect(const char* name, engine::Vector2 size) {
        auto* go = GameObject::Create<engine::RectTransform>(name);
        auto* rt = engine::RectTransform::Of(go->transform());
        rt->SetSizeDelta(size);
        return rt;
    }
};

// The codes read like a 3 x 3 grid from the upper left: 2 is the upper right (1, 1), 4 the centre,
// 6 the lower left (0, 0) and 8 the lower right (1, 0).
TEST_F(RectTransformUtilsTest, CornerCodesRoundTripAndOutOfRangeCodesAreCentre) {
    auto* rt = NewRect("R", {10, 10});
    for (int code = 0; code <= 8; ++code) {
        RectTransformUtils::SetAnchorCorner(rt, code);
        EXPECT_EQ(RectTransformUtils::GetAnchorCorner(rt), code);
    }
    EXPECT_EQ(RectTransformUtils::GetAnchorMinMaxByCorner(2), (engine::Vector2{1, 1}));
    EXPECT_EQ(RectTransformUtils::GetAnchorMinMaxByCorner(6), (engine::Vector2{0, 0}));
    for (int bad : {9, -1})
        EXPECT_EQ(RectTransformUtils::GetAnchorMinMaxByCorner(bad), (engine::Vector2{.5f, .5f}));

    // Reading and setting treat a bad code differently: the lookup above falls back to the centre,
    // while the setter leaves the anchors alone. Starting from 8 shows this, as a fallback would
    // give (0.5, 0.5).
    RectTransformUtils::SetAnchorCorner(rt, 8);
    RectTransformUtils::SetAnchorCorner(rt, 9);  // unchanged
    EXPECT_EQ(rt->anchorMin(), (engine::Vector2{1, 0}));
    EXPECT_EQ(rt->anchorMax(), (engine::Vector2{1, 0}));

    // Stretched anchors differ in minimum and maximum, so they are no single corner, and the
    // answer is the centre code.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});  // stretched
    EXPECT_EQ(RectTransformUtils::GetAnchorCorner(rt), 4);
}

// The centre may move by half the difference in size: (1000 - 200) / 2 = 400 across and (2000 -
// 100) / 2 = 950 up and down. So -900 becomes -400, 949 stays, -2000 becomes -950, and z passes
// through.
TEST_F(RectTransformUtilsTest, KeepFullyOnScreenClampsEachAxisAndKeepsZ) {
    auto* canvas = NewRect("Canvas", {1000, 2000});
    auto* rt = NewRect("Tip", {200, 100});
    struct Case {
        engine::Vector3 in, out;
    };
    const Case cases[] = {
        {{-900, 0, 5}, {-400, 0, 5}},
        {{401, 949, 0}, {400, 949, 0}},
        {{12, -2000, -1}, {12, -950, -1}},
    };
    for (const auto& c : cases) {
        const auto got = RectTransformUtils::KeepFullyOnScreen(rt, canvas, c.in);
        EXPECT_EQ(got, c.out) << c.in.x << "," << c.in.y;
    }
}

// The source gives x and y, the target only its depth, so (100, 200, 0) becomes (100, 200, 5).
// Without a source the result is the zero vector.
TEST_F(RectTransformUtilsTest, ConvertPositionLandsOnTheTargetPlane) {
    auto* from = NewRect("From", {10, 10});
    auto* to = NewRect("To", {10, 10});
    from->SetPosition({100, 200, 0});
    to->SetPosition({-3, 4, 5});
    // Overlay canvases on both sides: the same screen point, at the target's depth.
    EXPECT_EQ(RectTransformUtils::ConvertPositionBetweenTwoRectTransform(from, nullptr, to, nullptr),
              (engine::Vector3{100, 200, 5}));
    EXPECT_EQ(RectTransformUtils::ConvertPositionBetweenTwoRectTransform(nullptr, nullptr, to, nullptr),
              (engine::Vector3{0, 0, 0}));
}

}  // namespace
