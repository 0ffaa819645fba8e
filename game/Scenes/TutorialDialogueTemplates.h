// The tutorial's dialogue box: a message panel with two talking figures, in the menu's style.
#pragma once

namespace engine {
class GameObject;
}

namespace Tarnel {
class TutorialDialogue;
}

namespace Vantor {

// The two figures the box can show, by key (DialogueNPCInfo's default key is the first).
inline constexpr const char* kDialogueSpeakers[] = {"Mara", "Bram"};

// Builds the box, closed, under `canvas` (a 1080 x 1920 canvas; build it after the screens it talks
// over): a dim shade, the two sides with both figures each (skeletons with the states "idle", "talk",
// "happy", "worried" and "angry"), the message panel with its name plates, a quick-speak tap area,
// the next button with its bobbing arrow, and the skip button at the top right.
Tarnel::TutorialDialogue* BuildTutorialDialogueBox(engine::GameObject* canvas);

}  // namespace Vantor
