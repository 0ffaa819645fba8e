// The tutorial's screen elements: their objects, looks and the hand's and rings' tapping animations.
#include "game/Scenes/TutorialElementTemplates.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Scenes/SceneBuild.h"
#include "kit/Tutorial/Basic/TutorialBlockTap.h"
#include "kit/Tutorial/Basic/TutorialHand.h"
#include "kit/Tutorial/Basic/TutorialOverlay.h"
#include "kit/Tutorial/Basic/TutorialSkip.h"
#include "kit/Tutorial/Basic/TutorialTip.h"
#include "kit/Util/Utils/UI/InvertMask/UIFocusMaskController.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace Build;

// The overlay's dim, a touch warmer than black, and the focus mask's.
constexpr engine::Color kOverlayDim{0.05f, 0.03f, 0.02f, 0};
constexpr engine::Color kMaskDim{0.05f, 0.03f, 0.02f, 0.74f};

// The hand's picture is 160 x 160 with the fingertip 58 left of and 66 above its centre.
constexpr Vector2 kHandSize{160, 160};
constexpr Vector2 kFingertipFromCentre{-58, 66};

// The overlay starts at alpha 0 and takes no taps, since AddColour gets false here where the
// mask's dim gets true.
Tarnel::TutorialOverlay* BuildOverlay(GameObject* root) {
    auto* rt = Stretch(root, "TutorialOverlay");
    auto* img = AddColour(rt, kOverlayDim, false);
    auto* overlay = rt->gameObject()->AddComponent<Tarnel::TutorialOverlay>();
    overlay->_imgOverlay = img;
    return overlay;
}

Tarnel::UIFocusMaskController* BuildFocusMask(GameObject* root) {
    GameObject* go = Stretch(root, "UIFocusMask")->gameObject();
    auto* dim = Stretch(go, "Dim");
    AddColour(dim, kMaskDim, true);  // swallows taps outside the hole
    // The cutout sits on the dim and the hole is its child, so the hole's shapes are what open the
    // dim.
    dim->gameObject()->AddComponent<engine::CutoutMask>();
    // Built one unit square so that the scale alone sets its size: the Equip tab step, 250 x 200
    // plus a margin of 16, asks for scale 2.66 x 2.16, a hole of 266 x 216.
    auto* hole = Box(dim->gameObject(), "Hole", 0, 0, kTutorialHoleUnit, kTutorialHoleUnit);
    auto* group = hole->gameObject()->AddComponent<Orvik::ZunToggleGroup>();
    std::vector<engine::Ref<Orvik::ZunToggle>> shapes;
    // The order here is the order of _lstZtgShapes: circle at index 0, rectangle at index 1.
    for (const char* sprite : {"tut_hole_circle", "tut_hole_rect"}) {
        auto* shape = Stretch(hole->gameObject(), sprite);
        AddImage(shape, sprite);
        shape->gameObject()->SetActive(false);  // off until a show picks it through the group
        auto* toggle = shape->gameObject()->AddComponent<Orvik::ZunToggle>();
        toggle->group = group;
        shapes.emplace_back(toggle);
    }
    // Added last: it hides its object.
    auto* mask = go->AddComponent<Tarnel::UIFocusMaskController>();
    mask->_rTrans = hole;
    mask->_lstZtgShapes = std::move(shapes);
    mask->_durSecond = 0.35f;
    return mask;
}

Tarnel::TutorialTip* BuildTip(GameObject* root) {
    GameObject* go = Stretch(root, "TutorialTip")->gameObject();
    auto* group = go->AddComponent<engine::CanvasGroup>();
    // The bubble may lie over a tap target, so it must let taps through; alpha 0 hides it while
    // its object stays active.
    group->SetBlocksRaycasts(false);
    group->SetAlpha(0);
    // The bubble's pivot is the tail's end, the point the tip is put on.
    auto* bubble = Box(go, "Bubble", 0, 0, 600, 210);
    bubble->SetPivot({0, 0});
    // Body and tail are placed from the bubble's bottom-left corner. The body ends at 8 + 592 =
    // 600 and 46 + 164 = 210, exactly the bubble's size, and the 64 high tail overlaps it by 64 -
    // 46 = 18, so no gap shows between them.
    auto* body = Box(bubble->gameObject(), "Body", 8, 46, 592, 164, {0, 0});
    AddImage(body, "tut_tip_bubble");
    AddImage(Box(bubble->gameObject(), "Tail", 0, 0, 64, 64, {0, 0}), "tut_tip_tail");
    auto* text =
        Label(body->gameObject(), "Text", 0, 4, 540, 130, "", {.size = 40, .colour = kInkDark, .bold = true});
    auto* tip = go->AddComponent<Tarnel::TutorialTip>();
    tip->_rTrans = bubble;
    tip->_txtTip = text;
    tip->_canvasGroup = group;
    return tip;
}

// A looping tap: the finger dips towards its tip and presses, then lifts.
engine::Animator::State HandTapState() {
    engine::Animator::State s;
    s.name = "Tap";
    s.loop = true;
    // The finger first draws back to (10, -12), away from its tip, then overshoots to (-4, 5) at
    // 0.9 scale for the press. It rests from 0.56 to 0.90, and the last key equals the first so
    // the loop restarts without a jump.
    s.keys = {{0.00f, {1, 1}, 0, {0, 0}},
              {0.28f, {1, 1}, 0, {10, -12}},
              {0.42f, {0.9f, 0.9f}, 0, {-4, 5}},
              {0.56f, {1, 1}, 0, {0, 0}},
              {0.90f, {1, 1}, 0, {0, 0}}};
    return s;
}

