// The gallery page "demo_tutorial": a storeroom drill played by the tutorial library. Its four steps
// use every step setting (dialogue with the talking figures, fades, objects off and on, the focus
// mask, the hand's touch and move, the tip, the skip button, the overlay, typed text, auto-next and the
// button tied to its step), and tapping the crate runs a scripted-action sequence read back from its
// stored text.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/DemoPages.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"
#include "game/Scenes/SceneBuild.h"
#include "game/Scenes/TutorialDialogueTemplates.h"
#include "game/Scenes/TutorialElementTemplates.h"
#include "kit/ScriptAction/ScriptAction.h"
#include "kit/ScriptAction/ScriptActionJson.h"
#include "kit/ScriptAction/ScriptMultiAction.h"
#include "kit/ScriptAction/ScriptSequence.h"
#include "kit/Tutorial/Basic/Dialogue/TutorialDialogue.h"
#include "kit/Tutorial/Basic/TutorialManager.h"
#include "kit/Tutorial/Basic/TutorialSkip.h"
#include "kit/Tutorial/Basic/TutorialStep.h"
#include "kit/Tutorial/StepEffectSetting/TutorialAutoNextSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialButtonSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialDialogueSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialDoTextSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialFadeSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialFocusMaskSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialHandMoveSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialHandTouchSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialOnOffObjectSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialOverlaySetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialSkipSetting.h"
#include "kit/Tutorial/StepEffectSetting/TutorialTipSetting.h"

namespace app {
namespace {

namespace B = Vantor::Build;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Tarnel::TutorialStep;

constexpr const char* kScene = "demo_tutorial";
// DrillDirector plays this id both at the start and on a replay, and BuildSteps gives the same
// constant to the first MakeStep call, so the two cannot drift apart.
constexpr const char* kFirstStep = "Drill_Welcome";
// Besides naming the closing step, this id is the successor of the carry step and the place
// DrillStep::Skip jumps to.
constexpr const char* kLastStep = "Drill_Done";

// ---- the drill's stage and its scripted actions ----

// The page's named objects that the scripted actions act on; handed to them as the run's parameter.
struct DrillStage {
    // Named() fills this map with each object's own name as the key: Status, Food, Ammo, Bandage
    // and Lid. The Target strings in the stored script and the names in DrillDirector::Reset have
    // to match those keys exactly.
    std::map<std::string, engine::Ref<RectTransform>> objects;
    // OpenCrate gives each run a copy of this source while DrillDirector::OnDestroy cancels this
    // one, so stopping a script relies on copies sharing one cancelled state.
    engine::CancellationTokenSource leave;  // cancelled when the page goes: a running script stops

    // Null stands both for a name that was not registered and for an entry whose reference no
    // longer yields an object, so callers need a single check.
    RectTransform* Find(const std::string& name) const {
        auto it = objects.find(name);
        return it == objects.end() ? nullptr : it->second.Get();
    }
};
using StagePtr = std::shared_ptr<DrillStage>;

// Looks up an action's target in the run's parameter. A parameter of another type, an empty stage
// pointer and an unknown name all end in the same warning and a null result, which the actions
// turn into a failure.
RectTransform* StageObject(const std::any& param, const std::string& name) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The stored
    // type must be exactly StagePtr: a raw DrillStage pointer in the std::any would not be found.
    const auto* stage = std::any_cast<StagePtr>(&param);
    RectTransform* rt = stage && *stage ? (*stage)->Find(name) : nullptr;
    if (!rt) engine::Debug::LogWarning("demo_tutorial: the drill has no object " + name);
    return rt;
}

// A run started without a source gets a default token, so the waits below can take a token in
// either case.
engine::CancellationToken TokenOf(const std::optional<engine::CancellationTokenSource>& source) {
    return source ? source->Token() : engine::CancellationToken{};
}

// Writes `Text` on the label `Target`; fails when the drill has no such label.
class DrillCaptionAction : public Tarnel::ScriptAction {
  public:
    // This string is the link between the stored text and the class: RegisterDrillActions
    // registers under it, ExportData writes it, and "Type" in kOpenCrateScript must equal it.
    static constexpr const char* kType = "DrillCaption";
    std::string Target;
    std::string Text;

