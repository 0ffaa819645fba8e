// Off-screen screenshot of the tutorial dialogue box over the menu's backdrop, mid-typing: a partly
// typed message, the speaking figure large with its name plate, the other small and greyed. Checked
// at known places for known colours; exits non-zero when a probe fails or the run wrote an error line.
#include <cstdio>
#include <string>
#include <vector>

#include "app/ShotProbe.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/Scenes/SceneBuild.h"
#include "game/Scenes/TutorialDialogueTemplates.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Builds a small scene holding only a backdrop and the dialogue box, plays two messages through it
// and takes a shot during each. The scene builder leaves the box in this pointer, which main uses
// once the scene is loaded; it stays null if the builder has not run. The first shot needs the
// typing unfinished and the second needs it finished, so the simulated time run before each one
// matters.
Tarnel::TutorialDialogue* gDialogue = nullptr;

void BuildShotScene(engine::Scene&) {
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->SetTag("MainCamera");
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    // The reference size equals the default shot size, so layout units and probe pixels match one
    // to one there.
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    canvas->AddComponent<engine::GraphicRaycaster>();
    Vantor::Build::AddImage(Vantor::Build::Stretch(canvas, "Backdrop"), "bg_menu");
    gDialogue = Vantor::BuildTutorialDialogueBox(canvas);
}

}  // namespace

int main(int argc, char** argv) {
    app::ShotProbe shots;
    if (!shots.ParseArgs(argc, argv, "dialogue-shots")) return 2;
    if (!shots.SetUp()) return 2;
    // The scene must be registered under this name before LoadSceneNow can find it.
    engine::SceneManager::Register("dialogue-shot", BuildShotScene);
    engine::SceneManager::LoadSceneNow("dialogue-shot");
    app::RunSeconds(0.2f);
    if (!gDialogue) {
        std::fprintf(stderr, "the dialogue box was not built\n");
        return 1;
    }

    Tarnel::DialogueMessage first;
    first.NpcLeft = Tarnel::DialogueNPCInfo{"Mara", "Mara", "talk"};
    first.NpcRight = Tarnel::DialogueNPCInfo{"Bram", "Bram", "worried"};
    // False makes the left figure the speaker and true the right, as the name plate probes of the
    // two shots show.
    first.SpeakingSide = false;
    first.Content =
        "Welcome to the shelter, survivor. The horde comes at night, so we build our walls by day.";
    first.CanSkip = true;
    // The copy carries over both names and CanSkip, and it fills NpcLeft and NpcRight, which the
    // arrows below rely on. Only the emotions, the side and the text change.
    Tarnel::DialogueMessage second = first;
    second.NpcLeft->Emotion = "idle";
    second.NpcRight->Emotion = "happy";
    second.SpeakingSide = true;
    second.Content = "And I bring back the scrap to build them with!";
    gDialogue->Show(
        {first, second}, [] {}, [] {});
    app::RunSeconds(1.6f);  // about half of the first message typed
    const std::string& typed = gDialogue->_doTextMessage->Txt()->text();
    // Empty text means typing has not begun, and full length means it is over. Either way the
    // probes for the absent next button and arrow would test the wrong moment, so the run ends
    // with 1 before taking a shot.
    if (typed.empty() || typed.size() >= first.Content.size()) {
        std::fprintf(stderr, "the message is not partly typed: \"%s\"\n", typed.c_str());
        return 1;
    }

    // Probes for something absent expect the colour seen behind it, so a plate or button that
    // shows too early fails them.
    shots.Take("dialogue-typing", {{"message panel", 700, 1700, 88, 57, 39},
                                   {"left speaker's name plate", 119, 1530, 29, 19, 13},
                                   {"no right name plate", 720, 1530, 98, 64, 44},
                                   {"Mara talking, full colour", 250, 1330, 181, 84, 45},
                                   {"Bram listening, greyed", 830, 1330, 60, 68, 34},
                                   {"no next button while typing", 800, 1800, 84, 54, 37},
                                   {"no arrow while typing", 740, 1780, 85, 55, 37},
                                   {"skip button", 940, 90, 108, 105, 100}});

    // Finished at once, then the right figure's message: the speakers change places.
    gDialogue->OnBtnQuickSpeakClick();
    gDialogue->OnBtnNextClick();
    // The second message is about half as long as the first, so 180 frames are enough to type it
    // out and bring up the next button.
    app::RunSeconds(3);
    // The two name plate points are the same as in the first shot with their colours swapped: 720,
    // 1530 goes from 98 64 44 to 29 19 13, and 119, 1530 the other way. Bram's point at 830, 1330
    // rises from the greyed 60 68 34 to 111 125 58.
    shots.Take("dialogue-next", {{"right speaker's name plate", 720, 1530, 29, 19, 13},
                                 {"no left name plate", 119, 1530, 98, 64, 44},
                                 {"Bram talking, full colour", 830, 1330, 111, 125, 58},
                                 {"Mara listening, greyed", 250, 1380, 99, 46, 27},
                                 {"next button", 800, 1800, 127, 191, 63},
                                 {"arrow beside it", 740, 1780, 242, 182, 50}});
    return shots.ExitCode();
}
