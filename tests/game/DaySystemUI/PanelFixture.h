// Fixture of the dialog panel tests: the real panel built under a 1080 x 900 HUD rectangle at the bottom
// of a 1080 x 1920 canvas with an event system, set up for a run, on the simulated clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DaySystem/DialogModel.h"
#include "game/Scenes/DialogPanelTemplates.h"
#include "game/Scenes/SceneBuild.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"
#include "support/Headless.h"

namespace paneltest {

using engine::GameObject;
using Vantor::DialogModel;
using Vantor::DialogType;
using Vantor::EventStatRewardModel;
using Vantor::EventStatsReward;
using Vantor::LuckType;
using Vantor::SelectionState;

class PanelTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Build();
    }
    // A fresh scene with a new panel.
    void Rebuild() {
        engine::Engine::ResetForTests();
        Build();
    }
    void Build() {
        canvas = GameObject::Create<engine::RectTransform>("Canvas");
        engine::RectTransform::Of(canvas->transform())->SetSizeDelta({1080, 1920});
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* hud = Vantor::Build::Box(canvas, "Hud", 0, 0, 1080, 900, {0.5f, 0});
        panel = Vantor::BuildDialogPanel(hud);
        panel->Init();
        engine::Canvas::ForceUpdateCanvases();
    }

    // A line of `type`, its texts and changes as given.
    static std::shared_ptr<DialogModel> Line(int day, DialogType type, LuckType luck = LuckType::Normal,
                                             std::vector<EventStatRewardModel> rewards = {}) {
        auto d = std::make_shared<DialogModel>();
        d->DialogId = "test_line";
        d->Day = day;
        d->Content = "A line of day " + std::to_string(day);
        d->LuckType = luck;
        d->DialogType = type;
        *d->StatRewardsShow = std::move(rewards);
        return d;
    }

    // The first object named `name` under the panel, active or not.
    GameObject* Obj(const std::string& name) const { return FindIn(panel->transform(), name); }
    static GameObject* FindIn(engine::Transform* t, const std::string& name) {
        if (t->gameObject()->name() == name) return t->gameObject();
        for (int i = 0; i < t->childCount(); ++i)
            if (GameObject* g = FindIn(t->GetChild(i), name)) return g;
        return nullptr;
    }
    bool Shown(const std::string& name) const {
        GameObject* g = Obj(name);
        return g && g->activeInHierarchy();
    }
    std::string TextOf(const std::string& objectName) const {
        GameObject* g = Obj(objectName);
        auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "<none>";
    }

    // A tap at the centre of the object's rectangle through the event system: down, then up.
    void Tap(const std::string& name) {
        GameObject* g = Obj(name);
        ASSERT_TRUE(g && g->activeInHierarchy()) << name << " is not on screen";
        engine::Canvas::ForceUpdateCanvases();
        const auto c = engine::RectTransform::Of(g->transform())->GetWorldCorners();
        const engine::Vector2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        for (auto phase : {engine::PointerPhase::Down, engine::PointerPhase::Up}) {
            engine::PointerEvent e;
            e.phase = phase;
            e.position = at;
            e.pressed = phase == engine::PointerPhase::Down;
            events->ProcessPointerEvent(e);
        }
    }

    static double Now() { return engine::Time::timeAsDouble(); }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Runs frames until the task ends (at most 20 s); returns the scaled seconds it took.
    template <class T>
    double Await(const engine::Task<T>& task) {
        const double start = Now();
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 1200)) << "the task never ended";
        return Now() - start;
    }

    GameObject* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    Vantor::UIDialogControllerPanel* panel = nullptr;
};

}  // namespace paneltest