    // Both parameters are taken by value because a coroutine keeps its own copies across each
    // co_await, whereas a reference could outlive what the caller passed. Past the waits, a run
    // ends in exactly one of Cancel or Complete.
    engine::Task<void> Run(std::any param,
                           std::optional<engine::CancellationTokenSource> cancelTokenSource) override {
        // The qualified name calls the base version directly. A plain Run here would dispatch
        // virtually back to this override and recurse without end.
        co_await ScriptAction::Run(param, cancelTokenSource);
        co_await WaitDelay(TokenOf(cancelTokenSource));
        // The target is looked up after the delay, so what counts is the state of the stage when
        // the text is written, not when the script started.
        RectTransform* rt = StageObject(param, Target);
        // An object that exists but carries no Text component fails in the same way as one that is
        // missing.
        engine::Text* label = rt ? rt->gameObject()->GetComponent<engine::Text>() : nullptr;
        if (!label) {
            Cancel();
            co_return;
        }
        label->SetText(Text);
        Complete();
    }
    // The reverse of reading the stored text: it pairs the type key with this action's fields,
    // giving an entry of the kind listed in kOpenCrateScript.
    Tarnel::ScriptActionJson ExportData() const override {
        return Tarnel::ScriptActionJson::Of(kType, *this);
    }

    // The stored JsonData uses these member names as its keys, next to DelayMs from the base.
    // Renaming a member therefore means changing the stored script as well.
    VANTOR_JSON_FIELDS_WITH_BASE(ScriptAction, Target, Text)
};

// After its DelayMs, shows `Target` when `Show` is set and glides it to (X, Y) over `Seconds`;
// completes when it has arrived, fails when the drill has no such object.
class DrillMoveAction : public Tarnel::ScriptAction {
  public:
    static constexpr const char* kType = "DrillMove";
    std::string Target;
    // X and Y are the anchored position to arrive at, not an offset from the current one. The lid,
    // for example, goes from (-220, -68) to (10, -230) inside the storeroom.
    float X = 0;
    float Y = 0;
    // Sets both the length of the glide and the wait that decides when the action counts as
    // complete.
    float Seconds = 0.3f;
    // False leaves the object's active state as it is; it does not hide anything. The lid is
    // already visible and uses false, while the supplies start inactive and use true.
    bool Show = false;

    engine::Task<void> Run(std::any param,
                           std::optional<engine::CancellationTokenSource> cancelTokenSource) override {
        co_await ScriptAction::Run(param, cancelTokenSource);
        // One token serves both the initial delay and the wait for the glide, so leaving the page
        // can interrupt either.
        const engine::CancellationToken token = TokenOf(cancelTokenSource);
        co_await WaitDelay(token);
        RectTransform* rt = StageObject(param, Target);
        if (!rt) {
            Cancel();
            co_return;
        }
        // The object is activated before its glide begins, so that the flight itself can be seen
        // and not just the arrival.
        if (Show) rt->gameObject()->SetActive(true);
        // The glide is not awaited. The delay of the same length below stands in for its arrival,
        // and since the token goes to that delay alone, cancelling ends the wait without touching
        // the tween. OutBack runs slightly past the goal before it settles.
        engine::AnchorPosTo(rt, {X, Y}, Seconds).SetEase(engine::Ease::OutBack);
        co_await engine::Delay(Seconds, token);
        Complete();
    }
    Tarnel::ScriptActionJson ExportData() const override {
        return Tarnel::ScriptActionJson::Of(kType, *this);
    }

