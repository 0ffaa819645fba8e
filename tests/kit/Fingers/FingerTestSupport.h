// Shared fixture of the finger tests: a 1080 x 1920 screen at 96 dpi, a camera of size 5 at the
// origin (192 pixels a world unit), injected touches, a finger event system and helpers for world
// triggers and UI panels.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/Util/Fingers/FingerEventObjectTrigger.h"
#include "kit/Util/Fingers/FingerEventSystem.h"
#include "support/Headless.h"

namespace fingertest {

using namespace engine;

class FingerTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Platform::SetScreenSize(1080, 1920);
        Platform::SetDpi(96);
        src = &Input::UseManualSource();
        auto* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        cam->SetOrthographicSize(5);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        system = GameObject::Create("Fingers")->AddComponent<Tarnel::FingerEventSystem>();
    }
    void TearDown() override {
        Platform::SetDpi(96);
        Platform::SetScreenSize(1080, 1920);
        HeadlessTest::TearDown();
    }

    // Screen pixel of a world point for the default camera.
    static Vector2 Screen(Vector2 world) { return {540 + world.x * 192, 960 + world.y * 192}; }

    // A world object with a box collider and a trigger that records "name event state".
    Tarnel::FingerEventObjectTrigger* Trigger(const std::string& name, Vector2 at, Vector2 size = {1, 1},
                                              int layer = 0) {
        auto* go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        auto* t = go->AddComponent<Tarnel::FingerEventObjectTrigger>();
        auto record = [this, name](const char* what) {
            return [this, name, what](GestureRecognizer& g) {
                events.push_back(name + " " + what + " " + EnumName(g.State()));
            };
        };
        t->onTap.Subscribe(record("tap"));
        t->onDoubleTap.Subscribe(record("doubleTap"));
        t->onPan.Subscribe(record("pan"));
        t->onLongPress.Subscribe(record("longPress"));
        return t;
    }

    // An overlay canvas with one raycast-target panel at screen rect (x, y, w, h), bottom-left origin.
    GameObject* Panel(Rect screen, int layer) {
        auto* canvasGo = GameObject::Create<RectTransform>("Canvas");
        canvasGo->AddComponent<Canvas>();
        canvasGo->AddComponent<GraphicRaycaster>();
        auto* go = GameObject::Create<RectTransform>("Panel", canvasGo->transform());
        go->SetLayer(layer);
        auto* rt = RectTransform::Of(go->transform());
        rt->SetAnchoredPosition({screen.x + screen.width / 2 - 540, screen.y + screen.height / 2 - 960});
        rt->SetSizeDelta({screen.width, screen.height});
        go->AddComponent<Image>();
        return go;
    }

    void Tap(Vector2 p) {
        src->PointerDown(1, p);
        Frames(2);
        src->PointerUp(1, p);
        Frames(1);
    }
    // Down at `from`, `steps` moves to `to` a frame apart, up at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 10, int id = 1) {
        src->PointerDown(id, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / steps;
            src->PointerMove(id, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            Frames(1);
        }
        src->PointerUp(id, to);
        Frames(1);
    }

    ManualInputSource* src = nullptr;
    Camera* cam = nullptr;
    Tarnel::FingerEventSystem* system = nullptr;
    std::vector<std::string> events;
};

}  // namespace fingertest
