// Pointer routing to toggles, sliders, scroll rects, the recycled list and dropdowns.
#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RecycledListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {
namespace {

class ControlsTest : public UITest {};

TEST_F(ControlsTest, TogglesFlipOnClickAndGroupsKeepOneOn) {
    auto* groupGo = MakeRect("Group", {0, 0}, {600, 100});
    auto* group = groupGo->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Image* bg = Box("T" + std::to_string(i), {-200.f + 200 * i, 0}, {100, 100}, groupGo);
        Image* check = Box("Check", {0, 0}, {50, 50}, bg->transform());
        check->SetRaycastTarget(false);
        auto* t = bg->gameObject()->AddComponent<Toggle>();
        t->SetGraphic(check);
        t->SetToggleTransition(Toggle::ToggleTransition::None);
        t->SetGroup(group);
        t->onValueChanged().Subscribe(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "on" : "off")); });
        toggles.push_back(t);
    }
    Frames(1);  // the group's Start turns the first member on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(toggles[0]->graphic()->tintColor().a, 1.f);
    EXPECT_EQ(toggles[1]->graphic()->tintColor().a, 0.f);

    log.clear();
    Tap(Screen({200, 0}));
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(log, (std::vector<std::string>{"0off", "2on"}));
    // The last one on cannot be switched off by a click unless the group allows it.
    Tap(Screen({200, 0}));
    EXPECT_TRUE(toggles[2]->isOn());
    group->SetAllowSwitchOff(true);
    Tap(Screen({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());

    // Without notifying: the value changes, the handlers hear nothing.
    log.clear();
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"1off", "0on"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));
}

TEST_F(ControlsTest, SliderFollowsPressAndDrag) {
    RectTransform* s = MakeRect("Slider", {0, 0}, {400, 40});
    s->gameObject()->AddComponent<Image>();
    RectTransform* fillArea = MakeRect("FillArea", {0, 0}, {0, 0}, s);
    fillArea->SetAnchorMin({0, 0});
    fillArea->SetAnchorMax({1, 1});
    RectTransform* fill = MakeRect("Fill", {0, 0}, {0, 0}, fillArea);
    RectTransform* handleArea = MakeRect("HandleArea", {0, 0}, {-40, 0}, s);  // 20 in from each end
    handleArea->SetAnchorMin({0, 0});
    handleArea->SetAnchorMax({1, 1});
    RectTransform* handle = MakeRect("Handle", {0, 0}, {40, 40}, handleArea);
    auto* slider = s->gameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged().Subscribe([&](float v) { values.push_back(v); });

    // Press at a quarter of the handle area: 360 wide, from -180: x = -90.
    Pointer(PointerPhase::Down, Screen({-90, 0}));
    EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-5);
    EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-5);
    // Drag starts on the first move (no threshold) and follows; beyond the end clamps.
    Pointer(PointerPhase::Move, Screen({-86, 0}));
    EXPECT_NEAR(slider->value(), 2.5f + 4 * 10 / 360.f, 1e-4);
    Pointer(PointerPhase::Move, Screen({900, 0}));
    Pointer(PointerPhase::Up, Screen({900, 0}));
    EXPECT_EQ(slider->value(), 10.f);
    EXPECT_EQ(values.size(), 3u);

    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.f);
    slider->SetValueWithoutNotify(7.6f);
    EXPECT_EQ(slider->value(), 8.f);
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 0.f);
    slider->SetDirection(Slider::Direction::RightToLeft);
    slider->SetValue(2);
    EXPECT_NEAR(fill->anchorMin().x, 0.8f, 1e-5);
    EXPECT_NEAR(fill->anchorMax().x, 1.f, 1e-5);

    slider->SetInteractable(false);
    Pointer(PointerPhase::Down, Screen({0, 0}));
    Pointer(PointerPhase::Up, Screen({0, 0}));
    EXPECT_EQ(slider->value(), 2.f);
}

// A 400-high viewport over a list of 1,000 rows of 100 (one taller kind every tenth row).
class ListTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        view = MakeRect("Scroll", {0, 0}, {300, 400});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Clamped);
        content = MakeRect("Content", {0, 0}, {0, 0}, view);
        scroll->SetContent(content);
        list = view->gameObject()->AddComponent<RecycledListView>();
        RectTransform* row = MakeRect("Row", {0, 0}, {300, 100}, content);
        row->gameObject()->AddComponent<Image>();
        RectTransform* big = MakeRect("Big", {0, 0}, {300, 250}, content);
        big->gameObject()->AddComponent<Image>();
        list->AddTemplate("row", row->gameObject());
        list->AddTemplate("big", big->gameObject());
        list->templateForIndex = [](int i) { return i % 10 == 9 ? "big" : "row"; };
        list->onBindRow = [this](int i, GameObject* go) {
            ++binds;
            go->SetName(go->name() + ":" + std::to_string(i));
        };
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    RecycledListView* list = nullptr;
    int binds = 0;
};