    VANTOR_JSON_FIELDS_WITH_BASE(ScriptAction, Target, X, Y, Seconds, Show)
};

// What tapping the crate does, as stored: the lid comes off, the three supplies fly to the shelf
// together, one after the other, and the status line says what was found.
constexpr const char* kOpenCrateScript = R"([
{"Type":"DrillCaption","JsonData":"{\"DelayMs\":0,\"Target\":\"Status\",\"Text\":\"Prying the lid off...\"}"},
{"Type":"DrillMove","JsonData":"{\"DelayMs\":150,\"Target\":\"Lid\",\"X\":10,\"Y\":-230,\"Seconds\":0.35,\"Show\":false}"},
{"Type":"MultiActions","JsonData":"{\"DelayMs\":0,\"ListActionJsons\":[{\"Type\":\"DrillMove\",\"JsonData\":\"{\\\"DelayMs\\\":0,\\\"Target\\\":\\\"Food\\\",\\\"X\\\":50,\\\"Y\\\":240,\\\"Seconds\\\":0.45,\\\"Show\\\":true}\"},{\"Type\":\"DrillMove\",\"JsonData\":\"{\\\"DelayMs\\\":180,\\\"Target\\\":\\\"Ammo\\\",\\\"X\\\":170,\\\"Y\\\":240,\\\"Seconds\\\":0.45,\\\"Show\\\":true}\"},{\"Type\":\"DrillMove\",\"JsonData\":\"{\\\"DelayMs\\\":360,\\\"Target\\\":\\\"Bandage\\\",\\\"X\\\":290,\\\"Y\\\":240,\\\"Seconds\\\":0.45,\\\"Show\\\":true}\"}]}"},
{"Type":"DrillCaption","JsonData":"{\"DelayMs\":200,\"Target\":\"Status\",\"Text\":\"Food, ammo and bandages: all accounted for.\"}"}
])";

// Has to run before FromStoredText meets these type keys, which is why Build calls it first. The
// library's multi action is registered here too, because the stored script uses it to group the
// three supplies.
void RegisterDrillActions() {
    Tarnel::ScriptActionJson::Register<DrillCaptionAction>(DrillCaptionAction::kType);
    Tarnel::ScriptActionJson::Register<DrillMoveAction>(DrillMoveAction::kType);
    Tarnel::ScriptActionJson::Register<Tarnel::ScriptMultiAction>(Tarnel::ScriptMultiAction::kType);
}

// Reads the stored sequence back, runs it on the stage and then ends the step.
engine::Task<void> OpenCrate(engine::Ref<TutorialStep> step, StagePtr stage) {
    // The text is parsed again on each tap, so a replayed drill runs new action objects and no
    // complete or cancelled status carries over from the last run.
    Tarnel::ScriptSequence seq = Tarnel::ScriptSequence::FromStoredText(kOpenCrateScript);
    // The std::any holds a StagePtr, the one type StageObject asks for.
    const std::any param(stage);
    const std::optional<engine::CancellationTokenSource> leave(stage->leave);
    Tarnel::ScriptStatus status = Tarnel::ScriptStatus::Processing;
    try {
        // With the three moves started together, as their staggered delays suppose, the waits add
        // up like this: the lid takes 150 + 350 = 500 ms, the last supply lands 360 + 450 = 810 ms
        // later, and the closing line follows after 200 ms, about 1.5 seconds in all.
        status = co_await seq.Run(param, leave);
    } catch (const engine::OperationCanceledException&) {
        co_return;  // the page went
    }
    // A failed script is reported but does not hold the player: the step still moves on below.
    if (status != Tarnel::ScriptStatus::Complete)
        engine::Debug::LogWarning("demo_tutorial: the crate script failed");
    // The step is fetched again because the run lasts more than a second, and the object may have
    // gone in the meantime.
    if (auto* s = step.Get()) s->Next();
}

// ---- the drill's steps ----

// A drill step: the skip button jumps to the last step.
class DrillStep : public TutorialStep {
  public:
    DrillStep() = default;
    DrillStep(const DrillStep&) = default;

    // Redirects this step's successor and then leaves by the ordinary Next, so skipping and
    // finishing share one way out. From Drill_Welcome this goes straight to Drill_Done, passing
    // over the crate and carry steps. The redirect must come before Next, which acts on it.
    void Skip() override {
        // Without this check the last step would name itself as its own successor. It does nothing
        // here, and the step's auto-next setting ends the drill.
        if (Step() == kLastStep) return;
        NextStep(kLastStep);
        Next();
    }
};

// The first step's script: plays the step's dialogue once the step is up; the last message's next
// ends the step, the box's skip skips the drill.
class DrillDialogueStarter : public engine::Behaviour {
  public:
    DrillDialogueStarter() = default;
    DrillDialogueStarter(const DrillDialogueStarter&) = default;

    // Both references must be set before Wire, which uses them without a check.
    engine::Ref<TutorialStep> _step;
    engine::Ref<Tarnel::TutorialDialogueSetting> _setting;

