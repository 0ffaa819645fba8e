// The equipment tutorial's step objects: the manager and three steps, each a dim overlay with a hole
// over its target, a bobbing hand, a tip and a transparent tap button above the hole.
#include "game/Scenes/TutorialTemplates.h"

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/UITweens.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "game/Scenes/SceneBuild.h"
#include "game/Tutorial/TutorialEquipTapEquip.h"
#include "game/Tutorial/TutorialEquipTapItem.h"
#include "game/Tutorial/TutorialEquipTapMenu.h"
#include "kit/Tutorial/Basic/TutorialManager.h"
#include "kit/Tutorial/Basic/TutorialStep.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::Vector2;
using namespace Build;

// The Equip tab of the tab bar (shell layout).
constexpr Vector2 kEquipTabPos{-135, -850};
constexpr Vector2 kEquipTabSize{250, 200};
constexpr Vector2 kItemSize{210, 210};
constexpr Vector2 kEquipButtonSize{360, 150};
constexpr float kHoleMargin = 16;

struct StepSpec {
    const char* id;
    const char* next;
    Vector2 target;
    Vector2 size;
    const char* tip;
};

// The step's objects (hidden until the step shows), its TutorialStep, and script S wired to the tap
// button and to the step's state changes. `tap` is S's tap handler.
template <class S>
Tarnel::TutorialStep* BuildStep(GameObject* root, const StepSpec& spec, void (S::*tap)()) {
    GameObject* stepGo = Stretch(root, std::string("Step_") + spec.id)->gameObject();
    auto* group = stepGo->AddComponent<Orvik::ZunToggleGroup>();

    GameObject* view = Stretch(stepGo, "View")->gameObject();
    view->SetActive(false);
    auto* toggle = view->AddComponent<Orvik::ZunToggle>();
    toggle->group = group;

    // Dim everywhere but a hole around the target.
    auto* dim = Stretch(view, "Dim");
    AddColour(dim, {0, 0, 0, 0.72f}, true);
    dim->gameObject()->AddComponent<engine::CutoutMask>();
    AddColour(Box(dim->gameObject(), "Hole", spec.target.x, spec.target.y, spec.size.x + kHoleMargin,
                  spec.size.y + kHoleMargin),
              {1, 1, 1, 1});

    // The hand points at the target from below-right and bobs towards it.
    const float handY = spec.target.y - spec.size.y / 2 - 40;
    auto* hand = Box(view, "Hand", spec.target.x + 70, handY, 140, 140);
    AddImage(hand, "hand");
    engine::AnchorPosYTo(hand, handY + 30, 0.45f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(-1, engine::LoopType::Yoyo);

    // The tip sits above the target, inside the screen.
    float tipY = spec.target.y + spec.size.y / 2 + 150;
    if (tipY > 780) tipY = spec.target.y - spec.size.y / 2 - 260;
    auto* tipBox = Box(view, "Tip", 0, tipY, 860, 130);
    AddImage(tipBox, "panel");
    Caption(tipBox->gameObject(), spec.tip, {.size = 40, .colour = kInk, .bold = true});

    auto* step = stepGo->AddComponent<Tarnel::TutorialStep>();
    step->_step = spec.id;
    step->_nextStep = spec.next;
    step->_zunToggle = toggle;

    auto* script = stepGo->AddComponent<S>();
    script->_tutorialStep = step;
    engine::Ref<S> ref(script);
    step->OnStateChange.Subscribe([ref](Tarnel::TutorialStepState state) {
        if (auto* s = ref.Get()) s->OnStateChanged(state);
    });
    // Above the dim, so the tap reaches the script rather than the screen below.
    auto* tapRt = Box(view, "Tap", spec.target.x, spec.target.y, spec.size.x, spec.size.y);
    AddColour(tapRt, {1, 1, 1, 0}, true);
    tapRt->gameObject()->AddComponent<engine::Button>()->onClick().Subscribe([ref, tap] {
        if (auto* s = ref.Get()) (s->*tap)();
    });
    return step;
}

}  // namespace

void BuildEquipmentTutorial(GameObject* canvas) {
    GameObject* root = Stretch(canvas, "EquipmentTutorial")->gameObject();
    auto* manager = root->AddComponent<Tarnel::TutorialManager>();
    const StepSpec menu{"Equip_TapMenu", "Equip_TapItem", kEquipTabPos, kEquipTabSize,
                        "Tap Equip to see your gear"};
    const StepSpec item{"Equip_TapItem", "Equip_TapEquip", kTutorialFirstItemPos, kItemSize, "Tap an item"};
    const StepSpec equip{"Equip_TapEquip", "", kTutorialEquipButtonPos, kEquipButtonSize,
                         "Tap Equip to wear it"};
    manager->ListSteps = {BuildStep(root, menu, &TutorialEquipTapMenu::OnBtnTapMenu),
                          BuildStep(root, item, &TutorialEquipTapItem::OnBtnTapItem),
                          BuildStep(root, equip, &TutorialEquipTapEquip::OnBtnTapEquip)};
}

}  // namespace Vantor
