// Views: switching hides the other visible views, timing in real time, the back stack, uninitialised
// views, lookups and the walk that stops at a broken entry.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "framework/UI/Examples/Scripts/UISampleView.h"
#include "framework/UI/Scripts/UIView/UIViewManager.h"

using Orvik::UIView;
using Orvik::UIViewController;
using Orvik::VisibilityState;

// Builds a manager over a row of views and follows each view's state, its OnShown count and the
// back stack as views are shown and left. A test first calls Make, then usually InitAllViews,
// because a view starts out as Showing and refuses to show until it has been initialised. After
// that it shows views through the manager and steps frames, since a show or hide takes as long as
// its fade. The fixture's manager pointer is the shared state that the small lookup helpers read.
class CountingView : public UIView {
  public:
    int shown = 0;
    void OnShown() override { ++shown; }
};

class ViewTest : public UITest {
  protected:
    // Views in order; a name starting with '!' gets a controller without a view; a name ending in '-'
    // cannot go back.
    void Make(std::vector<std::string> names) {
        // The parent stays inactive until all the views and the manager are in place, so they
        // become active together with their fields already set.
        auto* go = Element("Views", {1080, 1920});
        go->SetActive(false);
        for (auto name : names) {
            auto* v = Element(name, {1080, 1920}, go);
            v->AddComponent<engine::Canvas>();
            v->AddComponent<engine::GraphicRaycaster>();
            auto* c = v->AddComponent<UIViewController>();
            c->ViewName = name;
            c->CanGoBack = name.back() != '-';
            c->ShowBehavior.Animation.Fade.Enabled = true;
            c->ShowBehavior.Animation.Fade.Duration = 0.3f;
            c->HideBehavior.Animation.Fade.Enabled = true;
            c->HideBehavior.Animation.Fade.Duration = 0.2f;
            if (name[0] != '!') v->AddComponent<CountingView>();
        }
        views = go->AddComponent<Orvik::UIViewManager>();
        go->SetActive(true);
    }
    CountingView* View(const std::string& name) { return views->GetViewByName<CountingView>(name); }
    VisibilityState State(const std::string& name) { return View(name)->VisibilityState; }
    // Works on its own copy of the history, so popping does not drain the manager's. The top is
    // the newest entry, and inserting at the front puts the oldest first.
    std::vector<std::string> Stack() {
        auto s = views->LastShownView();
        std::vector<std::string> out;
        for (; !s.empty(); s.pop()) out.insert(out.begin(), s.top());
        return out;
    }
    Orvik::UIViewManager* views = nullptr;
};

TEST_F(ViewTest, ShowingAViewHidesTheVisibleOnesWhileItShows) {
    Make({"Camp", "Map"});
    views->InitAllViews();
    views->ShowView("Camp");
    Frames(1);
    EXPECT_EQ(State("Camp"), VisibilityState::Showing);
    // From here only real time can move the fade on. Its 0.3 s is 18 frames at 60 a second, and 1
    // + 19 frames leave a small margin.
    engine::Time::SetTimeScale(0);  // real-time waits
    Frames(19);
    EXPECT_EQ(State("Camp"), VisibilityState::Shown);
    EXPECT_TRUE(View("Camp")->IsVisible());

    views->ShowView("Map", std::string("north"));
    // The hide of Camp starts inside the ShowView call, before another frame runs.
    EXPECT_EQ(State("Camp"), VisibilityState::Hiding);
    Frames(1);
    EXPECT_EQ(State("Map"), VisibilityState::Showing);
    // 16 frames have now run: enough for Camp's 0.2 s hide (12 frames), not for Map's 0.3 s show
    // (18 frames).
    Frames(15);
    EXPECT_EQ(State("Camp"), VisibilityState::Hidden);
    EXPECT_FALSE(View("Camp")->IsVisible());
    Frames(4);
    EXPECT_EQ(State("Map"), VisibilityState::Shown);
    EXPECT_EQ(*std::any_cast<std::string>(&*View("Map")->Parameter), "north");

    // Shown again: OnShown once more and the others stay hidden.
    int before = View("Map")->shown;
    // The view is already shown, so the count goes up within the call, with no frame in between.
    views->ShowView("Map");
    EXPECT_EQ(View("Map")->shown, before + 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(ViewTest, BackStackRecordsShowsOfViewsThatCanGoBack) {
    Make({"Camp", "Map", "Popup-"});
    views->InitAllViews();
    // Half a second outlasts both the 0.3 s show and the 0.2 s hide that runs beside it.
    auto settle = [&] { Seconds(0.5f); };
    views->ShowView("Camp");
    settle();
    views->ShowView("Map");
    settle();
    views->ShowView("Popup-");
    settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"Camp", "Map"}));
    // Back from Map: Camp shows as a back navigation (not pushed again).
    EXPECT_EQ(views->GoBack(), views->GetViewControllerByName("Camp"));
    settle();
    EXPECT_EQ(State("Camp"), VisibilityState::Shown);
    EXPECT_EQ(State("Map"), VisibilityState::Hidden);
    EXPECT_EQ(Stack(), std::vector<std::string>{"Camp"});
    // With only Camp left in the history there is nothing earlier to go to, so the result is null.
    EXPECT_EQ(views->GoBack(), nullptr);
}