    // Connects a chain: the step reports Shown, Play opens the box, the box's callbacks raise the
    // setting's OnComplete or OnSkip, and those end the step. Call it once, since a second call
    // would subscribe everything again and end the step twice.
    void Wire() {
        // The handlers capture a Ref instead of `this`, because the events belong to other objects
        // and may fire after this component has gone.
        engine::Ref<DrillDialogueStarter> self(this);
        _step->OnStateChange.Subscribe([self](Tarnel::TutorialStepState state) {
            if (state == Tarnel::TutorialStepState::Shown)
                if (auto* s = self.Get()) s->Play();
        });
        auto end = [self](bool skip) {
            DrillDialogueStarter* s = self.Get();
            if (!s) return;
            // The box is closed before the step changes, so the dialogue does not stay up over the
            // crate step.
            if (auto* box = s->_setting->_dialogue.Get()) box->Hide(false);
            // Skip is called through the base pointer and reaches DrillStep's override, which
            // jumps to the last step, while Next goes on to the crate.
            if (TutorialStep* step = s->_step.Get()) skip ? step->Skip() : step->Next();
        };
        _setting->OnComplete.Subscribe([end] { end(false); });
        _setting->OnSkip.Subscribe([end] { end(true); });
    }

  private:
    // If the setting or its box is gone, nothing is shown and neither event fires, so this script
    // will not end the step.
    void Play() {
        Tarnel::TutorialDialogueSetting* setting = _setting.Get();
        Tarnel::TutorialDialogue* box = setting ? setting->_dialogue.Get() : nullptr;
        if (!box) return;
        engine::Ref<Tarnel::TutorialDialogueSetting> ref(setting);
        // The callbacks raise the setting's events rather than moving the step themselves, which
        // keeps the ending logic in Wire and lets other subscribers hear the same events.
        box->Show(
            setting->_lstMessages,
            [ref] {
                if (ref) ref->OnComplete.Invoke();
            },
            [ref] {
                if (ref) ref->OnSkip.Invoke();
            });
    }
};

// Starts the drill shortly after the page opens and offers a replay once it has ended.
class DrillDirector : public engine::Behaviour {
  public:
    DrillDirector() = default;
    DrillDirector(const DrillDirector&) = default;

    // Build fills this in after adding the component. OnDestroy tolerates a null stage, but Reset
    // does not.
    StagePtr _stage;
    engine::Ref<GameObject> _replay;
    float _startDelay = 0.4f;

    // The task gets a Ref and not `this`, because it sleeps first and the page may be closed
    // during that time.
    void Start() override { Begin(engine::Ref<DrillDirector>(this), _startDelay).Forget(); }
    // Leaving the page cancels the shared source, which makes a crate script that is still waiting
    // stop in OpenCrate.
    void OnDestroy() override {
        if (_stage) _stage->leave.Cancel();
    }
    void Update() override {
        // No current step means two different things: the drill has not begun, or it has ended.
        // started_ tells them apart, so the replay button stays hidden during the first 0.4
        // seconds.
        const bool idle = started_ && Tarnel::TutorialManager::IsInstanceValid() &&
                          !Tarnel::TutorialManager::Instance()->CurrentStep();
        // SetActive is called when the state has to change, not on each frame.
        if (GameObject* r = _replay.Get(); r && r->activeSelf() != idle) r->SetActive(idle);
    }
    // Puts the storeroom back as it was and runs the drill again.
    void Replay() {
        // A replay is refused while a step is up, since resetting would move the lid and supplies
        // under a running step.
        if (!Tarnel::TutorialManager::IsInstanceValid() || Tarnel::TutorialManager::Instance()->CurrentStep())
            return;
        // The stage is restored before the first step is played, so that its fade-in already shows
        // a closed crate.
        Reset();
        Tarnel::TutorialManager::Instance()->Play(kFirstStep).Forget();
    }