// A ring that grows out from the fingertip; `phase` seconds later than the first.
engine::Animator::State RingState(float phase) {
    engine::Animator::State s;
    s.name = "Pulse";
    s.loop = true;
    // Phase 0 grows from 0 to 0.6 and then holds; phase 0.3 grows from 0.3 to 0.9 and restarts at
    // once. A later phase has its growth cut short at 0.9, and phase must stay below 0.9 or the
    // keys fall out of time order.
    const float end = 0.9f, grown = phase + 0.6f < end ? phase + 0.6f : end;
    // Holds a late ring small until its turn; at phase 0 this would only double the key at time 0.
    if (phase > 0) s.keys.push_back({0, {0.4f, 0.4f}, 0, {}});
    s.keys.push_back({phase, {0.4f, 0.4f}, 0, {}});
    s.keys.push_back({grown, {1.25f, 1.25f}, 0, {}});
    // Pads the loop to 0.9 seconds, the length of the hand's tap, so that rings and finger keep
    // the same rhythm. Skipped when the growth already ends there.
    if (grown < end) s.keys.push_back({end, {1.25f, 1.25f}, 0, {}});
    return s;
}

Tarnel::TutorialHand* BuildHand(GameObject* root) {
    auto* rt = Box(root, "TutorialHand", 0, 0, 20, 20);
    std::vector<engine::Ref<GameObject>> circles;
    // The rings are made before the picture so that the finger draws over them, and they are
    // centred on the hand's origin, where the fingertip is.
    for (float phase : {0.f, 0.3f}) {
        auto* ring = Box(rt->gameObject(), "TapCircle", 0, 0, 150, 150);
        AddImage(ring, "tut_tap_ring");
        ring->gameObject()->AddComponent<engine::Animator>()->AddState(RingState(phase));
        circles.emplace_back(ring->gameObject());
    }
    // The offset is negated to bring the fingertip onto the origin: the picture's centre goes to
    // (58, -66), and the tip, at (-58, 66) from it, lands on (0, 0). Placing the hand therefore
    // places its fingertip.
    auto* picture = Box(rt->gameObject(), "Picture", -kFingertipFromCentre.x, -kFingertipFromCentre.y,
                        kHandSize.x, kHandSize.y);
    AddImage(picture, "tut_hand");
    auto* animator = picture->gameObject()->AddComponent<engine::Animator>();
    animator->AddState(HandTapState());
    // Added disabled, so the tap does not loop merely because the hand's object is active.
    animator->SetEnabled(false);
    auto* hand = rt->gameObject()->AddComponent<Tarnel::TutorialHand>();
    hand->_rTrans = rt;
    hand->_lstObjCircles = std::move(circles);
    hand->_animator = animator;
    return hand;
}

Tarnel::TutorialSkip* BuildSkip(GameObject* root) {
    auto* button = MakeButton(root, "TutorialSkip", -40, -60, 220, 92, "btn_skip", "", nullptr, {}, {1, 1});
    auto* rt = static_cast<engine::RectTransform*>(button->transform());
    Label(rt->gameObject(), "Text", 26, 0, 130, 80, "Skip", {.size = 38, .colour = kInk, .bold = true},
          {0, 0.5f});
    auto* skip = rt->gameObject()->AddComponent<Tarnel::TutorialSkip>();
    skip->_rTrans = rt;
    // The handler holds a Ref and checks it on each tap, so a button that outlives the script does
    // nothing.
    engine::Ref<Tarnel::TutorialSkip> ref(skip);
    button->onClick().Subscribe([ref] {
        if (auto* s = ref.Get()) s->OnButtonClick();
    });
    // Done last, once the script has been added to an active object and wired.
    rt->gameObject()->SetActive(false);
    return skip;
}

Tarnel::TutorialBlockTap* BuildBlockTap(GameObject* root) {
    GameObject* go = Stretch(root, "TutorialBlockTap")->gameObject();
    auto* blocker = Stretch(go, "Blocker");
    // Fully transparent but a tap target, so while active it catches taps without being seen.
    auto* img = AddColour(blocker, {0, 0, 0, 0}, true);
    // Only the child is switched off; the object that carries the script stays active.
    blocker->gameObject()->SetActive(false);
    auto* block = go->AddComponent<Tarnel::TutorialBlockTap>();
    block->_imgBlockTap = img;
    return block;
}

}  // namespace

TutorialElements BuildTutorialElements(GameObject* canvas) {
    TutorialElements e;
    e.root = Stretch(canvas, "TutorialElements")->gameObject();
    // Creation order is drawing order, so it must not follow the order of the struct's fields: the
    // blocker comes last to cover the skip button as well.
    e.overlay = BuildOverlay(e.root);
    e.focusMask = BuildFocusMask(e.root);
    e.tip = BuildTip(e.root);
    e.hand = BuildHand(e.root);
    e.skip = BuildSkip(e.root);
    e.blockTap = BuildBlockTap(e.root);
    return e;
}

}  // namespace Vantor
