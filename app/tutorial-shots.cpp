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
    shots.Take("equip-tap-menu", {});
    Script<TutorialEquipTapMenu>("Equip_TapMenu")->OnBtnTapMenu();
    if (!WaitStep("Equip_TapItem")) return false;
    app::RunSeconds(1);
    shots.Take("equip-tap-item", {});
    Script<TutorialEquipTapItem>("Equip_TapItem")->OnBtnTapItem();
    if (!WaitStep("Equip_TapEquip")) return false;
    app::RunSeconds(1);
    shots.Take("equip-tap-equip", {});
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
    shots.Take("drill-crate", {});
    engine::GameObject* tap = engine::GameObject::Find("Tap");
    if (!tap) {
        std::fprintf(stderr, "the crate step has no tap target\n");
        return false;
    }
    tap->GetComponent<engine::Button>()->onClick().Invoke();
    if (!WaitStep("Drill_Carry")) return false;
    app::RunSeconds(1.2f);
    shots.Take("drill-carry", {});
    if (!WaitStep("Drill_Done")) return false;
    app::RunSeconds(1.6f);
    shots.Take("drill-done", {});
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