  private:
    static engine::Task<void> Begin(engine::Ref<DrillDirector> self, float delay) {
        co_await engine::Delay(delay);
        // Both are tested again after the wait, as either may have disappeared while it ran.
        if (!self || !Tarnel::TutorialManager::IsInstanceValid()) co_return;
        self->started_ = true;
        Tarnel::TutorialManager::Instance()->Play(kFirstStep).Forget();
    }
    // Undoes what the stored script changed: positions, visibility and the status line. The values
    // repeat those in BuildPage, so moving the lid or a supply there means changing it here too.
    void Reset() {
        struct Home {
            const char* name;
            Vector2 at;
            bool active;
        };
        for (const Home& h : {Home{"Lid", {-220, -68}, true}, Home{"Food", {-250, -170}, false},
                              Home{"Ammo", {-220, -170}, false}, Home{"Bandage", {-190, -170}, false}})
            if (RectTransform* rt = _stage->Find(h.name)) {
                // A glide still in progress would overwrite the restored position on its next
                // update, so it is stopped first.
                engine::KillTweens(rt);
                rt->SetAnchoredPosition(h.at);
                rt->gameObject()->SetActive(h.active);
            }
        if (RectTransform* rt = _stage->Find("Status"))
            rt->gameObject()->GetComponent<engine::Text>()->SetText(
                "Learn the storeroom routine before nightfall.");
    }

    bool started_ = false;
};

// ---- building the page ----

engine::Text* Line(GameObject* parent, const std::string& name, float x, float y, float w, float h,
                   const std::string& text, int size, engine::Color colour) {
    auto* t = B::Label(parent, name, x, y, w, h, text,
                       {size, colour, engine::TextAnchor::MiddleCenter, true, true});
    // Lets a long caption break into lines within w instead of running out past its sides.
    t->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    return t;
}

// Collects what BuildPage creates so that BuildSteps can refer to it. It is a local of Build, so
// whatever has to outlive building is copied from it into components or lambdas.
struct Page {
    StagePtr stage = std::make_shared<DrillStage>();
    GameObject* storeroom = nullptr;
    engine::CanvasGroup* storeroomGroup = nullptr;
    engine::CanvasGroup* readyGroup = nullptr;
    engine::Text* status = nullptr;
    engine::Text* carryNote = nullptr;
    engine::Text* doneNote = nullptr;
    RectTransform* crate = nullptr;
    RectTransform* shelf = nullptr;
    std::vector<engine::Ref<GameObject>> lamps;
    GameObject* replay = nullptr;
};

// Makes an object reachable for the scripted actions and returns it so that calls can be nested. A
// second object with the same name would replace the first, which is worth knowing before
// registering the two objects named Lamp.
RectTransform* Named(Page& page, RectTransform* rt) {
    page.stage->objects[rt->gameObject()->name()] = rt;
    return rt;
}

void BuildPage(GameObject* canvas, Page& page) {
    B::AddImage(B::Stretch(canvas, "Background"), "bg_menu");
    B::AddColour(B::Stretch(canvas, "Dim"), {0.08f, 0.06f, 0.05f, 0.55f});
    GameObject* root = B::Stretch(canvas, "Page")->gameObject();
    // Positions are measured from the parent's centre with y upwards. At y 890 and 140 high, the
    // header's top edge is at 960, half of the 1920 reference height.
    auto* header = B::Box(root, "Header", 0, 890, 1080, 140);
    B::AddImage(header, "panel_header");
    B::Label(header->gameObject(), "Title", 0, 0, 1000, 100, "Storeroom drill",
             {52, B::kInk, engine::TextAnchor::MiddleCenter, true, true});
    page.status =
        Line(root, "Status", 0, 730, 960, 90, "Learn the storeroom routine before nightfall.", 34, B::kGold);
    Named(page, RectTransform::Of(page.status->transform()));

    auto* room = B::Box(root, "Storeroom", 0, 170, 960, 760);
    B::AddImage(room, "panel");
    page.storeroom = room->gameObject();
    // A group on the whole room lets the first step fade the crate, shelf, lamps and panel with
    // one alpha.
    page.storeroomGroup = page.storeroom->AddComponent<engine::CanvasGroup>();
    for (float x : {-370.f, 370.f}) {
        auto* lamp = B::Box(page.storeroom, "Lamp", x, 300, 130, 130);
        B::AddImage(lamp, "glow");
        page.lamps.emplace_back(lamp->gameObject());
    }
    page.shelf = B::Box(page.storeroom, "Shelf", 170, 150, 400, 84);
    B::AddImage(page.shelf, "tut_shelf");
    page.crate = B::Box(page.storeroom, "Crate", -220, -170, 200, 160);
    B::AddImage(page.crate, "tut_crate");
    struct Supply {
        const char* name;
        const char* sprite;
        float x;
    };
    // The supplies sit 30 units apart although each is 90 wide, so they overlap over the crate.
    // They stay inactive until a move action with Show set reveals them.
    for (const Supply& s : {Supply{"Food", "icon_food", -250}, Supply{"Ammo", "icon_bullet", -220},
                            Supply{"Bandage", "icon_heart", -190}}) {
        auto* rt = Named(page, B::Box(page.storeroom, s.name, s.x, -170, 90, 90));
        B::AddImage(rt, s.sprite);
        rt->gameObject()->SetActive(false);
    }
    B::AddImage(Named(page, B::Box(page.storeroom, "Lid", -220, -68, 220, 60)), "tut_crate_lid");
    page.carryNote = Line(page.storeroom, "CarryNote", 0, -320, 880, 80,
                          "Food on the left, ammo in the middle, bandages on the right.", 30, B::kInk);
    page.carryNote->gameObject()->SetActive(false);

    // The seal shown when the drill is done.
    auto* ready = B::Box(root, "Ready", 0, -400, 640, 120);
    page.readyGroup = ready->gameObject()->AddComponent<engine::CanvasGroup>();
    // The seal is hidden by its alpha rather than by its active state, because the last step's
    // fade setting works on this group.
    page.readyGroup->SetAlpha(0);
    B::AddImage(ready, "btn_green");
    B::Label(ready->gameObject(), "Text", 0, 0, 600, 100, "READY FOR THE NIGHT",
             {40, B::kInk, engine::TextAnchor::MiddleCenter, true, true});
    page.doneNote = Line(root, "DoneNote", 0, -530, 960, 80, "The shelter sleeps safe tonight.", 32, B::kInk);
    page.doneNote->gameObject()->SetActive(false);

    // The click handler is attached in Build, once the director it calls exists.
    auto* replay = B::MakeButton(root, "BtnReplay", 0, -820, 480, 120, "btn_orange", "Run the drill again",
                                 {}, {36, B::kInk, engine::TextAnchor::MiddleCenter, true, true});
    page.replay = replay->gameObject();
    page.replay->SetActive(false);
}

