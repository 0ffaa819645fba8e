// Off-screen screenshots of the gallery page "demo_panels", each checked at known places: the page
// with a tooltip open, the loading overlay during the change to the forest view, the forest view,
// the page again after going back, and the radio log drawer opened. Exits non-zero when a probe
// fails or the run wrote an error line.
#include <cstdio>
#include <string>

#include "app/DemoPages.h"
#include "app/ShotProbe.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "kit/Util/SceneManager/TarnelSceneManager.h"
#include "kit/Util/UI/UITooltip/UITooltip.h"

namespace {

bool Press(const char* name) {
    auto* go = engine::GameObject::Find(name);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        std::fprintf(stderr, "panels-shots: no button %s\n", name);
        return false;
    }
    b->Press();
    return true;
}

bool OverlayShowing() {
    auto* m =
        Tarnel::TarnelSceneManager::IsInstanceValid() ? Tarnel::TarnelSceneManager::Instance() : nullptr;
    return m && m->OverlayLoading() && m->OverlayLoading()->gameObject()->activeSelf();
}

}  // namespace

int main(int argc, char** argv) {
    app::ShotProbe shots;
    if (!shots.ParseArgs(argc, argv, "panels-shots")) return 2;
    if (!shots.SetUp()) return 2;
    app::RegisterDemoPanels();
    engine::SceneManager::LoadSceneNow("demo_panels");
    app::RunSeconds(1.0f);
    if (!Press("TipGold")) return 1;
    app::RunSeconds(0.8f);
    shots.Take("panels-camp", {{"tooltip panel", 480, 395, 122, 86, 64},
                               {"supplies panel shown", 400, 1050, 62, 41, 27},
                               {"gold slot", 80, 470, 20, 12, 11}});
    Press("TooltipOverlay");  // the tooltip's overlay closes it
    app::RunSeconds(0.8f);

    if (!Press("BtnScout")) return 1;
    app::RunSeconds(0.35f);
    shots.Take("panels-loading", {{"bar fill", 264, 1628, 241, 163, 48},
                                  {"bar track", 800, 1628, 33, 26, 15},
                                  {"loading band", 540, 1500, 50, 37, 23}});
    if (!app::RunFramesUntil([] { return engine::GameObject::Find("BtnBack") && !OverlayShowing(); })) {
        std::fprintf(stderr, "panels-shots: the forest view did not finish loading\n");
        return 1;
    }
    app::RunSeconds(0.3f);
    shots.Take("panels-forest", {{"back button", 80, 300, 127, 191, 63},
                                 {"report panel", 540, 600, 80, 51, 35},
                                 {"ground", 900, 1500, 223, 222, 223}});

    if (!Press("BtnBack")) return 1;
    if (!app::RunFramesUntil([] { return engine::GameObject::Find("BtnScout") && !OverlayShowing(); })) {
        std::fprintf(stderr, "panels-shots: the camp view did not come back\n");
        return 1;
    }
    if (!Press("BtnRadio") || !Press("BtnSupplies") || !Press("TipGem")) return 1;
    app::RunSeconds(0.8f);
    shots.Take("panels-back", {{"radio drawer", 540, 1750, 65, 42, 28},
                               {"supplies panel gone", 400, 1050, 25, 17, 13},
                               {"gem tooltip", 300, 700, 122, 86, 64}});
    return shots.ExitCode();
}
