// The gallery page "demo_gestures": a battlefield that pans and zooms under the finger, figures that
// answer taps and long presses, the last gesture reported, and the graphics quality switch.
#include <memory>
#include <string>
#include <vector>

#include "app/DemoLayout.h"
#include "app/DemoPages.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gestures.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Utils/Quality/QualityManager.h"
#include "kit/Util/Fingers/FingerEventObjectTrigger.h"
#include "kit/Util/Fingers/FingerEventRaycaster2D.h"
#include "kit/Util/Fingers/FingerEventSystem.h"
#include "kit/Util/Fingers/ScreenBounding.h"
#include "kit/Util/Fingers/ZunPanZoom.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::GestureRecognizer;
using engine::GestureState;
using engine::RectTransform;
using engine::Vector2;

// The gallery's muted palette.
constexpr Color kNight{0.08f, 0.07f, 0.08f, 1};
constexpr Color kBar{0.13f, 0.14f, 0.15f, 1};
constexpr Color kButton{0.22f, 0.24f, 0.25f, 1};
constexpr Color kChosen{0.66f, 0.33f, 0.20f, 1};
constexpr Color kSand{0.82f, 0.72f, 0.50f, 1};
constexpr Color kInk{0.92f, 0.90f, 0.85f, 1};
constexpr Color kMuted{0.62f, 0.60f, 0.56f, 1};
constexpr int kUILayer = 5;  // the layer FingerEventSystem counts as UI

// Boxes are placed from the canvas's top-left corner, in canvas units (y down), on the UI layer.
RectTransform* UiBox(GameObject* parent, const std::string& name, float x, float y, float w, float h) {
    // The layer goes on after Box returns, while the object has no children yet. A box nested in
    // another, such as a button's label, therefore comes through here itself to get the layer.
    RectTransform* rt = Box(parent, name, x, y, w, h);
    rt->gameObject()->SetLayer(kUILayer);
    return rt;
}

std::string Point(Vector2 p) {
    // No decimals are shown: a focus of (540.2, 960.4) reads as (540, 960).
    return engine::Format("({0:0}, {1:0})", p.x, p.y);
}

// Keeps the page's labels and the quality buttons up to date.
class GesturePage : public engine::Behaviour {
  public:
    // The scene's builder fills these references in after the component is made. Until then they
    // are empty, so Report and Update test each one before using it.
    engine::Ref<engine::Text> gesture, view, quality;
    engine::Ref<Tarnel::ZunPanZoom> panZoom;
    // The index in this list is the quality level itself, so the images have to be added in the
    // order of the level names.
    std::vector<engine::Ref<engine::Image>> levelButtons;

    // Three sources write here: the subscriptions in Start, the figures' triggers and the
    // raycaster's open-ground event. The latest call wins, and a call made before the label is
    // assigned is dropped.
    void Report(const std::string& text) {
        if (auto* t = gesture.Get()) t->SetText("Last gesture: " + text);
    }

    // Without a FingerEventSystem the page still runs: Update keeps the zoom and quality lines
    // fresh, and only the gestures subscribed here go unreported.
    void Start() override {
        auto* fingers = Tarnel::FingerEventSystem::Instance();
        if (!fingers) return;
        // Taps and long presses on the world are reported by the raycaster's targets; these are the rest.
        fingers->OnDoubleTap.Subscribe([this](GestureRecognizer& g) {
            // The handler is called with the recogniser's state, so the test is what keeps other
            // stages of the same gesture out of the label.
            if (g.State() == GestureState::Ended) Report("two-finger tap at " + Point(g.Focus()));
        });
        fingers->OnPan.Subscribe([this](GestureRecognizer& g) {
            // Executing rewrites the label while the finger moves; Ended replaces it once more, so
            // the last line tells where the drag stopped.
            if (g.State() == GestureState::Executing) Report("pan at " + Point(g.Focus()));
            if (g.State() == GestureState::Ended) Report("pan ended at " + Point(g.Focus()));
        });
        fingers->OnScale.Subscribe([this](GestureRecognizer& g) {
            // The event passes the base type, but the multiplier exists only on the scale
            // recogniser. If the cast fails the report is skipped.
            auto* scale = dynamic_cast<engine::ScaleGestureRecognizer*>(&g);
            if (scale && g.State() == GestureState::Executing)
                Report(
                    engine::Format("pinch x{0:0.00} around {1}", scale->ScaleMultiplier(), Point(g.Focus())));
        });
        fingers->OnSwipe.Subscribe([this](GestureRecognizer& g) {
            // Same downcast as for the pinch, here for the direction. It is read only at Ended, so
            // one swipe gives one line instead of a stream of them.
            auto* swipe = dynamic_cast<engine::SwipeGestureRecognizer*>(&g);
            if (swipe && g.State() == GestureState::Ended)
                Report("swipe " + engine::EnumName(swipe->EndDirection()));
        });
    }