TEST_F(ListTest, RowsAreReusedAsTheListScrolls) {
    list->SetItemCount(1000);
    // 900 rows of 100 and 100 of 250.
    EXPECT_NEAR(content->rect().height, 900 * 100 + 100 * 250, 1e-2);
    EXPECT_EQ(list->firstVisibleIndex(), 0);
    EXPECT_EQ(list->lastVisibleIndex(), 3);
    EXPECT_EQ(list->createdRowCount(), 4);
    EXPECT_EQ(TopHit(Screen({0, 150})), "row:0");

    // Far down: the rows are the same objects, bound to new indexes.
    list->ScrollToIndex(500, 0);
    EXPECT_EQ(list->firstVisibleIndex(), 500);
    EXPECT_NEAR(list->RowOffset(500), 500 * 100 + 50 * 150, 1e-2);
    EXPECT_LE(list->createdRowCount(), 6);
    ASSERT_NE(list->GetRow(500), nullptr);
    EXPECT_EQ(list->GetRow(499), nullptr);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopHit(Screen({0, 150})).substr(0, 3), "row");
    EXPECT_EQ(TopHit(Screen({0, 150})).substr(TopHit(Screen({0, 150})).rfind(':')), ":500");

    // Scrolling a full page through the whole list never makes more than a screenful of rows.
    for (int i = 0; i < 1000; i += 3) list->ScrollToIndex(i, 0);
    EXPECT_LE(list->createdRowCount(), 8);
    // The end clamps: the last row sits at the bottom of the view.
    list->ScrollToIndex(999, 0);
    EXPECT_EQ(list->lastVisibleIndex(), 999);
    EXPECT_NEAR(content->anchoredPosition().y, content->rect().height - 400, 1e-2);

    // Refresh rebinds what is shown; a shorter list drops rows past its end.
    int before = binds;
    list->Refresh();
    EXPECT_EQ(binds - before, list->lastVisibleIndex() - list->firstVisibleIndex() + 1);
    list->SetItemCount(2);
    EXPECT_EQ(list->lastVisibleIndex(), 1);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    list->SetItemCount(-5);
    EXPECT_EQ(list->itemCount(), 0);
    EXPECT_EQ(list->firstVisibleIndex(), -1);
}