TEST_F(ViewTest, AViewNeverInitialisedRefusesToShow) {
    Make({"Camp"});
    EXPECT_EQ(State("Camp"), VisibilityState::Showing);
    views->ShowView("Camp");
    Seconds(0.5f);
    EXPECT_EQ(State("Camp"), VisibilityState::Showing);
    EXPECT_EQ(View("Camp")->shown, 0);
    // Initialize turns the starting Showing state into Hidden, and from Hidden the same ShowView
    // call works.
    View("Camp")->Initialize(1);
    EXPECT_EQ(State("Camp"), VisibilityState::Hidden);
    views->ShowView("Camp");
    Seconds(0.5f);
    EXPECT_EQ(State("Camp"), VisibilityState::Shown);
}

TEST_F(ViewTest, LookupsReportMissingNamesAndWrongTypes) {
    Make({"Camp"});
    EXPECT_EQ(views->ShowView("Nowhere"), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No ViewController with name Nowhere"));
    EXPECT_EQ(views->GetViewByName<Orvik::UISampleView>("Camp"), nullptr);
    EXPECT_NE(views->GetViewByName<UIView>("Camp"), nullptr);
}

TEST_F(ViewTest, HidingTheOthersStopsAtAnEntryWithoutAView) {
    Make({"Camp", "!Broken", "Map", "Shop"});
    views->InitAllViews();
    // Shown directly rather than through the manager, which would hide Camp when Map appears. Both
    // must be visible for the walk to have something to hide on each side of the broken entry.
    for (auto name : {"Camp", "Map"}) {
        View(name)->Show({}, true);
        Seconds(0.5f);
    }
    views->ShowView("Shop");
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "view !Broken do not have ViewController or UiView"));
    EXPECT_EQ(State("Camp"), VisibilityState::Hiding);
    EXPECT_EQ(State("Map"), VisibilityState::Shown);  // after the broken entry: left as it was
}

// Instantiate's copy of a view manager keeps the authored enabled flag, and its views and back
// history are its own.
TEST_F(ViewTest, ACopyOfTheManagerKeepsItsEnabledFlagAndStartsWithoutHistory) {
    Make({"Camp", "Map"});
    views->InitAllViews();
    views->ShowView("Camp");
    // No frame is needed between the two shows for the history to hold an entry before the copy is
    // made.
    views->ShowView("Map");
    ASSERT_FALSE(Stack().empty());
    views->SetEnabled(false);

    auto* copyGo = engine::Object::Instantiate(views->gameObject());
    auto* copy = copyGo->GetComponent<Orvik::UIViewManager>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->enabled());
    EXPECT_TRUE(copy->LastShownView().empty());
    UIViewController* camp = copy->GetViewControllerByName("Camp");
    ASSERT_NE(camp, nullptr);
    // The controller found by the copy sits under the copy's own object, not under the original.
    EXPECT_EQ(camp->transform()->parent(), copyGo->transform());
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}