    // Reads zoom, camera and quality settings anew each frame instead of listening for changes.
    // The labels thus stay right whoever changes the values, with no event to wire up.
    void Update() override {
        auto* pz = panZoom.Get();
        auto* cam = pz ? pz->Cam() : nullptr;
        // `cam` comes from `pz`, so a camera that is not null also proves `pz` valid for the calls
        // inside.
        if (cam && view) {
            const auto p = cam->transform()->position();
            view->SetText(
                engine::Format("Zoom {0:0.0} (from {1:0.0} to {2:0.0}), camera at ({3:0.0}, {4:0.0})",
                               pz->Zoom(), pz->ZoomMin(), pz->ZoomMax(), p.x, p.y));
        }
        const int level = engine::QualitySettings::GetQualityLevel();
        // Every button is repainted, so the old choice loses its colour without being remembered.
        // With level 1 of three, buttons 0 and 2 get kButton and button 1 gets kChosen.
        for (size_t i = 0; i < levelButtons.size(); ++i)
            if (auto* img = levelButtons[i].Get())
                img->SetColor(static_cast<int>(i) == level ? kChosen : kButton);
        if (auto* q = quality.Get()) {
            // Only a positive rate is a limit: 60 shows as "60 fps", while 0 or -1 shows as
            // "none".
            const int target = engine::Time::targetFrameRate();
            const auto& settings = engine::QualitySettings::Current();
            q->SetText(engine::Format("Target frame rate: {0} · {1} filtering · vsync {2}",
                                      target > 0 ? std::to_string(target) + " fps" : std::string("none"),
                                      settings.linearFiltering ? "smooth" : "sharp",
                                      engine::QualitySettings::AppliedVsync() ? "on" : "off"));
        }
    }
};

// A figure of the battle art that answers taps and long presses with a small punch.
void Figure(GameObject* world, GesturePage* page, const std::string& name, const std::string& sprite,
            engine::Vector3 at, int order) {
    auto* go = GameObject::Create(name, world->transform());
    go->transform()->SetPosition(at);
    auto* sr = go->AddComponent<engine::SpriteRenderer>();
    auto art = engine::Assets::LoadSprite(sprite);
    sr->SetSprite(art);
    sr->SetSortingOrder(order);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    // The touch area follows the picture's size. When the sprite fails to load, the collider keeps
    // the size it was created with.
    if (art) box->SetSize(art->bounds());
    auto* trigger = go->AddComponent<Tarnel::FingerEventObjectTrigger>();
    // The handlers outlive this function, so they hold a Ref and look the transform up at each
    // punch; if it yields null, nothing happens.
    engine::Ref<engine::Transform> figure = go->transform();
    auto punch = [figure] {
        if (auto* t = figure.Get()) {
            // A punch still running on this figure is ended before the next begins. With quick
            // taps, two tweens would otherwise drive the same scale at once.
            engine::Tweens::Kill(t, true);
            engine::PunchScale(t, {0.15f, 0.15f, 0}, 0.3f);
        }
    };
    // `name` is captured by value because the parameter is gone once Figure returns, while the
    // handler runs at some later tap.
    trigger->onTap.Subscribe([page, name, punch](GestureRecognizer&) {
        page->Report("tap on the " + name);
        punch();
    });
    trigger->onLongPress.Subscribe([page, name, punch](GestureRecognizer& g) {
        // The punch belongs to the moment the press is recognised. Whatever other state the
        // trigger passes on is reported as the release, without a second punch.
        if (g.State() == GestureState::Began) {
            page->Report("long press on the " + name);
            punch();
        } else {
            page->Report("long press on the " + name + " let go");
        }
    });
}

// Sets up the tappable figures, the bounds for the camera, the pan and zoom on the camera's own
// object, and the raycaster for taps. `page` must exist already: its `panZoom` is set here and the
// handlers keep a pointer to it.
void BuildWorld(engine::Camera* cam, GesturePage* page) {
    auto* world = GameObject::Create("World");
    auto* ground = GameObject::Create("Ground", world->transform())->AddComponent<engine::SpriteRenderer>();
    auto groundArt = engine::Assets::LoadSprite("battle/ground_chapter1");
    ground->SetSprite(groundArt);
    // The figures use orders 10 to 70, so -100 keeps the ground behind them.
    ground->SetSortingOrder(-100);

    Figure(world, page, "shelter", "shelter/chapter1/stage1_back", {0, 2.2f, 0}, 10);
    // In view between the page's bars at the start, and further ones to find by panning.
    Figure(world, page, "car", "npc/car/front", {-2.2f, -3.4f, 0}, 30);
    Figure(world, page, "survivor", "survivor", {1.2f, -1.4f, 0}, 40);
    Figure(world, page, "first zombie", "zombie", {2.9f, -3.6f, 0}, 50);
    Figure(world, page, "second zombie", "zombie", {-3.0f, -0.6f, 0}, 60);
    Figure(world, page, "third zombie", "zombie", {3.1f, 4.0f, 0}, 20);
    Figure(world, page, "fourth zombie", "zombie", {-4.2f, -8.2f, 0}, 70);

    auto* area = GameObject::Create("MoveArea", world->transform())->AddComponent<Tarnel::ScreenBounding>();
    // The room is as large as the ground picture, or 12 by 20 world units if that did not load. It
    // has to be set before CalcMinMax works out the limits.
    area->roomSize = groundArt ? groundArt->bounds() : Vector2{12, 20};
    area->CalcMinMax();

    auto* pz = cam->gameObject()->AddComponent<Tarnel::ZunPanZoom>();
    pz->_moveArea = area;
    pz->_zoomOutMin = 3;
    page->panZoom = pz;

    auto* raycaster = GameObject::Create("Raycaster")->AddComponent<Tarnel::FingerEventRaycaster2D>();
    raycaster->_cam = cam;
    // Taps that land on no figure come through this event, so open ground gives a report too.
    raycaster->TapNullEvent.Subscribe(
        [page](Vector2 p) { page->Report("tap on open ground at " + Point(p)); });
}

