// Test fixture for popups: a UI manager with its popup manager, a popup container and a database of
// test templates, on the simulated clock.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "framework/UI/Scripts/UIPopup/UIPopup.h"
#include "framework/UI/Scripts/UIPopup/UIPopupController.h"
#include "framework/UI/Scripts/UIPopup/UIPopupManager.h"
#include "framework/UI/UIFixture.h"

// Show: scale over 0.3 s; hide: fade over 0.2 s (0.25 s to Hidden).
struct PopupSpec {
    float showDuration = 0.3f;
    float hideDuration = 0.2f;
    // False leaves the template with no show animation enabled, and the controller then refuses to
    // show the popup.
    bool showEnabled = true;
    // Runs after the durations are set, so it can override them; may be empty.
    std::function<void(Orvik::UIPopupController&)> configure;

    static PopupSpec Timed(float show, float hide) {
        PopupSpec s;
        s.showDuration = show;
        s.hideDuration = hide;
        return s;
    }
    static PopupSpec NoShowAnimation() {
        PopupSpec s;
        s.showEnabled = false;
        return s;
    }
    static PopupSpec With(std::function<void(Orvik::UIPopupController&)> f) {
        PopupSpec s;
        s.configure = std::move(f);
        return s;
    }
};

// Counts the hooks of a popup.
class CountingPopup : public Orvik::UIPopup {
  public:
    // shown and showing need not match: showing a popup that is already shown raises only shown,
    // and a show cut by a hide never raises it.
    int shown = 0, showing = 0, hiding = 0, hidden = 0, inits = 0;
    void OnInit() override { ++inits; }
    void OnShowing() override { ++showing; }
    void OnShown() override { ++shown; }
    void OnHiding() override { ++hiding; }
    void OnHidden() override { ++hidden; }
};

// Base of the popup tests. A test adds templates by name, shows popups through UIManager and steps
// frames until the state it wants is reached.
class PopupTest : public UITest {
  protected:
    void SetUp() override {
        UITest::SetUp();
        container = Element("Popups", {1080, 1920});
        auto* uiGo = engine::GameObject::Create("UIManager");
        auto* pmGo = engine::GameObject::Create("PopupManager", uiGo->transform());
        popups = pmGo->AddComponent<Orvik::UIPopupManager>();
        popups->popupsContainer = container->transform();
        db = std::make_shared<Orvik::UIPopupDatabase>();
        // The manager and the fixture share one database object, so rows added to db later in a
        // test are seen by the manager.
        popups->database = db;
        // Added last, so that the popup manager below it already has its container and database.
        manager = uiGo->AddComponent<Orvik::UIManager>();
    }
    void TearDown() override {
        // The time scale is static state; a test that paused the game would otherwise leave it at
        // 0 for the next one.
        engine::Time::SetTimeScale(1);
        UITest::TearDown();
    }

    // Registers `name` with a template of popup type T.
    template <class T = CountingPopup>
    void AddPopup(const std::string& name, PopupSpec spec = {}) {
        // The template runs at the first show, long after this call, so it keeps its own copy of
        // spec.
        db->database.push_back({name, [spec](engine::Transform*) { return Build<T>(spec); }});
    }
    template <class T>
    static engine::GameObject* Build(const PopupSpec& spec) {
        auto* go = engine::GameObject::Create<engine::RectTransform>("template");
        go->AddComponent<engine::Canvas>();
        go->AddComponent<engine::GraphicRaycaster>();
        go->AddComponent<engine::CanvasGroup>();
        // The message box template finds this child by its name.
        auto* content = engine::GameObject::Create<engine::RectTransform>("Container", go->transform());
        engine::RectTransform::Of(content->transform())->SetSizeDelta({400, 300});
        engine::GameObject::Create<engine::RectTransform>("Overlay", go->transform());
        auto* c = go->AddComponent<Orvik::UIPopupController>();
        auto& show = c->ShowBehavior.Animation.Scale;
        show.Enabled = spec.showEnabled;
        show.Duration = spec.showDuration;
        show.StartDelay = 0;
        auto& hide = c->HideBehavior.Animation.Fade;
        hide.Enabled = true;
        hide.Duration = spec.hideDuration;
        hide.StartDelay = 0;
        // An empty std::function throws when called, hence the check.
        if (spec.configure) spec.configure(*c);
        // The popup component comes after the controller and its settings, so it finds them
        // complete when it is added.
        go->AddComponent<T>();
        return go;
    }

    template <class T = CountingPopup>
    T* Popup(const std::string& name) {
        // Null both when no such popup exists and when it is of another class than T.
        return dynamic_cast<T*>(popups->GetPopup(name));
    }
    // Frames run until `done` holds (at most `max`); -1 when it never did.
    int FramesUntil(const std::function<bool()>& done, int max = 2000) {
        // The condition is checked before each frame, so 0 means that it held already, and with
        // max = 5 it may become true after 5 frames at the latest.
        for (int i = 0; i <= max; ++i) {
            if (done()) return i;
            Frames(1);
        }
        return -1;
    }
    bool ShownNow(const std::string& name) {
        auto* p = popups->GetPopup(name);
        return p && p->VisibilityState == Orvik::VisibilityState::Shown;
    }
    bool HiddenNow(const std::string& name) {
        auto* p = popups->GetPopup(name);
        // A popup that does not exist, or no longer does, reads as false and not as hidden.
        return p && p->VisibilityState == Orvik::VisibilityState::Hidden;
    }
    void ShowAndSettle(const std::string& name, std::any param = {}) {
        Orvik::UIManager::ShowPopup(name, std::move(param));
        // Returns after 0 frames for a popup already shown; for one still hiding it waits through
        // the hide and the deferred show.
        ASSERT_GE(FramesUntil([&] { return ShownNow(name); }), 0) << name;
    }

    engine::GameObject* container = nullptr;
    Orvik::UIPopupManager* popups = nullptr;
    Orvik::UIManager* manager = nullptr;
    std::shared_ptr<Orvik::UIPopupDatabase> db;
};
