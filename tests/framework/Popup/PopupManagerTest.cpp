// Popups by name: creation and cache, show and hide timing in real time, deferred and repeated shows,
// the visible list, stacking order, waiting for a hide, and the errors of missing popups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "PopupFixture.h"

using Orvik::UIManager;
using Orvik::VisibilityState;

// Exercises popups through UIManager's static calls and the popups' own Show and Hide. A test
// registers templates, asks for a popup by name and steps simulated frames until a state is
// reached; checks placed directly after a call see what the call itself has done, before a frame
// has run. Hook counters tell which stages ran, the log tells which errors were reported, and Ref
// handles tell when an object is gone. The last tests use popup classes that carry their own name
// and argument type.
TEST_F(PopupTest, ShowAndHideTakeTheirTimesInRealTimeEvenWhenPaused) {
    AddPopup("Shop");
    // The second round runs with the time scale at 0 and expects the same frame counts, so the
    // animations must not use scaled time. It reuses the popup that the first round left hidden.
    for (float scale : {1.f, 0.f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        UIManager::ShowPopup("Shop");
        auto* p = Popup("Shop");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->VisibilityState, VisibilityState::Hidden);  // for one frame
        Frames(1);
        EXPECT_EQ(p->VisibilityState, VisibilityState::Showing);
        EXPECT_EQ(UIManager::GetVisiblePopup("Shop"), nullptr);  // only once the show finished
        int frames = FramesUntil([&] { return ShownNow("Shop"); });
        EXPECT_NEAR(frames, 18, 1);  // 0.3 s at 60 frames a second
        EXPECT_EQ(UIManager::GetVisiblePopup("Shop"), p);
        // Compared with each other and not with 1, because the counters run on over both rounds.
        EXPECT_EQ(p->shown, p->showing);

        p->Hide(false);
        EXPECT_EQ(p->VisibilityState, VisibilityState::Hiding);  // the hide starts at once
        // The visible list keeps a popup during its hide and drops it only when the hide has
        // finished.
        EXPECT_EQ(UIManager::GetVisiblePopup("Shop"), p);
        frames = FramesUntil([&] { return HiddenNow("Shop"); });
        // 0.25 s at 60 frames a second gives 15, with one frame allowed either way.
        EXPECT_NEAR(frames, 15, 1);  // 0.2 + 0.05 s
        EXPECT_EQ(UIManager::GetVisiblePopup("Shop"), nullptr);
        EXPECT_FALSE(p->Canvas()->enabled());
        EXPECT_FALSE(p->Container.RectTransform->gameObject()->activeSelf());
    }
}

TEST_F(PopupTest, FirstShowCreatesOneInstanceUnderTheContainerLaterShowsReuseIt) {
    AddPopup("Shop");
    UIManager::ShowPopup("Shop", 7);
    auto* p = Popup("Shop");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->name(), "Shop");
    EXPECT_EQ(p->transform()->parent(), container->transform());
    EXPECT_EQ(p->inits, 1);
    // The literal 7 is stored as an int, and any_cast matches only that exact type. Its pointer
    // form yields null on a mismatch instead of throwing.
    EXPECT_EQ(*std::any_cast<int>(&*p->Parameter), 7);
    ASSERT_GE(FramesUntil([&] { return ShownNow("Shop"); }), 0);
    // An instant hide ends in Hidden within the call, so the next show is not deferred.
    p->Hide(true);
    UIManager::ShowPopup("Shop");
    EXPECT_EQ(Popup("Shop"), p);
    EXPECT_EQ(container->transform()->childCount(), 1);
    EXPECT_EQ(p->inits, 1);
    EXPECT_FALSE(p->Parameter->has_value());  // replaced by none
}

