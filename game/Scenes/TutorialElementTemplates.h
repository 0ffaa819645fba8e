// The tutorial library's shared screen elements in the menu's look: focus mask, overlay, tip, hand,
// skip button and tap blocker.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Tarnel {
class TutorialBlockTap;
class TutorialHand;
class TutorialOverlay;
class TutorialSkip;
class TutorialTip;
class UIFocusMaskController;
}  // namespace Tarnel

namespace Vantor {

// The focus mask's hole is this many canvas units across at scale 1: a Param.Scale of
// (w, h) / kTutorialHoleUnit frames a control of w x h.
inline constexpr float kTutorialHoleUnit = 100;

struct TutorialElements {
    engine::GameObject* root = nullptr;
    Tarnel::UIFocusMaskController* focusMask = nullptr;
    Tarnel::TutorialOverlay* overlay = nullptr;
    Tarnel::TutorialTip* tip = nullptr;
    Tarnel::TutorialHand* hand = nullptr;
    Tarnel::TutorialSkip* skip = nullptr;
    Tarnel::TutorialBlockTap* blockTap = nullptr;
};

// Builds under `canvas` (a 1080 x 1920 canvas; call it after the popups so the elements draw above
// them) one full-screen "TutorialElements" object holding, back to front: the overlay, the focus
// mask, the tip, the hand, the skip button and the tap blocker. The singletons register and every
// element starts hidden. The hand's fingertip, the tip's tail end and the hole's centre are the
// points their shows put on the screen point; the tip's tail points down-left (FlipX -1: down-right).
TutorialElements BuildTutorialElements(engine::GameObject* canvas);

}  // namespace Vantor