TEST_F(ListTest, DraggingScrollsAndReleasesNoClick) {
    list->SetItemCount(1000);
    int clicks = 0;
    list->onBindRow = [&](int, GameObject* go) {
        if (!go->GetComponent<Button>()) go->AddComponent<Button>()->onClick().Subscribe([&] { ++clicks; });
    };
    list->Refresh();
    // The drag starts where the pointer passed the threshold (-100) and follows it from there.
    Pointer(PointerPhase::Down, Screen({0, -150}));
    Pointer(PointerPhase::Move, Screen({0, -100}));
    Pointer(PointerPhase::Move, Screen({0, 150}));
    Pointer(PointerPhase::Up, Screen({0, 150}));
    EXPECT_EQ(clicks, 0);  // a drag is no click
    EXPECT_NEAR(content->anchoredPosition().y, 250, 1e-2);
    Frames(1);
    EXPECT_EQ(list->firstVisibleIndex(), 2);
    // Dragging past the top clamps at once.
    Pointer(PointerPhase::Down, Screen({0, 0}));
    Pointer(PointerPhase::Move, Screen({0, -20}));
    Pointer(PointerPhase::Move, Screen({0, -2000}));
    Pointer(PointerPhase::Up, Screen({0, -2000}));
    EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    // A tap on a row clicks it.
    Frames(30);
    Tap(Screen({0, 150}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ListTest, FlingsDecayWheelScrollsAndElasticSpringsBack) {
    list->SetItemCount(100);
    // A fast drag leaves velocity that carries the content on after the release, slowing down.
    Pointer(PointerPhase::Down, Screen({0, -150}));
    Pointer(PointerPhase::Move, Screen({0, -130}));
    for (int i = 0; i < 5; ++i) {
        Frames(1);
        Pointer(PointerPhase::Move, Screen({0, -130.f + 40 * (i + 1)}));
    }
    Frames(1);
    Pointer(PointerPhase::Up, Screen({0, 70}));
    float released = content->anchoredPosition().y;
    EXPECT_GT(scroll->velocity().y, 500);
    Frames(10);
    float after = content->anchoredPosition().y;
    EXPECT_GT(after, released + 50);
    float v1 = scroll->velocity().y;
    Frames(10);
    EXPECT_LT(scroll->velocity().y, v1);
    Frames(600);
    EXPECT_EQ(scroll->velocity().y, 0);

    // The wheel: up shows what is above, by the sensitivity per notch.
    scroll->StopMovement();
    list->ScrollToIndex(50);
    float y = content->anchoredPosition().y;
    es->ProcessWheelEvent({Screen({0, 0}), 2, 0});
    EXPECT_NEAR(content->anchoredPosition().y, y - 2 * scroll->scrollSensitivity(), 1e-3);

    // Elastic: dragged past the top it follows less than the pointer, then springs back.
    scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    list->ScrollToIndex(0);
    Pointer(PointerPhase::Down, Screen({0, 0}));
    Pointer(PointerPhase::Move, Screen({0, -20}));
    Pointer(PointerPhase::Move, Screen({0, -220}));
    float over = -content->anchoredPosition().y;
    EXPECT_GT(over, 10);
    EXPECT_LT(over, 200);
    Pointer(PointerPhase::Up, Screen({0, -220}));
    Frames(120);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

TEST_F(ListTest, ScrollbarFollowsAndDrivesTheContent) {
    RectTransform* track = MakeRect("Track", {200, 0}, {20, 400});
    track->gameObject()->AddComponent<Image>();
    RectTransform* handle = MakeRect("Handle", {0, 0}, {0, 0}, track);
    handle->SetAnchorMin({0, 0});
    handle->SetAnchorMax({1, 1});
    handle->gameObject()->AddComponent<Image>();
    auto* bar = track->gameObject()->AddComponent<Scrollbar>();
    bar->SetHandleRect(handle);
    bar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(bar);
    list->SetItemCount(36);  // 33 rows of 100 and 3 of 250: 4,050 high
    Frames(1);
    EXPECT_NEAR(bar->size(), 400 / 4050.f, 1e-4);
    EXPECT_NEAR(bar->value(), 1, 1e-4);  // at the top
    EXPECT_NEAR(handle->anchorMax().y, 1, 1e-4);

    // Moving the bar to the middle scrolls the content to the middle.
    bar->SetValue(0.5f);
    EXPECT_NEAR(content->anchoredPosition().y, (4050 - 400) / 2.f, 0.5);
    // Dragging the handle to the track's bottom scrolls to the end.
    bar->SetValue(1);
    Pointer(PointerPhase::Down, Screen({200, 190}));
    Pointer(PointerPhase::Move, Screen({200, -300}));
    Pointer(PointerPhase::Up, Screen({200, -300}));
    EXPECT_NEAR(bar->value(), 0, 1e-4);
    EXPECT_NEAR(content->anchoredPosition().y, 4050 - 400, 0.5);

    // Steps snap the value; a silent set does not scroll.
    bar->SetNumberOfSteps(5);
    bar->SetValue(0.3f);
    EXPECT_NEAR(bar->value(), 0.25f, 1e-5);
    float y = content->anchoredPosition().y;
    bar->SetValueWithoutNotify(1);
    EXPECT_NEAR(content->anchoredPosition().y, y, 1e-4);
}

TEST_F(ControlsTest, DropdownOpensChoosesAndCloses) {
    Image* box = Box("Dropdown", {0, 0}, {300, 60});
    auto* dd = box->gameObject()->AddComponent<Dropdown>();
    auto* caption =
        MakeRect("Label", {0, 0}, {300, 60}, box->transform())->gameObject()->AddComponent<Text>();
    caption->SetRaycastTarget(false);
    RectTransform* templ = MakeRect("Template", {0, -160}, {300, 200}, box->transform());
    templ->gameObject()->AddComponent<Image>();
    RectTransform* item = MakeRect("Item", {0, 70}, {300, 60}, templ);
    item->gameObject()->AddComponent<Image>();
    item->gameObject()->AddComponent<Toggle>();
    MakeRect("ItemLabel", {0, 0}, {300, 60}, item)
        ->gameObject()
        ->AddComponent<Text>()
        ->SetRaycastTarget(false);
    dd->SetCaptionText(caption);
    dd->SetTemplate(templ);
    dd->AddOptions({"Low", "Medium", "High"});
    std::vector<int> values;
    dd->onValueChanged().Subscribe([&](int v) { values.push_back(v); });
    EXPECT_EQ(caption->text(), "Low");

    Tap(Screen({0, 0}));
    ASSERT_TRUE(dd->IsExpanded());
    // Items stack down from the template's item: option 2 is two rows below (y = -160 + 70 - 120).
    EXPECT_EQ(TopHit(Screen({0, -210})), "Item 2: High");
    Frames(30);
    Tap(Screen({0, -210}));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(caption->text(), "High");
    EXPECT_EQ(values, (std::vector<int>{2}));

    // A press outside closes the list without a change.
    Frames(1);
    Tap(Screen({0, 0}));
    ASSERT_TRUE(dd->IsExpanded());
    Frames(30);
    Tap(Screen({400, 800}));
    EXPECT_FALSE(dd->IsExpanded());
    EXPECT_EQ(dd->value(), 2);

    dd->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text(), "Low");
    dd->SetValue(99);  // clamped to the last option
    EXPECT_EQ(dd->value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2, 2}));
    dd->SetValue(2);  // no change, no notification
    EXPECT_EQ(values.size(), 2u);
}

}  // namespace
}  // namespace uitest