TEST_F(PopupTest, InstantHideCompletesWithinTheCallWithoutTheHideCallbacks) {
    AddPopup("Shop");
    ShowAndSettle("Shop");
    auto* p = Popup("Shop");
    int callbacks = 0;
    // Both callbacks raise the same counter, so a final 0 shows that neither ran. The hooks
    // OnHiding and OnHidden still run once each.
    p->Controller()->HideBehavior.OnStart.SetAction([&](engine::GameObject*) { ++callbacks; });
    p->Controller()->HideBehavior.OnFinished.SetAction([&](engine::GameObject*) { ++callbacks; });
    UIManager::HideAllPopups(true);
    EXPECT_EQ(p->VisibilityState, VisibilityState::Hidden);
    EXPECT_EQ(p->hiding, 1);
    EXPECT_EQ(p->hidden, 1);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 0);
}

TEST_F(PopupTest, ShowWhileHidingIsDeferredUntilTheHideHasFinished) {
    AddPopup("Shop");
    ShowAndSettle("Shop");
    auto* p = Popup("Shop");
    std::vector<std::string> shown;
    // Subscribed after the first show, so the list can only hold the deferred one.
    popups->OnShowPopup.Subscribe([&](const std::string& n) { shown.push_back(n); });
    p->Hide(false);
    // Three frames into a hide of about 15, so the popup is still hiding when the next show is
    // asked for.
    Frames(3);
    UIManager::ShowPopup("Shop", std::string("again"));
    EXPECT_EQ(p->VisibilityState, VisibilityState::Hiding);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(p->IsShowPending());
    ASSERT_GE(FramesUntil([&] { return !shown.empty(); }), 0);
    EXPECT_EQ(p->hidden, 1);  // the hide ran to its end first
    EXPECT_EQ(shown, std::vector<std::string>{"Shop"});
    ASSERT_GE(FramesUntil([&] { return ShownNow("Shop"); }), 0);
    // The argument given during the hide must survive until the deferred show has run.
    EXPECT_EQ(*p->ParameterAs<std::string>(), "again");
}

TEST_F(PopupTest, ShowOfAShownPopupReplacesItsArgumentAndRunsOnShownWithoutReplaying) {
    AddPopup("Shop");
    AddPopup("Bag");
    ShowAndSettle("Shop", 1);
    ShowAndSettle("Bag");
    auto* shop = Popup("Shop");
    // The first show has already raised the counters, so the checks below compare against these
    // values.
    int shownBefore = shop->shown;
    int showingBefore = shop->showing;
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), 0);
    UIManager::ShowPopup("Shop", 2);
    EXPECT_EQ(shop->VisibilityState, VisibilityState::Shown);
    EXPECT_EQ(shop->shown, shownBefore + 1);
    EXPECT_EQ(shop->showing, showingBefore);
    EXPECT_EQ(*shop->ParameterAs<int>(), 2);
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), 1);  // re-placed on top of the stack
    // The top of the visible list is the popup whose show finished last, not the one drawn on top.
    EXPECT_EQ(UIManager::GetTopVisiblePopup(), Popup("Bag"));
    // The repeated show does not enter Shop in the visible list a second time.
    EXPECT_EQ(UIManager::GetVisiblePopupCount(), 2);
}

TEST_F(PopupTest, HideDuringShowTreatsThePopupAsShownAndShowDuringHideRestarts) {
    AddPopup("Shop");
    UIManager::ShowPopup("Shop");
    auto* p = Popup("Shop");
    // Five frames are well short of the roughly 18 a show needs, so the hide cuts it in the
    // middle.
    Frames(5);
    p->Hide(false);
    EXPECT_EQ(p->VisibilityState, VisibilityState::Hiding);
    EXPECT_EQ(p->shown, 0);  // the cut show's OnShown never runs
    // The hide puts the popup in the visible list although its show never finished.
    EXPECT_EQ(UIManager::GetVisiblePopup("Shop"), p);
    Frames(3);
    p->Show({});  // direct show during the hide: stops it
    // A restarted show begins like a first one: Hidden for a frame and out of the visible list.
    EXPECT_EQ(p->VisibilityState, VisibilityState::Hidden);
    EXPECT_EQ(UIManager::GetVisiblePopup("Shop"), nullptr);
    ASSERT_GE(FramesUntil([&] { return ShownNow("Shop"); }), 0);
    // The hide was stopped before its end, so OnHidden never ran for it.
    EXPECT_EQ(p->hidden, 0);
}