// A drill step under `root`: its view (shown while the step is up) and its DrillStep.
DrillStep* MakeStep(GameObject* root, const char* id, const char* next) {
    // The step lives on this outer object, which stays active, and what the player sees goes under
    // the inactive View child. The id "Drill_Crate" gives an object named "Step_Drill_Crate".
    GameObject* go = B::Stretch(root, std::string("Step_") + id)->gameObject();
    auto* group = go->AddComponent<Orvik::ZunToggleGroup>();
    GameObject* view = B::Stretch(go, "View")->gameObject();
    view->SetActive(false);
    auto* toggle = view->AddComponent<Orvik::ZunToggle>();
    toggle->group = group;
    auto* step = go->AddComponent<DrillStep>();
    step->_step = id;
    step->_nextStep = next;
    step->_zunToggle = toggle;
    return step;
}

// Adds a setting to the step's object and enters it in the step's list. The component comes back
// with its defaults, and the caller fills in the rest.
template <class S>
S* Setting(TutorialStep* step) {
    auto* s = step->gameObject()->AddComponent<S>();
    step->_listSettings.emplace_back(s);
    return s;
}

// A point of a step's view over `at` of the storeroom (canvas units from the storeroom's centre).
RectTransform* Point(TutorialStep* step, const char* name, Vector2 at) {
    GameObject* view = step->_zunToggle->gameObject();
    // The view covers the page while the storeroom's centre sits 170 above the middle, hence the
    // shift: {-190, -190} in the storeroom becomes (-190, -20) in the view. Moving the storeroom
    // in BuildPage means changing this number.
    return B::Box(view, name, at.x, at.y + 170, 8, 8);
}

// Builds one line of talk. Mara always stands on the left and Bram on the right, and both need an
// emotion because both are shown while one of them speaks.
Tarnel::DialogueMessage Message(bool rightSpeaks, const char* emotionLeft, const char* emotionRight,
                                const char* content) {
    Tarnel::DialogueMessage m;
    m.NpcLeft = Tarnel::DialogueNPCInfo{"Mara", "Mara", emotionLeft};
    m.NpcRight = Tarnel::DialogueNPCInfo{"Bram", "Bram", emotionRight};
    m.SpeakingSide = rightSpeaks;
    m.Content = content;
    m.CanSkip = true;
    return m;
}