void BuildQualitySwitch(GameObject* canvas, GesturePage* page) {
    Solid(UiBox(canvas, "BottomBar", 0, 1600, 1080, 320), kBar);
    Label(UiBox(canvas, "QualityTitle", 40, 1620, 1000, 50), "Graphics quality", 32, kSand,
          engine::TextAnchor::MiddleLeft);
    const auto names = engine::QualitySettings::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        // A 320 wide button every 340 units leaves gaps of 20. Three start at 40, 380 and 720 and
        // end at 1040, which leaves a 40 margin in the 1080 wide canvas; a fourth would run past
        // the edge.
        auto* rt = UiBox(canvas, "Quality" + names[i], 40 + i * 340.f, 1690, 320, 110);
        auto* img = Solid(rt, kButton);
        auto* button = rt->gameObject()->AddComponent<engine::Button>();
        // The position in the name list is taken as the enumerator's value, so the two must keep
        // the same order. The constant is made anew in each pass and captured by value, so each
        // button keeps its own level.
        const auto level = static_cast<Orvik::QualityLevel>(i);
        button->onClick().Subscribe([level] { Orvik::QualityManager::Instance().SetLevel(level); });
        // The label is a child of the button's box, hence its coordinates start again at 0, 0.
        Label(UiBox(rt->gameObject(), "Label", 0, 0, 320, 110), names[i], 36, kInk,
              engine::TextAnchor::MiddleCenter);
        // The image is stored, not the button, because Update shows the choice by recolouring it.
        page->levelButtons.emplace_back(img);
    }
    page->quality = Label(UiBox(canvas, "QualityLine", 40, 1830, 1000, 50), "", 28, kMuted,
                          engine::TextAnchor::MiddleLeft);
}

}  // namespace

// Only registers the builder; the lambda runs when the scene is loaded. Inside it the page is
// created before the world and the canvas, since both builders hand it their references.
void RegisterDemoGestures() {
    engine::SceneManager::Register("demo_gestures", [](engine::Scene&) {
        auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->SetBackgroundColor(kNight);
        // The size is half the view's height, so 14 world units fit from top to bottom. On a 9:16
        // screen about 7.9 fit across, which puts the figure at (-4.2, -8.2) out of view until the
        // camera is panned.
        cam->SetOrthographicSize(7);
        cam->gameObject()->SetTag("MainCamera");
        engine::Time::SetTargetFrameRate(60);  // as the game's main scene fixes it
        GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        auto* fingers = GameObject::Create("FingerEventSystem")->AddComponent<Tarnel::FingerEventSystem>();
        // Start subscribes to double taps and swipes, and the figures' triggers wait for long
        // presses; these switches turn the three gestures on.
        fingers->doubleTap = true;
        fingers->longPress = true;
        fingers->swipe = true;
        auto* page = GameObject::Create("GesturePage")->AddComponent<GesturePage>();
        BuildWorld(cam, page);

        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        Solid(UiBox(canvas, "TopBar", 0, 0, 1080, 290), kBar);
        Label(UiBox(canvas, "Title", 40, 24, 1000, 70), "<b>Gestures and camera</b>", 46, kInk,
              engine::TextAnchor::MiddleLeft);
        page->gesture =
            Label(UiBox(canvas, "Gesture", 40, 100, 1000, 56), "", 34, kSand, engine::TextAnchor::MiddleLeft);
        // Has to follow the assignment of `gesture`, as Report drops its text while the label is
        // unset.
        page->Report("none yet");
        page->view =
            Label(UiBox(canvas, "View", 40, 160, 1000, 46), "", 28, kInk, engine::TextAnchor::MiddleLeft);
        Label(UiBox(canvas, "Hint", 40, 212, 1000, 60),
              "Drag to pan, pinch or turn the wheel to zoom, tap or hold a figure, right click for a "
              "two-finger tap.",
              24, kMuted, engine::TextAnchor::MiddleLeft);
        BuildQualitySwitch(canvas, page);
    });
}

}  // namespace app