TEST_F(PopupTest, ContentFadeOfACutHideDoesNotOutliveTheNextShow) {
    // The fade lasts 1 s, so a hide cut after 6 frames, or 0.1 s, still has most of it ahead.
    AddPopup("Shop", PopupSpec::Timed(0.1f, 1.0f));
    ShowAndSettle("Shop");
    auto* p = Popup("Shop");
    p->Hide(false);
    Frames(6);
    p->Show({});
    // Longer than both the new show of 0.1 s and the old fade of 1 s. A fade left running would
    // have finished by now and would show in the alpha.
    Seconds(1.5f);
    EXPECT_EQ(p->VisibilityState, VisibilityState::Shown);
    EXPECT_FLOAT_EQ(p->CanvasGroup()->alpha(), 1.f);
}

TEST_F(PopupTest, StackingOrderAmongTheContainersChildren) {
    // Active children of the container; true marks an always-on-top popup.
    struct Case {
        std::vector<bool> onTop;
        // Expected sibling indexes. In the third case the always-on-top popups sit at 3 and 5: the
        // call named Lowest gives the larger index, 5, and the one named Highest the smaller, 3.
        // activeTop is the last popup not always on top, at 4. placed is where a new popup ends:
        // added as the last child at 6, it moves to 4, while in the first two cases it stays at 3.
        int lowest, highest, activeTop, placed;
    };
    const Case cases[] = {
        {{false, false, false}, 0, 0, 2, 3},
        {{true, false, false}, 0, 0, 2, 3},  // only at index 0: as if there were none
        {{false, false, false, true, false, true}, 5, 3, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onTop.size());
        // DestroyImmediate takes the child out within the call. A destroy put off to a later frame
        // would leave the count unchanged and the loop would never end.
        while (container->transform()->childCount() > 0)
            engine::Object::DestroyImmediate(container->transform()->GetChild(0)->gameObject());
        for (bool top : c.onTop) {
            auto* go = Build<CountingPopup>({});
            go->GetComponent<Orvik::UIPopupController>()->AlwaysOnTop = top;
            // These popups are built without the manager, so the controller has to be given its
            // manager by hand.
            go->GetComponent<Orvik::UIPopupController>()->_popupManager = popups;
            go->transform()->SetParent(container->transform(), false);
        }
        EXPECT_EQ(popups->GetLowestAlwaysOnTopPopupOrder(), c.lowest);
        EXPECT_EQ(popups->GetHighestAlwaysOnTopPopupOrder(), c.highest);
        EXPECT_EQ(popups->GetActiveTopPopupOrder(), c.activeTop);
        auto* go = Build<CountingPopup>({});
        go->GetComponent<Orvik::UIPopupController>()->_popupManager = popups;
        go->transform()->SetParent(container->transform(), false);
        go->SetActive(false);  // a popup deactivated by its last hide does not count itself
        auto* p = go->GetComponent<CountingPopup>();
        // The manager does not open this popup, so the test makes both calls itself, Initialize
        // before Show.
        p->Initialize({});
        p->Show({});
        // No frame has run since Show, so the placement happens within that call.
        EXPECT_EQ(go->transform()->GetSiblingIndex(), c.placed);
    }
}

TEST_F(PopupTest, ShowPopupWaitToHideCompletesAfterTheHide) {
    AddPopup("Shop");
    auto task = UIManager::ShowPopupWaitToHide("Shop");
    ASSERT_GE(FramesUntil([&] { return ShownNow("Shop"); }), 0);
    Frames(10);
    // Being shown, even for some time, does not complete the task; only the hide does.
    EXPECT_FALSE(task.IsCompleted());
    Popup("Shop")->OnCloseClick();
    // 60 frames are a second, ample for a hide of about 15 frames.
    ASSERT_GE(FramesUntil([&] { return task.IsCompleted(); }, 60), 0);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(HiddenNow("Shop"));

    // Called while hiding: completes when that hide ends, while the deferred show still follows.
    ShowAndSettle("Shop");
    Popup("Shop")->Hide(false);
    auto second = UIManager::ShowPopupWaitToHide("Shop");
    ASSERT_GE(FramesUntil([&] { return second.IsCompleted(); }, 60), 0);
    ASSERT_GE(FramesUntil([&] { return ShownNow("Shop"); }), 0);
}

