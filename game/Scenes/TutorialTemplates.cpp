// The equipment tutorial's step objects: the manager, the shared screen elements and three steps,
// each a tap target whose settings dim the screen around it, point the hand at it and tip the player.
#include "game/Scenes/TutorialTemplates.h"

#include <string>

#include "engine/core/Ref.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Scenes/EquipmentTemplates.h"
#include "game/Scenes/SceneBuild.h"
#include "game/Scenes/TutorialElementTemplates.h"
#include "game/Tutorial/TutorialEquipTapEquip.h"
#include "game/Tutorial/TutorialEquipTapItem.h"
#include "game/Tutorial/TutorialEquipTapMenu.h"
#include "kit/Tutorial/Basic/TutorialManager.h"
#include "kit/Tutorial/Basic/TutorialStep.h"
#include "kit/Tutorial/StepEffectSetting/TutorialButtonSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialFocusMaskSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialTipSetting.h"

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
    Vector2 fingertip;  // where the hand touches
    Vector2 tipPoint;   // the end of the tip's tail; the bubble grows up and to the right
    const char* tip;
    float delaySecond;    // lets the popup the step points into open first
    bool last;            // takes the chain's tap shield down
};

// A point of the step's view: a small rectangle the settings read their screen point from.
engine::RectTransform* Point(GameObject* view, const char* name, Vector2 at) {
    return Box(view, name, at.x, at.y, 8, 8);
}

// The step's objects (its view hidden until the step shows), its TutorialStep with its settings,
// and script S wired to the tap target and to the step's state changes. `tap` is S's tap handler.
template <class S>
Tarnel::TutorialStep* BuildStep(GameObject* root, const StepSpec& spec, void (S::*tap)()) {
    GameObject* stepGo = Stretch(root, std::string("Step_") + spec.id)->gameObject();
    auto* group = stepGo->AddComponent<Orvik::ZunToggleGroup>();

    GameObject* view = Stretch(stepGo, "View")->gameObject();
    view->SetActive(false);
    auto* toggle = view->AddComponent<Orvik::ZunToggle>();
    toggle->group = group;

    auto* step = stepGo->AddComponent<Tarnel::TutorialStep>();
    step->_step = spec.id;
    step->_nextStep = spec.next;
    step->_zunToggle = toggle;

    // The tap target, above the focus mask, so the tap reaches the script rather than the screen below.
    auto* tapRt = Box(view, "Tap", spec.target.x, spec.target.y, spec.size.x, spec.size.y);
    AddColour(tapRt, {1, 1, 1, 0}, true);
    auto* button = tapRt->gameObject()->AddComponent<engine::Button>();

    // An invisible overlay that swallows stray taps for the whole chain, between the steps too.
    auto* shield = stepGo->AddComponent<Tarnel::TutorialOverlaySetting>();
    shield->_alpha = 0;
    shield->_hideWhenNextStep = spec.last;
    auto* mask = stepGo->AddComponent<Tarnel::TutorialFocusMaskSetting>();
    mask->_rTransPoint = tapRt;
    mask->_shape = Tarnel::UIFocusMaskController::Shape::Rectangle;
    mask->_scale = {(spec.size.x + kHoleMargin) / kTutorialHoleUnit,
                    (spec.size.y + kHoleMargin) / kTutorialHoleUnit, 1};
    mask->_delaySecond = spec.delaySecond;
    auto* hand = stepGo->AddComponent<Tarnel::TutorialHandTouchSetting>();
    hand->_rTransPoint = Point(view, "HandPoint", spec.fingertip);
    hand->_delaySecond = spec.delaySecond + 0.2f;  // once the hole has closed in
    auto* tip = stepGo->AddComponent<Tarnel::TutorialTipSetting>();
    tip->_rTransPoint = Point(view, "TipPoint", spec.tipPoint);
    tip->_message = spec.tip;
    tip->_useLingo = false;
    tip->_delaySecond = spec.delaySecond;
    step->_listSettings = {shield, mask, hand, tip};

    auto* script = stepGo->AddComponent<S>();
    script->_tutorialStep = step;
    engine::Ref<S> ref(script);
    step->OnStateChange.Subscribe([ref](Tarnel::TutorialStepState state) {
        if (auto* s = ref.Get()) s->OnStateChanged(state);
    });
    button->onClick().Subscribe([ref, tap] {
        if (auto* s = ref.Get()) (s->*tap)();
    });
    // The tap counts only once the step is shown: a tap during the show would run the handler without
    // advancing, and the step could then be left with nothing to tap. Wired on an inactive holder and
    // activated once set, so it turns the button off from the first Showing on.
    GameObject* holder = GameObject::Create("TapWhenShown", stepGo->transform());
    holder->SetActive(false);
    auto* once = holder->AddComponent<Tarnel::TutorialButtonSetting>();
    once->_step = step;
    once->_btn = button;
    holder->SetActive(true);
    // A tap that found no popup to act on leaves the step shown: the target can be tapped again.
    engine::Ref<Tarnel::TutorialStep> stepRef(step);
    engine::Ref<engine::Button> buttonRef(button);
    button->onClick().Subscribe([stepRef, buttonRef] {
        if (stepRef && buttonRef && stepRef->State() == Tarnel::TutorialStepState::Shown)
            buttonRef->SetInteractable(true);
    });
    return step;
}

}  // namespace

void BuildEquipmentTutorial(GameObject* canvas) {
    GameObject* root = Stretch(canvas, "EquipmentTutorial")->gameObject();
    BuildTutorialElements(root);
    auto* manager = root->AddComponent<Tarnel::TutorialManager>();
    const StepSpec menu{"Equip_TapMenu",
                        "Equip_TapItem",
                        kEquipTabPos,
                        kEquipTabSize,
                        kEquipTabPos + Vector2{25, 50},
                        kEquipTabPos + Vector2{35, 110},
                        "Tap Equip to see your gear",
                        0,
                        false};
    const StepSpec item{"Equip_TapItem",
                        "Equip_TapEquip",
                        kTutorialFirstItemPos,
                        kItemSize,
                        kTutorialFirstItemPos + Vector2{25, -25},
                        kTutorialFirstItemPos + Vector2{75, 115},
                        "Tap an item",
                        0.2f,
                        false};
    const StepSpec equip{"Equip_TapEquip",
                         "",
                         kTutorialEquipButtonPos,
                         kEquipButtonSize,
                         kTutorialEquipButtonPos + Vector2{40, -20},
                         kTutorialEquipButtonPos + Vector2{70, 85},
                         "Tap Equip to wear it",
                         0.2f,
                         true};
    manager->ListSteps = {BuildStep(root, menu, &TutorialEquipTapMenu::OnBtnTapMenu),
                          BuildStep(root, item, &TutorialEquipTapItem::OnBtnTapItem),
                          BuildStep(root, equip, &TutorialEquipTapEquip::OnBtnTapEquip)};
}

}  // namespace Vantor
