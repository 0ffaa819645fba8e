// The tutorial's dialogue box: layout, figures with their emotion states, buttons and animations.
#include "game/Scenes/TutorialDialogueTemplates.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Assets.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/UI/Scripts/UIAnimation/UIAnimationComponent.h"
#include "game/Scenes/SceneBuild.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"

namespace Vantor {

namespace {

using engine::GameObject;
using engine::RectTransform;
using Orvik::UI::Animation::UIAnimationComponent;
using namespace Build;

// Builds the whole dialogue box, inactive, under the canvas and returns its dialogue component
// with the references filled in. The shade, the figures and the panel are siblings created from
// back to front, and each animates on its own; their animations are gathered in one
// TutorialDialogueAnim. Both sides get a figure for every speaker plus a name plate, and the NPC
// manager holds the two sides. Button taps reach the dialogue's handlers through a small wrapper
// that checks that the dialogue is still there.
constexpr float kPanelW = 1000, kPanelH = 380, kPanelY = 60;  // from the bottom edge
constexpr float kSideX = 290, kSideW = 440, kSideH = 560;
constexpr float kFigurePixelsPerUnit = 100;
const char* const kStates[] = {"idle", "talk", "happy", "worried", "angry"};

// An animated part of the box: own canvas and raycaster, closed until the box first shows.
UIAnimationComponent* AnimatedPart(GameObject* go) {
    go->AddComponent<engine::Canvas>();
    go->AddComponent<engine::GraphicRaycaster>();
    auto* c = go->AddComponent<UIAnimationComponent>();
    c->VisibilityState = Orvik::VisibilityState::Hidden;
    // Only hiding is set up here, the same for every part. Showing is left to FadeIn, because its
    // duration differs: 0.2 for the shade, 0.25 for the figures, 0.15 for the panel.
    auto& hide = c->HideBehavior.Animation;
    hide.Fade.Enabled = true;
    hide.Fade.From = 1;
    hide.Fade.To = 0;
    hide.Fade.Duration = 0.2f;
    return c;
}

// Touches nothing but the fade, so it can be combined with another show animation, as the panel
// does with its scale.
void FadeIn(UIAnimationComponent* c, float duration) {
    auto& show = c->ShowBehavior.Animation;
    show.Fade.Enabled = true;
    show.Fade.From = 0;
    show.Fade.To = 1;
    show.Fade.Duration = duration;
}

// One figure on a side: the figure object (scaled and tinted by the box) holds the skeleton, which
// faces the middle of the screen.
Tarnel::TutorialDialogueNPC* Figure(GameObject* container, const std::string& key, bool leftSide) {
    auto* root = Box(container, key, 0, 0, kSideW, kSideH, {0.5f, 0});
    // With the pivot at the feet, a figure shrunk to 0.8 drops from 560 to 448 units in height and
    // still stands on the floor.
    root->SetPivot({0.5f, 0});
    auto* body = Box(root->gameObject(), "Body", 0, 0, kSideW, kSideH, {0.5f, 0});
    body->SetPivot({0.5f, 0});
    // The mirroring sits on the body and not on the root, whose scale belongs to the box and would
    // overwrite it. The pivot is centred in x, so the flip does not shift the figure.
    if (leftSide) body->SetLocalScale({-1, 1, 1});  // drawn facing left
    auto* graphic = body->gameObject()->AddComponent<engine::SkeletonGraphic>();
    // All speakers share one skeleton and the key picks the skin, so each key has to be the name
    // of a skin. If loading fails, the figure is still built, without a skeleton.
    if (auto data = engine::Assets::LoadSkeletonData("tutorial_speaker")) {
        graphic->SetSkeletonDataAsset(std::move(data));
        graphic->SetInitialSkinName(key);
        graphic->SetStartingAnimation("idle", true);
    }
    graphic->SetPixelsPerUnit(kFigurePixelsPerUnit);
    graphic->SetRaycastTarget(false);
    auto* animator = body->gameObject()->AddComponent<engine::Animator>();
    for (const char* state : kStates) animator->AddState({state, state, true, {}});

    auto* npc = root->gameObject()->AddComponent<Tarnel::TutorialDialogueNPC>();
    npc->Key(key);
    npc->_animator = animator;
    npc->_lstImgs.push_back(graphic);
    npc->_noTalkingScale = 0.8f;
    npc->_noTalkingColor = {0.55f, 0.55f, 0.6f, 1};
    root->gameObject()->SetActive(false);
    return npc;
}

Tarnel::TutorialDialogueNPCPosition* Side(GameObject* figures, GameObject* panel, bool left) {
    // Mirrors the layout: the sides are centred at -290 and 290, which leaves 140 units between
    // them. Their floor is at 60 + 380 - 12 = 428, so the feet reach 12 units below the panel's
    // top edge at 440.
    const float dir = left ? -1.f : 1.f;
    auto* rt = Box(figures, left ? "Left" : "Right", dir * kSideX, kPanelY + kPanelH - 12, kSideW, kSideH,
                   {0.5f, 0});
    rt->SetPivot({0.5f, 0});
    auto* side = rt->gameObject()->AddComponent<Tarnel::TutorialDialogueNPCPosition>();
    // A figure's origin (its feet) goes to the container's middle: a flat line on the side's floor.
    auto* container = Box(rt->gameObject(), "Container", 0, 0, kSideW, 0, {0.5f, 0});
    side->_transContainer = container;
    // Each side gets its own figure of every speaker, so anyone can speak from either side.
    for (const char* key : kDialogueSpeakers)
        side->_lstNpcs.push_back(Figure(container->gameObject(), key, left));

    // The speaker's name sits on the panel's top edge, on the speaker's side.
    auto* plate = Box(panel, left ? "NameLeft" : "NameRight", dir * 300, -6, 320, 80, {0.5f, 1});
    AddImage(plate, "pill");
    side->_objNpcName = plate->gameObject();
    side->_txtNpcName =
        Caption(plate->gameObject(), "", {.size = 40, .colour = kGold, .bold = true, .outline = true});
    // The plate is a child of the panel, so switching the side off would not hide it; it needs its
    // own switch.
    plate->gameObject()->SetActive(false);
    rt->gameObject()->SetActive(false);
    return side;
}

}  // namespace

Tarnel::TutorialDialogue* BuildTutorialDialogueBox(GameObject* canvas) {
    auto* boxGo = Stretch(canvas, "TutorialDialogue")->gameObject();
    // Switched off before any component is added, so that none wakes before its fields are set.
    // The box is still inactive when it is returned.
    boxGo->SetActive(false);
    auto* dialogue = boxGo->AddComponent<Tarnel::TutorialDialogue>();
    engine::Ref<Tarnel::TutorialDialogue> ref(dialogue);
    // Turns a member function into a click callback. The Ref and the handler are captured by value
    // because the callback outlives this function.
    auto on = [ref](void (Tarnel::TutorialDialogue::*handler)()) {
        return [ref, handler] {
            if (Tarnel::TutorialDialogue* d = ref.Get()) (d->*handler)();
        };
    };

    // A light shade over the screen takes the taps meant for what lies below.
    auto* shade = Stretch(boxGo, "Shade");
    AddColour(shade, {0, 0, 0, 0.45f}, true);
    UIAnimationComponent* shadeAnim = AnimatedPart(shade->gameObject());
    FadeIn(shadeAnim, 0.2f);

    auto* figures = Stretch(boxGo, "Figures");
    UIAnimationComponent* figuresAnim = AnimatedPart(figures->gameObject());
    FadeIn(figuresAnim, 0.25f);

    auto* panel = Box(boxGo, "Panel", 0, kPanelY, kPanelW, kPanelH, {0.5f, 0});
    panel->SetPivot({0.5f, 0});
    AddImage(panel, "panel", true);
    UIAnimationComponent* panelAnim = AnimatedPart(panel->gameObject());
    auto& pop = panelAnim->ShowBehavior.Animation;
    pop.Scale.Enabled = true;
    pop.Scale.From = {0.85f, 0.85f, 1};
    pop.Scale.Duration = 0.25f;
    // OutBack overshoots the full size before it settles. The fade ends at 0.15, before the
    // scale's 0.25, so the end of the pop is seen fully opaque.
    pop.Scale.Ease = engine::Ease::OutBack;
    FadeIn(panelAnim, 0.15f);
    GameObject* panelGo = panel->gameObject();

    // The panel has to exist by now, as the name plates are created inside it.
    auto* npcs = boxGo->AddComponent<Tarnel::TutorialDialogueNPCManager>();
    npcs->_npcLeft = Side(figures->gameObject(), panelGo, true);
    npcs->_npcRight = Side(figures->gameObject(), panelGo, false);

    auto* message = Label(panelGo, "TxtMessage", 0, -96, kPanelW - 110, 210, "",
                          {.size = 44, .colour = kInk, .align = engine::TextAnchor::UpperLeft}, {0.5f, 1});
    auto* typer = message->gameObject()->AddComponent<Tarnel::TweenDoText>();
    typer->_txt = message;

    // Tapping the panel while a message types shows it whole.
    auto* quick = Stretch(panelGo, "BtnQuickSpeak");
    // Fully transparent, yet it still takes taps. It is created before the Next button, so that
    // button lies above it and keeps its own taps.
    AddColour(quick, {0, 0, 0, 0}, true);
    quick->gameObject()->AddComponent<engine::Button>()->onClick().Subscribe(
        on(&Tarnel::TutorialDialogue::OnBtnQuickSpeakClick));
    // The hint takes no taps itself, so they reach the button beneath the text.
    Label(quick->gameObject(), "TxtHint", 60, 34, 360, 50, "Tap to finish",
          {.size = 30, .colour = kInkDim, .align = engine::TextAnchor::MiddleLeft}, {0, 0})
        ->SetRaycastTarget(false);

    auto* next = MakeButton(panelGo, "BtnNext", -40, 30, 230, 96, "btn_green", "Next",
                            on(&Tarnel::TutorialDialogue::OnBtnNextClick),
                            {.size = 42, .colour = kInk, .bold = true, .outline = true}, {1, 0});
    // The arrow left of the button points at it (shown and hidden with it).
    auto* arrow = Box(next->gameObject(), "ArrowNext", -50, 0, 64, 64, {0, 0.5f});
    AddImage(arrow, "arrow_right");
    UIAnimationComponent* arrowAnim = AnimatedPart(arrow->gameObject());
    arrowAnim->VisibilityState = Orvik::VisibilityState::Shown;  // only loops, never shown or hidden
    // The arrow moves 14 units to the right in 0.4 and back in another 0.4, without end.
    auto& bob = arrowAnim->LoopBehavior.Animation.Move;
    bob.Enabled = true;
    bob.By = {14, 0, 0};
    bob.Duration = 0.4f;
    bob.Ease = engine::Ease::InOutSine;
    bob.LoopType = engine::LoopType::Yoyo;

    // A child of the box and not of the panel, so the panel's pop and fade leave it alone.
    auto* skip = MakeButton(boxGo, "BtnSkip", -36, -48, 210, 86, "btn_gray", "Skip",
                            on(&Tarnel::TutorialDialogue::OnBtnSkipClick),
                            {.size = 38, .colour = kInk, .bold = true, .outline = true}, {1, 1});

    dialogue->_doTextMessage = typer;
    dialogue->_objBtnQuickSpeak = quick->gameObject();
    dialogue->_objBtnNext = next->gameObject();
    dialogue->_objBtnSkip = skip->gameObject();
    dialogue->_uiAnimArrowNext = arrowAnim;
    dialogue->_npcComp = npcs;
    auto* anim = boxGo->AddComponent<Tarnel::TutorialDialogueAnim>();
    // The arrow is left out because it comes and goes with the Next button.
    anim->_lstAnimComps = {shadeAnim, figuresAnim, panelAnim};
    dialogue->_animComp = anim;
    // Starts hidden, and the arrow inside it is hidden along with it.
    next->gameObject()->SetActive(false);
    return dialogue;
}

}  // namespace Vantor