TEST_F(PopupTest, ShowPopupWaitToHideEndsWithAnErrorWhenTheShowIsRefusedOrThePopupIsMissing) {
    AddPopup("Broken", PopupSpec::NoShowAnimation());
    auto refused = UIManager::ShowPopupWaitToHide("Broken");
    // A refused show never reaches a hide, so the task has to end by itself within a few frames.
    ASSERT_GE(FramesUntil([&] { return refused.IsCompleted(); }, 5), 0);
    // The failure goes to the log and not into the task, which counts as completed successfully.
    EXPECT_TRUE(refused.IsCompletedSuccessfully());
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error,
               "You are trying to SHOW the (Broken) UIPopup, but you did not enable any SHOW animations. "
               "Enable at least one SHOW animation in order to fix this issue."));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "ShowPopupWaitToHide: Broken did not show"));

    auto missing = UIManager::ShowPopupWaitToHide("Nowhere");
    // No frame has run: with a missing popup the task is complete when the call returns. ShowPopup
    // throws this same text, whereas here it is only logged.
    EXPECT_TRUE(missing.IsCompletedSuccessfully());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Nowhere Not found popup in database!"));
}

// A popup component whose template gets no controller, to reach the error for that case.
class NoControllerPopup : public Orvik::UIPopup {};

TEST_F(PopupTest, MissingPopupOrControllerRaisesWithTheirTexts) {
    try {
        UIManager::ShowPopup("Nowhere");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Nowhere Not found popup in database!");
    }
    // The logged text is worded differently from the thrown one, and the test fixes both.
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Not found popup in database: Nowhere"));

    db->database.push_back({"Plain", [](engine::Transform*) {
                                auto* go = engine::GameObject::Create<engine::RectTransform>("plain");
                                go->AddComponent<NoControllerPopup>();
                                return go;
                            }});
    // This row has a name but no template function. It must fail with the same error as the
    // template without a controller.
    db->database.push_back({"Empty", {}});
    for (std::string name : {"Plain", "Empty"}) {
        try {
            UIManager::ShowPopup(name);
            FAIL() << "no exception for " << name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), name + " doesn't have component UIPopupController!");
        }
        EXPECT_TRUE(Logged(engine::LogLevel::Error, "Cannot instance " + name));
        // A failed creation leaves no entry behind under the name.
        EXPECT_EQ(popups->GetPopup(name), nullptr);
    }
    EXPECT_EQ(engine::GameObject::Find("plain"), nullptr);  // the instance was destroyed
    EXPECT_EQ(popups->GetPopupController("Plain"), nullptr);
    popups->HidePopup("Plain");  // never shown: nothing happens
}

TEST_F(PopupTest, DeactivatedOnHideShowsAgainAndDestroyAfterHideIsRecreated) {
    AddPopup("Inactive",
             PopupSpec::With([](Orvik::UIPopupController& c) { c.DeactiveGameObjectWhenHide = true; }));
    AddPopup("Once", PopupSpec::With([](Orvik::UIPopupController& c) {
                 c.AfterHideBehaviour = Orvik::AfterHideBehaviour::Destroy;
             }));
    ShowAndSettle("Inactive");
    auto* inactive = Popup("Inactive");
    inactive->Hide(true);
    EXPECT_FALSE(inactive->gameObject()->activeSelf());
    ShowAndSettle("Inactive");
    EXPECT_TRUE(inactive->gameObject()->activeSelf());

    ShowAndSettle("Once");
    auto* once = Popup("Once");
    // A Ref turns false once its object is destroyed, so the wait below can test it; the raw
    // pointer must not be used after that.
    engine::Ref<CountingPopup> first(once);
    once->Hide(false);
    ASSERT_GE(FramesUntil([&] { return !first; }, 60), 0);
    EXPECT_EQ(popups->GetPopup("Once"), nullptr);
    ShowAndSettle("Once");
    EXPECT_NE(Popup("Once"), nullptr);
    // A count of 1 belongs to a new instance, initialized once from the template.
    EXPECT_EQ(Popup("Once")->inits, 1);
}

