// Exclusive toggles, both families (ZunToggle and UIZunToggle): creation step, Show, Hide, Visible.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "framework/UI/Scripts/UIToggle/UIZunToggle.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"

using namespace Orvik;

// Runs one set of tests over two toggle families that must behave alike; each traits struct names
// the family's types and its error text. Build creates three toggles under an inactive holder, and
// activating the holder runs their creation step, which leaves the first one current and switches
// the others off. Show and Hide go through the group, while SetVisible does not. Results are read
// as three digits, one per toggle, where 1 means that its own object is active.
struct PlainFamily {
    using Toggle = ZunToggle;
    using Group = ZunToggleGroup;
    using Effect = ZunToggleEffect;
    // This family logs only the object's name, the other one a full phrase.
    static std::string MissingGroupError(const std::string& name) { return name; }
};
struct UIFamily {
    using Toggle = UIZunToggle;
    using Group = UIZunToggleGroup;
    using Effect = UIZunToggleEffect;
    static std::string MissingGroupError(const std::string& name) { return "zun toggle group null " + name; }
};

template <class F>
class ZunToggleTest : public UITest {
  protected:
    using Toggle = typename F::Toggle;
    // Toggles A, B, C under an inactive holder, created when the holder activates (as at scene load).
    void Build(bool activate = true) {
        holder = Element("Holder");
        holder->SetActive(false);
        group = holder->AddComponent<typename F::Group>();
        for (const char* n : {"A", "B", "C"}) {
            auto* t = Element(n, {10, 10}, holder)->template AddComponent<Toggle>();
            // The group must be assigned before activation, since the creation step reports an
            // error without it.
            t->group = group;
            toggles.push_back(t);
        }
        if (activate) holder->SetActive(true);
    }
    // Reads the toggle's own flag, so an inactive holder does not change the answer.
    bool Active(int i) const { return toggles[static_cast<size_t>(i)]->gameObject()->activeSelf(); }
    std::string States() const {
        std::string s;
        for (int i = 0; i < 3; ++i) s += Active(i) ? '1' : '0';
        return s;
    }
    Toggle* T(int i) { return toggles[static_cast<size_t>(i)]; }

    engine::GameObject* holder = nullptr;
    typename F::Group* group = nullptr;
    std::vector<Toggle*> toggles;
};

using Families = ::testing::Types<PlainFamily, UIFamily>;
TYPED_TEST_SUITE(ZunToggleTest, Families);

TYPED_TEST(ZunToggleTest, FirstCreatedWinsAndShowsSwitch) {
    this->Build();
    EXPECT_EQ(this->group->Current(), this->T(0));
    EXPECT_EQ(this->States(), "100");
    this->T(1)->Show();
    this->T(2)->Show();
    EXPECT_EQ(this->States(), "001");
    EXPECT_EQ(this->group->Current(), this->T(2));
}

TYPED_TEST(ZunToggleTest, HideOfCurrentAndOfOthers) {
    this->Build();
    this->T(2)->Show();
    this->T(2)->Hide();
    // Hiding the current toggle leaves the group empty; no other toggle takes its place.
    EXPECT_EQ(this->group->Current(), nullptr);
    EXPECT_EQ(this->States(), "000");
    this->T(0)->Show();
    EXPECT_EQ(this->States(), "100");
    // B becomes visible without the group knowing, so A is still current when B is hidden.
    this->T(1)->SetVisible(true);
    this->T(1)->Hide();  // not current: hidden, current stays
    EXPECT_EQ(this->group->Current(), this->T(0));
    EXPECT_EQ(this->States(), "100");
}

TYPED_TEST(ZunToggleTest, VisibleBypassesTheGroup) {
    this->Build();
    this->T(1)->Show();
    this->T(0)->SetVisible(true);
    // A was made visible directly, so B stays current and both show.
    EXPECT_EQ(this->States(), "110");
    this->T(1)->Show();  // the current one again: hidden and shown once more
    // Showing the current toggle again touches only that toggle, so A stays visible.
    EXPECT_EQ(this->States(), "110");
    EXPECT_EQ(this->group->Current(), this->T(1));
}

TYPED_TEST(ZunToggleTest, EffectOnAChildLeavesVisibleReadingTheToggle) {
    this->Build();
    auto* fx = this->Element("Fx", {10, 10}, this->T(1)->gameObject())
                   ->template AddComponent<typename TypeParam::Effect>();
    // Assigned after creation, so B's own object is already off. From here Show and SetVisible
    // switch the child, while Visible still reads B itself.
    this->T(1)->effect = fx;
    this->T(1)->Show();
    EXPECT_TRUE(fx->gameObject()->activeSelf());
    EXPECT_FALSE(this->T(1)->Visible());  // the toggle's own object was switched off at creation
    this->T(1)->SetVisible(false);
    EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TYPED_TEST(ZunToggleTest, LateActivationOfAnInactiveToggle) {
    this->Build(false);
    // C's own flag is off, so activating the holder does not run its creation step yet.
    this->T(2)->gameObject()->SetActive(false);
    this->holder->SetActive(true);
    EXPECT_EQ(this->States(), "100");
    this->T(2)->gameObject()->SetActive(true);  // first activation while A is current
    // C's delayed creation finds A current and switches C off again at once.
    EXPECT_FALSE(this->Active(2));
    EXPECT_EQ(this->group->Current(), this->T(0));
}

TYPED_TEST(ZunToggleTest, MissingGroupIsReported) {
    auto* go = this->Element("Lonely");
    go->SetActive(false);
    go->template AddComponent<typename TypeParam::Toggle>();
    go->SetActive(true);
    EXPECT_TRUE(this->Logged(engine::LogLevel::Error, TypeParam::MissingGroupError("Lonely")));
}
