// Shared fixture of the UI tests: a portrait overlay canvas with a raycaster and an event system.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UILayout.h"
#include "support/Headless.h"

namespace uitest {

using namespace engine;

// Builds the scene the UI tests share: a canvas with its scaler and raycaster, the canvas's root
// rect, and an event system, all made anew in SetUp. The helpers hang rects and images under that
// root, send pointer events to the event system, and ask it what lies under a point. A derived
// fixture that overrides SetUp has to call this one before using the helpers, since they read root
// and es.
class UITest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Screen() adds half of this size, so it holds only at this resolution and canvas scale 1:
        // canvas (7, 3) is screen (547, 963).
        Platform::SetScreenSize(1080, 1920);
        canvasGo = GameObject::Create<RectTransform>("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
        scaler = canvasGo->AddComponent<CanvasScaler>();
        raycaster = canvasGo->AddComponent<GraphicRaycaster>();
        root = RectTransform::Of(canvasGo->transform());
        es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        // Screen size and insets are static state that outlives the canvas, so a test that
        // switched to 540 x 960 would otherwise pass that on to the next.
        Platform::SetScreenSize(1080, 1920);
        SafeArea::ClearInsets();
        HeadlessTest::TearDown();
    }

    // A rect under `parent` (the canvas by default) with centre anchors and pivot.
    RectTransform* MakeRect(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create<RectTransform>(name, parent ? parent : root);
        auto* rt = RectTransform::Of(go->transform());
        rt->SetAnchoredPosition(pos);
        // With both anchors at one point the delta is the whole size; once a test stretches the
        // anchors it adds to their span, so {0, 0} then fills the parent.
        rt->SetSizeDelta(size);
        return rt;
    }
    Image* Box(const std::string& name, Vector2 pos, Vector2 size, Transform* parent = nullptr) {
        return MakeRect(name, pos, size, parent)->gameObject()->AddComponent<Image>();
    }

    // Screen point of a canvas-local point (the canvas centre is the screen centre).
    static Vector2 Screen(Vector2 canvasPoint) { return {540 + canvasPoint.x, 960 + canvasPoint.y}; }

    // The position is in screen pixels, so canvas points go through Screen() first.
    void Pointer(PointerPhase phase, Vector2 screen, int id = 0) {
        PointerEvent e;
        e.pointerId = id;
        e.phase = phase;
        e.position = screen;
        es->ProcessPointerEvent(e);
    }
    void Tap(Vector2 screen, int id = 0) {
        // Both phases share one point and id, with no frame run between them.
        Pointer(PointerPhase::Down, screen, id);
        Pointer(PointerPhase::Up, screen, id);
    }
    // Name of the front-most object under the point ("" for none).
    std::string TopHit(Vector2 screen) {
        auto hits = EventSystem::RaycastScreenPoint(screen);
        return hits.empty() ? std::string() : hits.front().gameObject->name();
    }

    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    RectTransform* root = nullptr;
    EventSystem* es = nullptr;
};

// Near-equality of vectors and rects for the layout math.
inline ::testing::AssertionResult Near(Vector2 a, Vector2 b, float eps = 1e-3f) {
    // A difference of exactly eps passes, while a NaN fails because its comparison is false.
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") vs (" << b.x << ", " << b.y << ")";
}
inline ::testing::AssertionResult Near(engine::Rect a, engine::Rect b, float eps = 1e-3f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.width - b.width) <= eps &&
        std::fabs(a.height - b.height) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ", " << a.width << ", " << a.height << ") vs (" << b.x << ", "
           << b.y << ", " << b.width << ", " << b.height << ")";
}

}  // namespace uitest