TEST_F(PopupTest, DestroyAllPopupsActsLaterAndTheNextShowRecreates) {
    AddPopup("Shop");
    AddPopup("Kept", PopupSpec::With([](Orvik::UIPopupController& c) { c.DestroyOnLoadScene = false; }));
    ShowAndSettle("Shop");
    ShowAndSettle("Kept");
    engine::Ref<CountingPopup> shop(Popup("Shop"));
    std::vector<std::string> hidden;
    popups->OnHidePopup.Subscribe([&](const std::string& n) { hidden.push_back(n); });
    UIManager::DestroyAllPopups();
    // Directly after the call the popup still exists, so callers may hold its pointer until frames
    // run.
    EXPECT_TRUE(shop);
    Frames(3);
    EXPECT_FALSE(shop);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Destroy Shop"));
    // Both popups are hidden, in the order they were shown, but only Shop is destroyed.
    EXPECT_EQ(hidden, (std::vector<std::string>{"Shop", "Kept"}));
    // HiddenNow is true only for a popup that exists, so this also shows that Kept survived.
    EXPECT_TRUE(HiddenNow("Kept"));
    UIManager::ShowPopup("Shop");
    EXPECT_NE(Popup("Shop"), nullptr);
}

TEST_F(PopupTest, ArgumentOfAnotherTypeIsReportedAndReadsAsNone) {
    AddPopup("Shop");
    ShowAndSettle("Shop", 3.5);
    EXPECT_EQ(Popup("Shop")->ParameterAs<int>(), nullptr);
    // The one error comes from the mismatched read: 3.5 is stored as a double and was asked for as
    // an int.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 1);
    EXPECT_NE(Popup("Shop")->ParameterAs<double>(), nullptr);
}

TEST_F(PopupTest, BackdropClickPlaysTheTapSoundAndHides) {
    AddPopup("Shop");
    ShowAndSettle("Shop");
    auto* p = Popup("Shop");
    // The template creates Overlay without a button, so the popup itself must have added one.
    auto* button = p->Overlay.RectTransform->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    EXPECT_EQ(sounds, std::vector<std::string>{"TapButton"});
    EXPECT_EQ(p->VisibilityState, VisibilityState::Hiding);
}

TEST_F(PopupTest, DatabaseFromJsonResolvesRegisteredTemplates) {
    // FromJson resolves template names against this registration, so it has to come first.
    Orvik::UIPopupDatabase::RegisterTemplate("ShopTemplate",
                                             [](engine::Transform*) { return Build<CountingPopup>({}); });
    auto json = nlohmann::json::parse(R"({"database": [{"name": "Shop", "template": "ShopTemplate"},
                                                       {"name": "Ghost", "template": "NoSuchTemplate"},
                                                       {"name": "Shop", "template": "NoSuchTemplate"}, {"x": 1}]})");
    auto loaded = std::make_shared<Orvik::UIPopupDatabase>(Orvik::UIPopupDatabase::FromJson(json));
    // Of the four rows only the nameless one is dropped. Ghost and the second Shop stay, although
    // their template is unknown.
    ASSERT_EQ(loaded->database.size(), 3u);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "Popup database: no popup template registered as NoSuchTemplate"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Popup database: a row without a name is skipped"));
    popups->database = loaded;
    ShowAndSettle("Shop");  // the first row of a name wins
    // The unknown template was reported at loading, but it raises only when the popup is shown.
    EXPECT_THROW(UIManager::ShowPopup("Ghost"), std::runtime_error);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Cannot instance Ghost"));

    // A JSON value of the wrong shape gives an empty database and a logged error, not an
    // exception.
    EXPECT_TRUE(Orvik::UIPopupDatabase::FromJson(nlohmann::json::array()).database.empty());
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "Popup database: expected an object with a \"database\" array"));
}

