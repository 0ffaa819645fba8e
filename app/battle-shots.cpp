// Off-screen screenshots of the battle screen on a first launch, each checked at known places for known
// colours: the run's first day with the HUD, the day strip and a confirm line; a line with two answer
// buttons; the boss warning banner over the battlefield. Exits non-zero when a probe fails or the run
// wrote an error line.
#include <cstdio>
#include <memory>
#include <vector>

#include "app/ShotProbe.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneTransition.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"
#include "game/DaySystem/DaySystemManager.h"
#include "game/DaySystem/DialogModel.h"
#include "game/DaySystem/EventModels/IDayEvent.h"
#include "game/UI/Battle/UIBattlePopup.h"
#include "game/UI/DaySystemUI/UIDialogControllerPanel.h"

using namespace Vantor;

int main(int argc, char** argv) {
    app::ShotProbe shots;
    if (!shots.ParseArgs(argc, argv, "battle-shots")) return 2;
    if (!shots.SetUp()) return 2;

    // A first launch goes from the menu into the battle scene by itself; day 1 opens with its line.
    engine::SceneManager::LoadSceneNow("scene_main");
    UIBattlePopup* popup = nullptr;
    DaySystemManager* days = nullptr;
    UIDialogControllerPanel* panel = nullptr;
    const bool opened = app::RunFramesUntil([&] {
        popup = Orvik::UIManager::GetVisiblePopup<UIBattlePopup>();
        days = popup ? popup->_daySystem.Get() : nullptr;
        panel = days ? days->_dialogController.Get() : nullptr;
        return panel && !engine::SceneTransition::IsRunning() && !panel->DialogItems().empty();
    });
    if (!opened) {
        std::fprintf(stderr, "the run's first day did not open\n");
        return 1;
    }
    app::RunSeconds(2);

    auto take = [&](const char* name, const std::vector<app::Probe>& probes) { shots.Take(name, probes); };

    take("battle-day", {{"hit points bar fill", 160, 262, 222, 63, 45},
                        {"hit points heart", 70, 255, 200, 56, 46},
                        {"day strip checkpoint ring", 120, 60, 181, 84, 45},
                        {"day 1 line plate", 500, 1080, 45, 36, 30},
                        {"empty feed below the line", 990, 1330, 27, 18, 12},
                        {"confirm button", 320, 1790, 127, 191, 63},
                        {"battlefield ground", 540, 560, 111, 79, 64},
                        {"no banner before a warning", 990, 770, 139, 117, 105}});

    // The day's line answered; a line with two answer buttons.
    panel->OnConfirmClick();
    app::RunFramesUntil([&] { return days->CurrentEvent() && days->CurrentEvent()->IsEnd(); });
    app::RunSeconds(1);
    auto line =
        std::make_shared<DialogModel>("C1_Encounter", days->CurrentDay(), LuckType::Normal, nullptr, nullptr);
    engine::Task<SelectionState> answer = days->ShowNewDialog(line);
    app::RunSeconds(1.5f);
    take("dialog-choice", {{"second line plate", 990, 1300, 43, 34, 28},
                           {"decline button", 120, 1790, 140, 138, 132},
                           {"accept button", 960, 1790, 127, 191, 63}});

    // The boss warning over the battlefield, half-way through its banner.
    panel->OnSecondOptionClick();
    app::RunSeconds(0.5f);
    days->ShowWarning("boss").Forget();
    app::RunSeconds(1);
    take("warning", {{"warning banner plate", 990, 770, 88, 14, 18},
                     {"buttons hidden after the answer", 960, 1790, 27, 18, 12}});

    engine::Engine::Quit();
    return shots.ExitCode();
}
