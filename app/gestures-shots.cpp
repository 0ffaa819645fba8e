// Off-screen screenshots of the gallery page "demo_gestures", driven by injected touches: the page as it
// opens (High chosen), taps on a figure and on open ground, then after a pan, a pinch and a tap on the "Low"
// quality button. Checks the camera moved and zoomed inside its area and the chosen button's colour. Exits
// non-zero when a probe or a check fails or the run wrote an error line.
#include <cmath>
#include <cstdio>
#include <string>

#include "app/DemoPages.h"
#include "app/ShotProbe.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "kit/Util/Fingers/ZunPanZoom.h"

namespace {

int failures = 0;

void Check(bool ok, const char* what) {
    std::printf("  %s %s\n", ok ? "ok  " : "FAIL", what);
    failures += !ok;
}

// Screen points are bottom-left, y up; the probes' pixels are top-left, y down.
engine::Vector2 Screen(float x, float yFromTop) {
    return {x, 1920 - yFromTop};
}

}  // namespace

int main(int argc, char** argv) {
    app::ShotProbe shots;
    if (!shots.ParseArgs(argc, argv, "gestures-shots") || !shots.SetUp()) return 2;
    app::RegisterDemoGestures();
    engine::SceneManager::LoadScene("demo_gestures");
    auto& input = engine::Input::UseManualSource();
    app::RunSeconds(0.5f);

    constexpr int kChosen[] = {168, 84, 51};
    constexpr int kButton[] = {56, 61, 64};
    constexpr int kBar[] = {33, 36, 38};
    shots.Take("gestures-start", {{"top bar", 1060, 20, kBar[0], kBar[1], kBar[2]},
                                  {"bottom bar", 1060, 1900, kBar[0], kBar[1], kBar[2]},
                                  {"High chosen", 730, 1710, kChosen[0], kChosen[1], kChosen[2]},
                                  {"Low not chosen", 60, 1710, kButton[0], kButton[1], kButton[2]},
                                  {"Medium not chosen", 400, 1710, kButton[0], kButton[1], kButton[2]}});

    // A tap on the survivor is reported by its trigger.
    auto gestureLine = [] {
        auto* go = engine::GameObject::Find("Gesture");
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    };
    input.PointerDown(0, Screen(704, 1152));
    app::RunSeconds(0.05f);
    input.PointerUp(0, Screen(704, 1152));
    app::RunSeconds(0.1f);
    std::printf("  %s\n", gestureLine().c_str());
    Check(gestureLine() == "Last gesture: tap on the survivor", "a tap on a figure is reported");
    input.PointerDown(0, Screen(540, 1300));
    app::RunSeconds(0.05f);
    input.PointerUp(0, Screen(540, 1300));
    app::RunSeconds(0.1f);
    Check(gestureLine().rfind("Last gesture: tap on open ground at (540, 620)", 0) == 0,
          "a tap on open ground is reported with its screen point");

    auto* cam = engine::Camera::main();
    auto* pz = cam ? cam->GetComponent<Tarnel::ZunPanZoom>() : nullptr;
    Check(pz != nullptr, "the camera carries the pan-zoom");
    if (!pz) return 1;
    const float startZoom = pz->Zoom();

    // Two fingers spread apart in the middle of the field: zoom in.
    input.PointerDown(1, Screen(440, 960));
    input.PointerDown(2, Screen(640, 960));
    app::RunSeconds(0.05f);
    for (int i = 1; i <= 12; ++i) {
        input.PointerMove(1, Screen(440.f - 15 * i, 960));
        input.PointerMove(2, Screen(640.f + 15 * i, 960));
        app::RunSeconds(1.f / 60);
    }
    input.PointerUp(1, Screen(260, 960));
    input.PointerUp(2, Screen(820, 960));
    app::RunSeconds(0.1f);
    Check(pz->Zoom() < startZoom - 0.5f && pz->Zoom() >= pz->ZoomMin(), "a pinch zooms in within the limits");

    // One finger drags the field down and to the right: the camera goes up and left, then stops at
    // the area's edge.
    for (int drag = 0; drag < 3; ++drag) {
        input.PointerDown(1, Screen(300, 700));
        app::RunSeconds(0.05f);
        for (int i = 1; i <= 30; ++i) {
            input.PointerMove(1, Screen(300.f + 20 * i, 700.f + 20 * i));
            app::RunSeconds(1.f / 60);
        }
        input.PointerUp(1, Screen(900, 1300));
        app::RunSeconds(0.1f);
    }
    const auto p = cam->transform()->position();
    const float halfWidth = pz->Zoom() * 1080.f / 1920;
    std::printf("  camera at (%.2f, %.2f), size %.2f\n", p.x, p.y, pz->Zoom());
    Check(std::abs(p.x - (-6 + halfWidth)) < 0.01f, "the camera stops at the area's left edge");
    Check(p.y > 0, "the camera went up the field");

    // A tap on "Low": the switch changes the engine's level (a tap over the UI moves no camera).
    input.PointerDown(0, Screen(200, 1745));
    app::RunSeconds(0.05f);
    input.PointerUp(0, Screen(200, 1745));
    app::RunSeconds(0.2f);
    Check(engine::QualitySettings::GetQualityLevel() == 0, "the Low button sets the lowest level");
    Check(cam->transform()->position().x == p.x && cam->transform()->position().y == p.y,
          "the tap on the UI left the camera");
    shots.Take("gestures-low", {{"Low chosen", 60, 1710, kChosen[0], kChosen[1], kChosen[2]},
                                {"High not chosen", 730, 1710, kButton[0], kButton[1], kButton[2]}});
    const int code = shots.ExitCode();
    return code == 0 && failures == 0 ? 0 : 1;
}
