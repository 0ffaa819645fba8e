// Off-screen screenshots of the tutorial library at work: the menu's equipment tutorial on its three
// steps (the focus mask on the target, the tapping hand and the tip) and the gallery's tutorial page.
// Checked at known places for known colours; exits non-zero when a probe fails or the run wrote an
// error line.
#include <cstdio>
#include <functional>
#include <string>

#include "app/DemoPages.h"
#include "app/ShotProbe.h"
#include "engine/core/GameObject.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "engine/ui/Button.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/PlayerData/Model/ProfileModel.h"
#include "game/PlayerData/PlayerDataManager.h"
#include "game/Tutorial/TutorialEquipTapEquip.h"
#include "game/Tutorial/TutorialEquipTapItem.h"
#include "game/Tutorial/TutorialEquipTapMenu.h"
#include "game/UI/Main/UIAdventurePopup.h"
#include "kit/LocalPlayerData/LocalPlayerData.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"
#include "kit/Tutorial/Basic/TutorialManager.h"

namespace {

using namespace Vantor;

// The step of the running chain once it is shown.
Tarnel::TutorialStep* ShownStep(const std::string& id) {
    auto* m = Tarnel::TutorialManager::IsInstanceValid() ? Tarnel::TutorialManager::Instance() : nullptr;
    auto* s = m ? m->CurrentStep() : nullptr;
    return s && s->Step() == id && s->State() == Tarnel::TutorialStepState::Shown ? s : nullptr;
}

template <class S>
S* Script(const std::string& id) {
    auto* s = ShownStep(id);
    return s ? s->gameObject()->GetComponent<S>() : nullptr;
}

bool WaitStep(const std::string& id) {
    if (app::RunFramesUntil([&] { return ShownStep(id) != nullptr; })) return true;
    std::fprintf(stderr, "the step %s did not show\n", id.c_str());
    return false;
}

// A player past the first launch whose equipment tutorial is not done: the adventure tab starts it.
bool TakeEquipmentTutorial(app::ShotProbe& shots) {
    ProfileModel profile;
    profile.FirstTimeLogin = false;
    Tarnel::LocalPlayerData::UpdatePlayerData("Profile", profile, nullptr);
    engine::SaveStore::FlushNow();
    engine::SceneManager::LoadSceneNow("scene_main");
    if (!WaitStep("Equip_TapMenu")) return false;
    app::RunSeconds(1);
    // The Equip tab in the hole, the other tabs dimmed, the tip above it and the hand on it.
    shots.Take("equip-tap-menu", {{"equip tab icon in the hole", 405, 1780, 143, 196, 176},
                                  {"talents tab dimmed", 800, 1850, 20, 12, 8},
                                  {"tip bubble", 600, 1570, 244, 230, 200},
                                  {"hand's glove", 512, 1862, 255, 255, 255}});
    Script<TutorialEquipTapMenu>("Equip_TapMenu")->OnBtnTapMenu();
    if (!WaitStep("Equip_TapItem")) return false;
    app::RunSeconds(1);
    shots.Take("equip-tap-item", {{"first item in the hole", 165, 1135, 165, 160, 144},
                                  {"item list dimmed", 900, 1300, 37, 25, 18},
                                  {"tip bubble", 800, 900, 244, 230, 200},
                                  {"hand's glove", 272, 1262, 255, 255, 255}});
    Script<TutorialEquipTapItem>("Equip_TapItem")->OnBtnTapItem();
    if (!WaitStep("Equip_TapEquip")) return false;
    app::RunSeconds(1);
    shots.Take("equip-tap-equip", {{"equip button in the hole", 240, 1430, 127, 191, 63},
                                   {"enhance button dimmed", 900, 1430, 22, 39, 57},
                                   {"tip bubble", 900, 1180, 244, 230, 200},
                                   {"hand's glove", 442, 1562, 255, 255, 255}});
    return true;
}

// The gallery page's drill: the dialogue read through, the crate under the focus mask with the hand
// and the tip, the crate's script, the hand's move under the overlay and the end.
bool TakeDemoTutorial(app::ShotProbe& shots) {
    engine::SceneManager::LoadSceneNow("demo_tutorial");
    if (!WaitStep("Drill_Welcome")) return false;
    auto* box = engine::FindObjectOfType<Tarnel::TutorialDialogue>();
    if (!box) {
        std::fprintf(stderr, "the page has no dialogue box\n");
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        app::RunSeconds(0.5f);
        box->OnBtnQuickSpeakClick();
        app::RunSeconds(0.2f);
        box->OnBtnNextClick();
    }
    if (!WaitStep("Drill_Crate")) return false;
    app::RunSeconds(1);
    // The crate in the focus mask's hole, the shelf dimmed, the tip beside it and the hand on it.
    shots.Take("drill-crate", {{"crate plank in the hole", 260, 1015, 185, 149, 97},
                               {"shelf dimmed", 710, 640, 16, 9, 7},
                               {"tip bubble", 460, 720, 244, 230, 200},
                               {"hand's glove", 408, 1046, 255, 255, 255}});
    engine::GameObject* tap = engine::GameObject::Find("Tap");
    if (!tap) {
        std::fprintf(stderr, "the crate step has no tap target\n");
        return false;
    }
    tap->GetComponent<engine::Button>()->onClick().Invoke();
    if (!WaitStep("Drill_Carry")) return false;
    app::RunSeconds(1.2f);
    // The script put the supplies on the shelf; the hand has moved there under the light overlay.
    shots.Take("drill-carry", {{"food can on the shelf", 590, 550, 118, 34, 28},
                               {"hand on the shelf", 788, 626, 255, 255, 255},
                               {"backdrop under the overlay", 100, 1500, 19, 15, 13}});
    if (!WaitStep("Drill_Done")) return false;
    app::RunSeconds(1.6f);
    shots.Take("drill-done", {{"ready seal faded in", 700, 1360, 106, 157, 53},
                              {"backdrop without the overlay", 100, 1500, 26, 22, 20}});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    app::ShotProbe shots;
    if (!shots.ParseArgs(argc, argv, "tutorial-shots")) return 2;
    if (!shots.SetUp()) return 2;
    app::RegisterDemoTutorial();
    if (!TakeEquipmentTutorial(shots)) return 1;
    if (!TakeDemoTutorial(shots)) return 1;
    return shots.ExitCode();
}