// A copy of a popup in the middle of its show does not take over the show, its state or its argument.
TEST_F(PopupTest, ACopyOfAShowingPopupIsHiddenWithNothingRunning) {
    AddPopup("Shop");
    UIManager::ShowPopup("Shop", 7);
    // The first frame moves the popup from Hidden to Showing, and two frames are far from the end
    // of the show.
    Frames(2);
    auto* p = Popup("Shop");
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->VisibilityState, VisibilityState::Showing);
    ASSERT_TRUE(p->IsShowPending());

    // Copied below the same container as the original while its show runs, so state carried over
    // would show at once.
    auto* copy =
        engine::Object::Instantiate(p->gameObject(), container->transform())->GetComponent<CountingPopup>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->VisibilityState, VisibilityState::Hidden);
    EXPECT_FALSE(copy->IsShowPending());
    EXPECT_FALSE(copy->Parameter->has_value());

    // The original's show goes on undisturbed.
    EXPECT_GE(FramesUntil([&] { return ShownNow("Shop"); }), 0);
    // Checked again after the original has finished, since a show running in the copy would have
    // changed its state by now.
    EXPECT_EQ(copy->VisibilityState, VisibilityState::Hidden);
}

namespace {

// A popup class that names its popup and the argument its show takes.
class NamedShop : public CountingPopup {
  public:
    static constexpr std::string_view PopupName = "Shop";
    struct Param {
        int coins = 0;
    };
};
// A popup class whose show takes no argument.
class NamedBank : public CountingPopup {
  public:
    static constexpr std::string_view PopupName = "Bank";
};

// True when the call compiles for P and A. The refusal has to sit in the declaration of ShowPopup,
// as an error inside its body would stop the compilation instead of giving false.
template <class P, class A>
concept ShowTakes = requires(A a) {
    UIManager::ShowPopup<P>(a);
};

// The argument of a show by class is checked when the call is compiled.
static_assert(ShowTakes<NamedShop, NamedShop::Param>);
// Param holds a single int, yet an int does not convert to it implicitly; the caller has to write
// the braces.
static_assert(!ShowTakes<NamedShop, int>);
static_assert(!ShowTakes<NamedShop, NamedBank>);
static_assert(!ShowTakes<NamedBank, NamedShop::Param>);
// CountingPopup declares no PopupName, so it cannot be shown by class.
static_assert(!Orvik::NamedPopup<CountingPopup>);

}  // namespace

TEST_F(PopupTest, APopupClassOpensAndFindsItsOwnPopupWithItsOwnArgument) {
    AddPopup<NamedShop>("Shop");
    AddPopup<NamedBank>("Bank");
    // The braces carry no type of their own; they become NamedShop::Param because the class fixes
    // the parameter type.
    UIManager::ShowPopup<NamedShop>({.coins = 5});
    UIManager::ShowPopup<NamedBank>();
    // The two shows run side by side, so one wait covers both.
    ASSERT_GE(FramesUntil([&] { return ShownNow("Shop") && ShownNow("Bank"); }), 0);

    NamedShop* shop = UIManager::GetVisiblePopup<NamedShop>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop, popups->GetPopup("Shop"));
    ASSERT_NE(shop->ParameterAs<NamedShop::Param>(), nullptr);
    EXPECT_EQ(shop->ParameterAs<NamedShop::Param>()->coins, 5);
    EXPECT_EQ(manager->GetPopup<NamedBank>(), popups->GetPopup("Bank"));

    shop->Hide(true);
    EXPECT_EQ(UIManager::GetVisiblePopup<NamedShop>(), nullptr);  // not visible: none, quietly
    // Covers the whole test: neither the shows by class nor the lookup of a hidden popup logs an
    // error.
    EXPECT_EQ(CountLogged(engine::LogLevel::Error), 0);
}

TEST_F(PopupTest, APopupOfAnotherClassUnderTheNameReadsAsNoneWithAnError) {
    AddPopup<CountingPopup>("Shop");
    ShowAndSettle("Shop");
    // The popup is visible under the right name, but a CountingPopup is not a NamedShop. Unlike
    // the lookup of a popup that is not visible, this one is reported.
    EXPECT_EQ(UIManager::GetVisiblePopup<NamedShop>(), nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error,
                       "UIManager: the popup \"Shop\" is not a " + engine::QualifiedTypeName<NamedShop>()));
}
