// Fields marked NotCloned: Instantiate's defaulted copy gives them their start value, the rest is copied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/NotCloned.h"
#include "support/Headless.h"

using engine::GameObject;
using engine::NotCloned;
using engine::Object;
using engine::Ref;

namespace {

// Authored settings and run-time state side by side, copied by the defaulted copy constructor.
class Tracker : public engine::Behaviour {
  public:
    std::string label;
    Ref<GameObject> target;
    // Points into the copied tree just as target does, yet comes out null in the copy instead of
    // being remapped.
    NotCloned<Ref<GameObject>> watching;
    NotCloned<std::vector<int>> seen;
    // The second template argument is the start value a copy receives; without one, as for the two
    // fields above, a copy starts null or empty.
    NotCloned<int, -1> lastIndex;
    NotCloned<bool, true> canRun;
};

}  // namespace

class NotClonedTest : public testsupport::HeadlessTest {};

TEST_F(NotClonedTest, ACopyTakesTheSettingsAndStartsItsRunTimeStateAfresh) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root->transform());
    auto* t = root->AddComponent<Tracker>();
    t->label = "scout";
    t->target = child;
    t->watching = child;
    t->seen->assign({1, 2, 3});
    // Assigning a plain value stores it, unlike assigning another wrapper, which resets the
    // target.
    t->lastIndex = 2;
    t->canRun = false;

    auto* copy = Object::Instantiate(root)->GetComponent<Tracker>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label, "scout");
    EXPECT_EQ(copy->target.Get(), copy->transform()->GetChild(0)->gameObject());  // remapped
    EXPECT_EQ(copy->watching->Get(), nullptr);
    EXPECT_TRUE(copy->seen->empty());
    EXPECT_EQ(copy->lastIndex, -1);
    EXPECT_TRUE(copy->canRun);

    // The original keeps its state.
    EXPECT_EQ(t->watching->Get(), child);
    EXPECT_EQ(*t->seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t->lastIndex, 2);
    EXPECT_FALSE(t->canRun);
}

TEST_F(NotClonedTest, AssigningAWrapperResetsItAndAMoveCarriesTheValue) {
    NotCloned<std::vector<int>> a(std::vector<int>{4, 5});
    NotCloned<std::vector<int>> b(std::vector<int>{6});
    // Neither a's {4, 5} nor b's own {6} remains in b: the assignment drops the old value and
    // takes nothing from the source.
    b = a;
    EXPECT_TRUE(b->empty());
    EXPECT_EQ(a->size(), 2u);

    NotCloned<std::vector<int>> moved(std::move(a));
    EXPECT_EQ(*moved, (std::vector<int>{4, 5}));

    NotCloned<int, 7> n;
    n = 3;
    // Copying n, which holds 3, gives the start value 7 from the type, not the 3.
    NotCloned<int, 7> m(n);
    EXPECT_EQ(m, 7);
    m = n;
    EXPECT_EQ(m, 7);
}
