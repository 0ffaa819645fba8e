// Selection widgets: the enumeration drop-down, the grouped interactable switch, the toggle button.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "kit/Util/Utils/UI/UIDropDownEnum.h"
#include "kit/Util/Utils/UI/UIListSelectedInteraction.h"
#include "kit/Util/Utils/UI/UIToggleButton.h"
#include "support/Headless.h"

// Listed out of value order, with a member above the signed range of its type.
enum class Letter : int8_t { C = 2, A = 0, B = 1 };
// The names are registered in the declared order C, A, B, so a drop-down that reads A, B, C has
// sorted them itself.
VANTOR_ENUM_NAMES(Letter, {Letter::C, "C"}, {Letter::A, "A"}, {Letter::B, "B"});
enum class Wide : int8_t { Low = 1, High = -1 };
// In an int8_t, -1 has the bits 0xFF, which is 255 when read as unsigned. High therefore sorts
// after Low (1), although it is registered first.
VANTOR_ENUM_NAMES(Wide, {Wide::High, "High"}, {Wide::Low, "Low"});

namespace {

using engine::GameObject;

class SelectionWidgetTest : public testsupport::HeadlessTest {
  protected:
    // Puts the drop-down and its enum wrapper on one object and wires them by hand. It does not
    // call Init, so each test decides what fills the list first: Init or SetValue.
    template <class T>
    Tarnel::UIDropDownEnum<T>* MakeDropDown(T defaultValue) {
        auto* go = GameObject::Create<engine::RectTransform>("Drop");
        auto* dd = go->AddComponent<engine::Dropdown>();
        // This leftover option must be gone after the first fill. If filling appended instead of
        // replacing, the list would read stale, A, B, C and every index would be off by one.
        dd->AddOptions(std::vector<std::string>{"stale"});
        auto* e = go->AddComponent<Tarnel::UIDropDownEnum<T>>();
        e->_dropDown = dd;
        e->_defaultValue = defaultValue;
        return e;
    }
    static std::vector<std::string> Texts(const engine::Dropdown* dd) {
        std::vector<std::string> out;
        for (const auto& o : dd->options()) out.push_back(o.text);
        return out;
    }
};

TEST_F(SelectionWidgetTest, DropDownListsMembersByValueOnce) {
    auto* e = MakeDropDown(Letter::B);
    // No Init comes before this call, so SetValue has to fill the list itself before it can select
    // a member.
    e->SetValue(Letter::C);
    EXPECT_EQ(Texts(e->_dropDown.Get()), (std::vector<std::string>{"A", "B", "C"}));
    // This is the position in the sorted list, not the enum value; for C both happen to be 2.
    EXPECT_EQ(e->_dropDown->value(), 2);
    EXPECT_EQ(e->Value(), Letter::C);
    e->Init();
    // A second fill must leave three entries, not six, in the options and in the parallel value
    // list. The two have to stay in step because an index into one is used for the other.
    EXPECT_EQ(e->_dropDown->options().size(), 3u);
    EXPECT_EQ(e->_lstValues.size(), 3u);
    // Values order as unsigned: -1 comes last.
    auto* w = MakeDropDown(Wide::Low);
    w->Init();
    EXPECT_EQ(Texts(w->_dropDown.Get()), (std::vector<std::string>{"Low", "High"}));
}

TEST_F(SelectionWidgetTest, DropDownWithoutAValidSelectionGivesTheDefault) {
    auto* e = MakeDropDown(Letter::B);
    e->Init();
    e->_dropDown->ClearOptions();  // the index no longer names a member
    e->_lstValues.clear();
    EXPECT_EQ(e->Value(), Letter::B);
    e->_dropDown = nullptr;
    EXPECT_EQ(e->Value(), Letter::B);
    e->SetValue(Letter::A);  // nothing to select: no crash, nothing changes
}

TEST_F(SelectionWidgetTest, ListInteractableReachesListedControlsOnly) {
    auto* go = GameObject::Create<engine::RectTransform>("Group");
    auto* list = go->AddComponent<Tarnel::UIListSelectedInteraction>();
    auto* a = GameObject::Create<engine::RectTransform>("A")->AddComponent<engine::Button>();
    auto* b = GameObject::Create<engine::RectTransform>("B")->AddComponent<engine::Button>();
    list->SetInteractable(false);  // no list yet: only stored
    EXPECT_FALSE(list->Interactable());
    list->AddSelectable(a);
    EXPECT_TRUE(a->interactable());  // keeps its own flag until the next write
    list->AddSelectable(b);
    list->SetInteractable(false);
    EXPECT_FALSE(a->interactable());
    EXPECT_FALSE(b->interactable());
    // Once removed, a keeps the false from the last write, while b still follows the list and
    // turns true.
    list->RemoveSelectable(a);
    list->SetInteractable(true);
    EXPECT_FALSE(a->interactable());
    EXPECT_TRUE(b->interactable());
    // The list is not told about this, so it still holds its entry for b at the next write.
    engine::Object::DestroyImmediate(b->gameObject());
    list->SetInteractable(false);  // a destroyed control is skipped
}

TEST_F(SelectionWidgetTest, ToggleButtonFlipsAndReportsUnlessInteractionIsOff) {
    auto* go = GameObject::Create<engine::RectTransform>("Switch");
    auto* toggle = go->AddComponent<engine::Toggle>();
    auto* tb = go->AddComponent<Tarnel::UIToggleButton>();
    tb->_toggle = toggle;
    std::vector<bool> clicks, changes;
    tb->_onClickChangeEvent.Subscribe([&](bool on) { clicks.push_back(on); });
    toggle->onValueChanged().Subscribe([&](bool on) { changes.push_back(on); });
    const bool start = tb->Value();
    tb->OnButtonClick();
    EXPECT_EQ(tb->Value(), !start);
    // The click event carries the state after the flip, not the one before it.
    EXPECT_EQ(clicks, std::vector<bool>{!start});
    tb->SetInteraction(false);
    tb->OnButtonClick();
    EXPECT_EQ(tb->Value(), !start);
    // With interaction off, a press neither flips the toggle nor reports, so the count stays at
    // one.
    EXPECT_EQ(clicks.size(), 1u);
    tb->SetValue(start);  // through the toggle: its own event, not the click event
    // The first entry comes from the accepted press and the second from SetValue. The blocked
    // press left no entry between them.
    EXPECT_EQ(changes, (std::vector<bool>{!start, start}));
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