void BuildSteps(GameObject* canvas, Page& page, const Vantor::TutorialElements& elements,
                Tarnel::TutorialDialogue* dialogue) {
    GameObject* root = B::Stretch(canvas, "DrillSteps")->gameObject();
    auto* manager = root->AddComponent<Tarnel::TutorialManager>();
    manager->Skip = elements.skip;

    // 1. Mara and Bram talk while the storeroom fades in and its lamps flicker back on.
    DrillStep* welcome = MakeStep(root, kFirstStep, "Drill_Crate");
    auto* fadeIn = Setting<Tarnel::TutorialFadeSetting>(welcome);
    fadeIn->_canvasGroup = page.storeroomGroup;
    fadeIn->_from = 0.3f;
    fadeIn->_to = 1;
    fadeIn->_duration = 0.8f;
    auto* lamps = Setting<Tarnel::TutorialOnOffObjectSetting>(welcome);
    lamps->_lstObjs = page.lamps;
    // This is in milliseconds while the fade above counts seconds: 1200 ms lies past the 0.8
    // second fade, so the lamps come after the room is fully visible.
    lamps->_delayMilisecond = 1200;
    auto* talk = Setting<Tarnel::TutorialDialogueSetting>(welcome);
    talk->_dialogue = dialogue;
    talk->_lstMessages = {
        Message(false, "talk", "idle",
                "Night falls within the hour. Before the horde comes, every survivor learns the storeroom "
                "drill."),
        Message(true, "idle", "worried", "The generator keeps flickering. What if the lights go out again?"),
        Message(false, "happy", "idle", "Then you find the supplies by heart. Crate first, then the shelf."),
    };
    auto* starter = welcome->gameObject()->AddComponent<DrillDialogueStarter>();
    starter->_step = welcome;
    starter->_setting = talk;
    // Comes last because it uses both references set just above.
    starter->Wire();

    // 2. The crate under the focus mask, the hand tapping it and a tip; the tap runs the stored script.
    DrillStep* crate = MakeStep(root, "Drill_Crate", "Drill_Carry");
    // The crate's centre at (-220, -170) in the storeroom is (-220, 0) in this view after the 170
    // shift. The area is 220 square against the crate's 200 by 160, leaving a margin for the
    // finger.
    auto* tapRt = B::Box(crate->_zunToggle->gameObject(), "Tap", -220, 0, 220, 220);
    // With alpha 0 the crate stays visible below, while the image still gives the button a surface
    // to be tapped.
    B::AddColour(tapRt, {1, 1, 1, 0}, true);
    auto* tap = tapRt->gameObject()->AddComponent<engine::Button>();
    auto* mask = Setting<Tarnel::TutorialFocusMaskSetting>(crate);
    // The mask uses the same rectangle as the button, so the highlighted spot and the spot that
    // reacts stay together.
    mask->_rTransPoint = tapRt;
    mask->_scale = {3, 3, 1};
    auto* touch = Setting<Tarnel::TutorialHandTouchSetting>(crate);
    touch->_rTransPoint = Point(crate, "HandPoint", {-190, -190});
    touch->_delaySecond = 0.3f;
    auto* tip = Setting<Tarnel::TutorialTipSetting>(crate);
    tip->_rTransPoint = Point(crate, "TipPoint", {-110, -120});
    tip->_message = "Tap the crate to open it";
    tip->_useLingo = false;
    tip->_delaySecond = 0.3f;
    auto* skipCrate = Setting<Tarnel::TutorialSkipSetting>(crate);
    skipCrate->_skip = elements.skip;
    skipCrate->_alignment = 2;
    skipCrate->_anchorPos = {-40, -300};
    skipCrate->_milisecondDelay = 600;
    // The holder is inactive while the component is added, so its enabling code runs at the
    // SetActive(true) below, when the step and button are already set. It sits beside the view and
    // is not entered in the step's settings list.
    GameObject* onceHolder = GameObject::Create("TapOncePerShow", crate->transform());
    onceHolder->SetActive(false);
    auto* once = onceHolder->AddComponent<Tarnel::TutorialButtonSetting>();
    once->_step = crate;
    once->_btn = tap;
    onceHolder->SetActive(true);
    engine::Ref<TutorialStep> crateRef(crate);
    StagePtr stage = page.stage;
    // The handler copies the Ref and the stage pointer because `page` is gone by the time anyone
    // taps.
    tap->onClick().Subscribe([crateRef, stage] { OpenCrate(crateRef, stage).Forget(); });

    // 3. Under a light overlay the hand shows the way to the shelf while the note types itself.
    DrillStep* carry = MakeStep(root, "Drill_Carry", kLastStep);
    auto* shade = Setting<Tarnel::TutorialOverlaySetting>(carry);
    shade->_alpha = 110;
    shade->_hideWhenNextStep = true;
    auto* move = Setting<Tarnel::TutorialHandMoveSetting>(carry);
    // The points follow the goods: from next to the crate's centre at (-220, -170), over the
    // middle of the room, to just above the shelf's centre at (170, 150).
    move->_lstPoints = {Point(carry, "From", {-200, -140}), Point(carry, "Middle", {-60, 90}),
                        Point(carry, "Shelf", {190, 230})};
    move->_durSecond = 0.7f;
    // BuildPage leaves the note inactive, so this setting brings up the label that the typing
    // setting below writes on.
    auto* note = Setting<Tarnel::TutorialOnOffObjectSetting>(carry);
    note->_lstObjs = {page.carryNote->gameObject()};
    note->_isHide = true;
    auto* typed = Setting<Tarnel::TutorialDoTextSetting>(carry);
    typed->_txt = page.carryNote;
    auto* skipCarry = Setting<Tarnel::TutorialSkipSetting>(carry);
    skipCarry->_skip = elements.skip;
    skipCarry->_alignment = 2;
    skipCarry->_anchorPos = {-40, -300};
    // This step has no button of its own: it ends after 3.2 seconds or through the skip button.
    auto* carryNext = Setting<Tarnel::TutorialAutoNextSetting>(carry);
    carryNext->_tutStep = carry;
    carryNext->Milisecond = 3200;

    // 4. The seal fades in with its note typed under it, and fades out as the drill ends.
    DrillStep* done = MakeStep(root, kLastStep, "");
    auto* seal = Setting<Tarnel::TutorialFadeSetting>(done);
    seal->_canvasGroup = page.readyGroup;
    seal->_to = 1;
    seal->_duration = 0.5f;
    seal->_isHide = true;
    auto* doneNote = Setting<Tarnel::TutorialOnOffObjectSetting>(done);
    doneNote->_lstObjs = {page.doneNote->gameObject()};
    doneNote->_isHide = true;
    auto* doneTyped = Setting<Tarnel::TutorialDoTextSetting>(done);
    doneTyped->_txt = page.doneNote;
    // With neither a button nor a skip setting here, this timer is what ends the drill. The empty
    // successor then leaves no current step, which is the director's cue to show the replay
    // button.
    auto* doneNext = Setting<Tarnel::TutorialAutoNextSetting>(done);
    doneNext->_tutStep = done;
    doneNext->Milisecond = 2600;

    // The order of play comes from the successor ids, Welcome to Crate to Carry to Done; this list
    // tells the manager which steps it has.
    manager->ListSteps = {welcome, crate, carry, done};
}

