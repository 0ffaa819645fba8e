// The kit's object pool and the enumeration tab controller.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UITab/UIZunTab.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "kit/Util/UI/UITabController.h"
#include "kit/Util/Utils/ObjectPool/TarnelObjectPool.h"
#include "support/Headless.h"

namespace {

using engine::GameObject;
using Tarnel::TarnelObjectPool;
using Tarnel::TarnelObjectPoolItem;

// The template sits beside the container rather than in it and stays inactive, so it is never
// mistaken for a pooled object. A separate root lets a test move an object out of the pool's tree.
class TarnelObjectPoolTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* root = GameObject::Create("Pool");
        pool = root->AddComponent<TarnelObjectPool>();
        container = GameObject::Create("Container", root->transform());
        auto* tmpl = GameObject::Create("Item", root->transform());
        pool->_templateItem = tmpl->AddComponent<TarnelObjectPoolItem>();
        tmpl->SetActive(false);
        pool->_transContainer = container->transform();
        elsewhere = GameObject::Create("Elsewhere");
    }
    TarnelObjectPool* pool = nullptr;
    GameObject* container = nullptr;
    GameObject* elsewhere = nullptr;
};

TEST_F(TarnelObjectPoolTest, ReturnedObjectsComeBackLastInFirstOutUnderTheContainer) {
    auto* a = pool->Get();
    auto* b = pool->Get();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), container->transform());
    EXPECT_EQ(pool->_allObjs.size(), 2u);

    // Moved away first, to prove that deactivating an object also brings it back under the
    // container.
    a->transform()->SetParent(elsewhere->transform());
    a->gameObject()->SetActive(false);  // returns itself
    EXPECT_EQ(a->transform()->parent(), container->transform());
    EXPECT_EQ(pool->Get(), a);
    EXPECT_TRUE(a->gameObject()->activeSelf());

    // Objects are deactivated in creation order, a and then b, so b ends on top of the stack and
    // comes out first.
    pool->RemoveAll();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pool->Get(), b);  // deactivated last
    EXPECT_EQ(pool->Get(), a);
    // The list holds what was ever created, whether handed out or free, so reuse does not make it
    // grow.
    EXPECT_EQ(pool->_allObjs.size(), 2u);
    EXPECT_FALSE(pool->_templateItem->gameObject()->activeSelf());  // never handed out
}

TEST_F(TarnelObjectPoolTest, WithoutTemplateGivesNoneAndDestroyedOrRepeatedReturnsAreSkipped) {
    auto* a = pool->Get();
    auto* b = pool->Get();
    // The order matters: a is returned last and lies on top, so after its destruction the next Get
    // has to pass over it to reach b.
    b->gameObject()->SetActive(false);
    a->gameObject()->SetActive(false);
    pool->Disable(a);  // a second return of the same object is not stacked twice
    engine::Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(pool->Get(), b);
    auto* c = pool->Get();
    EXPECT_NE(c, b);
    // The destroyed object keeps its entry, giving 3 with b and c.
    EXPECT_EQ(pool->_allObjs.size(), 3u);

    // Hiding the container's parent leaves its clones out.
    container->SetActive(false);
    container->SetActive(true);
    EXPECT_NE(pool->Get(), c);

    // No returned object is left at this point, so Get would have to clone, and without a template
    // it gives null.
    pool->_templateItem = nullptr;
    EXPECT_EQ(pool->Get(), nullptr);
}

// The values equal the tab indices, as the controller reports index 2 as Quest.
enum class Page { Shop = 0, Bag = 1, Quest = 2 };

// Button i, panel i and member i belong together. Buttons and panels have separate groups, so the
// content can change while the current button stays.
class TabControllerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        auto* root = GameObject::Create("Tabs");
        auto* tabGroup = root->AddComponent<Orvik::UIZunTabGroup>();
        auto* panelGroup =
            GameObject::Create("Panels", root->transform())->AddComponent<Orvik::ZunToggleGroup>();
        ctrl = root->AddComponent<Tarnel::UITabController<Page>>();
        for (int i = 0; i < 3; ++i) {
            auto* btn = GameObject::Create("Tab" + std::to_string(i), root->transform());
            btn->AddComponent<engine::Button>();
            auto* tab = btn->AddComponent<Orvik::UIZunTab>();
            tab->group = tabGroup;
            tabs.push_back(tab);
            auto* panel = GameObject::Create("Panel" + std::to_string(i), panelGroup->transform());
            // The panel is off while the toggle gets its group; afterwards only the first is
            // switched on, so the panels start with a single one visible.
            panel->SetActive(false);
            auto* toggle = panel->AddComponent<Orvik::ZunToggle>();
            toggle->group = panelGroup;
            panel->SetActive(i == 0);
            panels.push_back(panel);
            ctrl->_tabs.emplace_back(tab);
            ctrl->_zunTglTabContents.emplace_back(toggle);
        }
        ctrl->OnTabShow.Subscribe([this](Page p) { shown.push_back(p); });
    }
    Tarnel::UITabController<Page>* ctrl = nullptr;
    std::vector<Orvik::UIZunTab*> tabs;
    std::vector<GameObject*> panels;
    std::vector<Page> shown;
};

TEST_F(TabControllerTest, ContentAloneShowsThePanelAndReportsTheMemberButLeavesTheButtons) {
    // ShowTab moves both the button and the content, while the call after it moves the content
    // alone. Each reports once.
    ctrl->ShowTab(1);
    EXPECT_TRUE(tabs[1]->IsCurrentTab());
    ctrl->ShowTabContent(2);
    EXPECT_TRUE(panels[2]->activeSelf());
    EXPECT_FALSE(panels[1]->activeSelf());
    EXPECT_FALSE(panels[0]->activeSelf());
    EXPECT_EQ(ctrl->CurTab(), Page::Quest);
    EXPECT_EQ(shown, (std::vector<Page>{Page::Bag, Page::Quest}));
    EXPECT_TRUE(tabs[1]->IsCurrentTab());
    EXPECT_FALSE(tabs[2]->IsCurrentTab());
}

TEST_F(TabControllerTest, OutOfRangeIndexIsRefusedWithAnError) {
    // A valid tab comes first, so there is a state that the refused calls could damage.
    ctrl->ShowTab(1);
    for (int bad : {3, -1}) {
        ctrl->ShowTab(bad);
        ctrl->ShowTabContent(bad);
    }
    // Leaves two buttons but three panels. Index 2 still has content, yet ShowTab refuses it
    // because the button is missing.
    ctrl->_tabs.pop_back();
    ctrl->ShowTab(2);  // beyond the buttons
    // Two bad indices through two methods give four errors, and the missing button gives the
    // fifth.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 5);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "[UITabController]: tab index out of range 3"));
    EXPECT_EQ(ctrl->CurTab(), Page::Bag);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_TRUE(panels[1]->activeSelf());
}

}  // namespace