void Build(engine::Scene&) {
    RegisterDrillActions();
    auto* cam = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->SetBackgroundColor(B::kInkDark);
    cam->gameObject()->SetTag("MainCamera");
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    canvas->AddComponent<engine::GraphicRaycaster>();

    Page page;
    BuildPage(canvas, page);
    // The shared hand, tip, skip button and dialogue box are built before the steps, because the
    // settings keep references to them.
    const Vantor::TutorialElements elements = Vantor::BuildTutorialElements(canvas);
    Tarnel::TutorialDialogue* dialogue = Vantor::BuildTutorialDialogueBox(canvas);
    BuildSteps(canvas, page, elements, dialogue);

    // The director's fields are set after AddComponent, which works because its first use of the
    // tutorial comes after the start delay.
    auto* director = canvas->AddComponent<DrillDirector>();
    director->_stage = page.stage;
    director->_replay = page.replay;
    engine::Ref<DrillDirector> ref(director);
    page.replay->GetComponent<engine::Button>()->onClick().Subscribe([ref] {
        if (ref) ref->Replay();
    });
}

}  // namespace

// Registers the builder under the page's name and creates nothing yet; the objects are made when
// Build is called for the scene.
void RegisterDemoTutorial() {
    engine::SceneManager::Register(kScene, Build);
}

}  // namespace app
