// Raycast order and pointer routing of the event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/RectMask2D.h"

namespace uitest {
namespace {

// Records every pointer event it gets, as "name:event".
class Probe : public Behaviour,
              public IPointerEnterHandler,
              public IPointerExitHandler,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler,
              public IDropHandler {
  public:
    explicit Probe(std::vector<std::string>* log = nullptr) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData& e) override { Add("click" + std::to_string(e.clickCount())); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    void OnDrop(PointerEventData&) override { Add("drop"); }

  private:
    void Add(const std::string& e) {
        if (log_) log_->push_back(gameObject()->name() + ":" + e);
    }
    std::vector<std::string>* log_;
};

class EventSystemTest : public UITest {};

TEST_F(EventSystemTest, HitOrderFollowsSiblingsGroupsTargetsAndSortOrder) {
    Image* back = Box("Back", {0, 0}, {400, 400});
    Image* mid = Box("Mid", {0, 0}, {300, 300});
    Image* front = Box("Front", {0, 0}, {200, 200});
    Vector2 centre = Screen({0, 0});

    auto names = [&](Vector2 p) {
        std::vector<std::string> out;
        for (auto& r : EventSystem::RaycastScreenPoint(p)) out.push_back(r.gameObject->name());
        return out;
    };
    EXPECT_EQ(names(centre), (std::vector<std::string>{"Front", "Mid", "Back"}));
    EXPECT_EQ(names(Screen({170, 0})), (std::vector<std::string>{"Back"}));

    // Later siblings are on top: moving Back last puts it first.
    back->transform()->SetAsLastSibling();
    Canvas::ForceUpdateCanvases();  // hierarchy order is read by the next pass
    EXPECT_EQ(TopHit(centre), back->gameObject()->name());
    back->transform()->SetAsFirstSibling();

    // A raycast target off, a disabled graphic, a group that does not block: all let hits through.
    front->SetRaycastTarget(false);
    EXPECT_EQ(TopHit(centre), mid->gameObject()->name());
    front->SetRaycastTarget(true);
    front->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), mid->gameObject()->name());
    front->SetEnabled(true);
    auto* group = front->gameObject()->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(TopHit(centre), mid->gameObject()->name());
    // A group below one that ignores its parents still obeys the parent when it does not ignore.
    Image* child = Box("Child", {0, 0}, {50, 50}, front->transform());
    EXPECT_EQ(TopHit(centre), mid->gameObject()->name());
    auto* inner = child->gameObject()->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_EQ(TopHit(centre), child->gameObject()->name());
    group->SetBlocksRaycasts(true);

    // A second canvas with a higher sort order is hit first, whatever the creation order.
    GameObject* top = GameObject::Create<RectTransform>("Top");
    auto* topCanvas = top->AddComponent<Canvas>();
    top->AddComponent<GraphicRaycaster>();
    Image* popup = Box("Popup", {0, 0}, {100, 100}, top->transform());
    topCanvas->SetSortingOrder(-1);
    EXPECT_EQ(TopHit(centre), child->gameObject()->name());
    topCanvas->SetSortingOrder(5);
    EXPECT_EQ(TopHit(centre), popup->gameObject()->name());

    // Switching off a canvas's raycaster (or the canvas) lets the pointer reach the canvas below.
    top->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), child->gameObject()->name());
    top->GetComponent<GraphicRaycaster>()->SetEnabled(true);
    topCanvas->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), child->gameObject()->name());
}

TEST_F(EventSystemTest, HierarchyEditsChangeTheHitOrderAtOnce) {
    Image* holder = Box("Holder", {400, 0}, {50, 50});
    Image* back = Box("Back", {0, 0}, {400, 400});
    Image* front = Box("Front", {0, 0}, {200, 200});
    Vector2 centre = Screen({0, 0});
    ASSERT_EQ(TopHit(centre), "Front");
    // No frame and no forced pass in between: the next raycast sees each edit.
    back->transform()->SetAsLastSibling();
    EXPECT_EQ(TopHit(centre), "Back");
    back->transform()->SetSiblingIndex(1);
    EXPECT_EQ(TopHit(centre), "Front");
    back->transform()->SetParent(front->transform(), true);
    EXPECT_EQ(TopHit(centre), "Back");
    back->transform()->SetParent(holder->transform(), true);
    EXPECT_EQ(TopHit(centre), "Front");
}

TEST_F(EventSystemTest, NestedCanvasesAndMasks) {
    Image* panel = Box("Panel", {0, 0}, {400, 400});
    // A nested canvas without its own raycaster takes no hits; with one it does, and with
    // overrideSorting it is ordered by its own sort order.
    GameObject* sub = GameObject::Create<RectTransform>("Sub", root);
    RectTransform::Of(sub->transform())->SetSizeDelta({400, 400});
    auto* subCanvas = sub->AddComponent<Canvas>();
    Image* inSub = Box("InSub", {0, 0}, {100, 100}, sub->transform());
    Vector2 centre = Screen({0, 0});
    EXPECT_EQ(TopHit(centre), panel->gameObject()->name());
    sub->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(TopHit(centre), inSub->gameObject()->name());
    sub->transform()->SetAsFirstSibling();  // under Panel in hierarchy order
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopHit(centre), panel->gameObject()->name());
    subCanvas->SetOverrideSorting(true);
    subCanvas->SetSortingOrder(1);
    EXPECT_EQ(TopHit(centre), inSub->gameObject()->name());
    // A disabled nested canvas hides its subtree.
    subCanvas->SetEnabled(false);
    EXPECT_EQ(TopHit(centre), panel->gameObject()->name());
    subCanvas->SetEnabled(true);

    // A rect mask clips hits of its children to its rect.
    GameObject* view = GameObject::Create<RectTransform>("View", sub->transform());
    RectTransform::Of(view->transform())->SetSizeDelta({40, 40});
    view->AddComponent<RectMask2D>();
    Image* big = Box("Big", {0, 0}, {300, 300}, view->transform());
    EXPECT_EQ(TopHit(centre), big->gameObject()->name());
    EXPECT_EQ(TopHit(Screen({30, 0})), inSub->gameObject()->name());

    // A cut-out overlay takes hits everywhere except inside its shapes.
    subCanvas->SetEnabled(false);
    Image* overlay = Box("Overlay", {0, 0}, {1080, 1920});
    overlay->gameObject()->AddComponent<CutoutMask>();
    Image* hole = Box("Hole", {0, 0}, {60, 60}, overlay->transform());
    EXPECT_EQ(TopHit(Screen({0, 0})), panel->gameObject()->name());
    EXPECT_EQ(TopHit(Screen({200, 0})), overlay->gameObject()->name());
    hole->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit(Screen({0, 0})), overlay->gameObject()->name());
}

TEST_F(EventSystemTest, RoutesPressClickEnterExitAndDrag) {
    std::vector<std::string> log;
    Image* a = Box("A", {-200, 0}, {100, 100});
    Image* b = Box("B", {200, 0}, {100, 100});
    a->gameObject()->AddComponent<Probe>(&log);
    b->gameObject()->AddComponent<Probe>(&log);
    // A child without handlers passes its events to the parent's probe.
    Image* label = Box("Label", {0, 0}, {50, 50}, a->transform());

    Pointer(PointerPhase::Move, Screen({-200, 0}));
    Pointer(PointerPhase::Down, Screen({-200, 0}));
    Pointer(PointerPhase::Up, Screen({-200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click1"}));
    EXPECT_TRUE(es->IsPointerOverGameObject(0));
    EXPECT_EQ(es->GetPointerData(0)->pointerEnter(), label->gameObject());

    // A second click within 0.3 s counts as a double click.
    log.clear();
    Tap(Screen({-200, 0}));
    EXPECT_EQ(log.back(), "A:click2");

    // Released over another object: up to the pressed one, no click; exit and enter on the way.
    log.clear();
    Pointer(PointerPhase::Down, Screen({-200, 0}));
    Pointer(PointerPhase::Move, Screen({200, 0}));
    Pointer(PointerPhase::Up, Screen({200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"A:down", "A:exit", "B:enter", "A:begin", "A:drag", "A:up",
                                             "B:drop", "A:end"}));

    // Moving less than the threshold is no drag, and the click still happens.
    Frames(30);  // past the double-click time
    log.clear();
    Pointer(PointerPhase::Down, Screen({200, 0}));
    Pointer(PointerPhase::Move, Screen({205, 0}));
    Pointer(PointerPhase::Up, Screen({205, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"B:down", "B:up", "B:click1"}));

    // A touch (pointer 1) enters on down and exits on up; a cancel never clicks.
    log.clear();
    Tap(Screen({200, 0}), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"B:enter", "B:down", "B:up", "B:click1", "B:exit"}));
    log.clear();
    Pointer(PointerPhase::Down, Screen({200, 0}), 2);
    Pointer(PointerPhase::Cancel, Screen({200, 0}), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"B:enter", "B:down", "B:up", "B:exit"}));

    // A drag that gets its up without a move first still drags to the up position.
    Pointer(PointerPhase::Move, Screen({200, 0}));
    log.clear();
    Pointer(PointerPhase::Down, Screen({200, 0}));
    Pointer(PointerPhase::Up, Screen({-200, 0}));
    EXPECT_EQ(log, (std::vector<std::string>{"B:down", "B:exit", "A:enter", "B:begin", "B:drag", "B:up",
                                             "A:drop", "B:end"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhenInteractable) {
    Image* img = Box("Button", {0, 0}, {200, 80});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Subscribe([&] { ++clicks; });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    auto* group = canvasGo->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    // A handler that destroys its own button mid-routing does not break the event system.
    button->onClick().Subscribe([&] { Object::DestroyImmediate(img->gameObject()); });
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 2);
}

// Runs an action from one pointer handler.
class Saboteur : public Behaviour,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IDragHandler {
  public:
    std::function<void()> onExit, onDown, onDrag;
    void OnPointerExit(PointerEventData&) override {
        if (onExit) onExit();
    }
    void OnPointerDown(PointerEventData&) override {
        if (onDown) onDown();
    }
    void OnDrag(PointerEventData&) override {
        if (onDrag) onDrag();
    }
};

TEST_F(EventSystemTest, HandlersThatDestroyObjectsMidRouteAreSafe) {
    Image* a = Box("A", {-200, 0}, {100, 100});
    Image* b = Box("B", {200, 0}, {100, 100});
    auto* sa = a->gameObject()->AddComponent<Saboteur>();
    // Leaving A destroys B, the object being entered.
    sa->onExit = [&] { Object::DestroyImmediate(b->gameObject()); };
    Pointer(PointerPhase::Move, Screen({-200, 0}));
    Pointer(PointerPhase::Move, Screen({200, 0}));
    EXPECT_EQ(es->GetPointerData(0)->pointerEnter(), nullptr);
    // Pressing A destroys A itself; dragging then releasing finds nothing to talk to.
    sa->onExit = nullptr;
    sa->onDown = [&] { Object::DestroyImmediate(a->gameObject()); };
    Pointer(PointerPhase::Move, Screen({-200, 0}));
    Pointer(PointerPhase::Down, Screen({-200, 0}));
    Pointer(PointerPhase::Move, Screen({0, 300}));
    Pointer(PointerPhase::Up, Screen({0, 300}));
    EXPECT_FALSE(es->GetPointerData(0)->IsPressed());
    // A drag handler that destroys its object mid-drag ends the drag quietly.
    Image* c = Box("C", {0, 0}, {100, 100});
    auto* sc = c->gameObject()->AddComponent<Saboteur>();
    sc->onDrag = [&] { Object::DestroyImmediate(c->gameObject()); };
    Pointer(PointerPhase::Down, Screen({0, 0}));
    Pointer(PointerPhase::Move, Screen({0, 100}));
    Pointer(PointerPhase::Move, Screen({0, 200}));
    Pointer(PointerPhase::Up, Screen({0, 200}));
    EXPECT_EQ(es->GetPointerData(0)->pointerDrag(), nullptr);
}

TEST_F(EventSystemTest, AClickHandlerMayDeactivateOrDestroyTheEventSystem) {
    std::vector<std::string> log;
    Image* img = Box("A", {0, 0}, {200, 80});
    img->gameObject()->AddComponent<Probe>(&log);
    auto* button = img->gameObject()->AddComponent<Button>();
    struct Case {
        const char* name;
        std::function<void(EventSystem*)> act;
    };
    const Case cases[] = {
        {"deactivate", [](EventSystem* e) { e->gameObject()->SetActive(false); }},
        {"disable", [](EventSystem* e) { e->SetEnabled(false); }},
        {"destroy", [](EventSystem* e) { Object::DestroyImmediate(e->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Ref<EventSystem> self(es);
        auto sub = button->onClick().Subscribe([&] { c.act(es); });
        Pointer(PointerPhase::Move, Screen({0, 0}));
        Tap(Screen({0, 0}));
        button->onClick().Unsubscribe(sub);
        // Each event once: the release the deactivation runs does not repeat the up or the exit.
        EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click1", "A:exit"}));
        if (EventSystem* e = self.Get()) Object::DestroyImmediate(e->gameObject());
        es = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Frames(30);  // no double click across cases
    }
}

TEST_F(EventSystemTest, TakesPointerEventsFromTheInputModule) {
    Image* img = Box("Button", {0, 0}, {200, 80});
    auto* button = img->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Subscribe([&] { ++clicks; });
    ManualInputSource& input = Input::UseManualSource();
    input.PointerDown(1, Screen({0, 0}));
    input.PointerUp(1, Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    // A disabled event system hears nothing.
    es->SetEnabled(false);
    input.PointerDown(1, Screen({0, 0}));
    input.PointerUp(1, Screen({0, 0}));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    es->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), es);
}

// The state transition is virtual: a subclass sees each state change once, in order.
class RecordingButton : public Button {
  public:
    std::vector<SelectionState> states;

  protected:
    void DoStateTransition(SelectionState s, bool instant) override {
        states.push_back(s);
        Button::DoStateTransition(s, instant);
    }
};

TEST_F(EventSystemTest, SelectableStatesAndColourTint) {
    Image* img = Box("Button", {0, 0}, {200, 80});
    auto* button = img->gameObject()->AddComponent<RecordingButton>();
    ColorBlock colors;
    colors.fadeDuration = 0;
    button->SetColors(colors);
    button->states.clear();
    using S = Selectable::SelectionState;
    Pointer(PointerPhase::Move, Screen({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), S::Highlighted);
    Pointer(PointerPhase::Down, Screen({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), S::Pressed);
    EXPECT_EQ(img->tintColor(), colors.pressedColor);
    Pointer(PointerPhase::Up, Screen({0, 0}));
    EXPECT_EQ(button->currentSelectionState(), S::Selected);  // a press selects
    Pointer(PointerPhase::Down, Screen({500, 900}));          // pressing elsewhere deselects
    Pointer(PointerPhase::Up, Screen({500, 900}));
    EXPECT_EQ(button->currentSelectionState(), S::Normal);
    button->SetInteractable(false);
    EXPECT_EQ(img->tintColor(), colors.disabledColor);
    EXPECT_EQ(button->states,
              (std::vector<S>{S::Highlighted, S::Pressed, S::Selected, S::Normal, S::Disabled}));
}

TEST_F(EventSystemTest, SpriteSwapShowsTheStateSprite) {
    auto tex = Texture::CreateSolid(4, 4, {255, 255, 255, 255});
    auto normal = Sprite::Create("normal", tex), pressed = Sprite::Create("pressed", tex),
         disabled = Sprite::Create("disabled", tex);
    Image* img = Box("Button", {0, 0}, {200, 80});
    img->SetSprite(normal);
    auto* button = img->gameObject()->AddComponent<Button>();
    button->SetTransition(Selectable::Transition::SpriteSwap);
    SpriteState st;
    st.pressedSprite = pressed;
    st.disabledSprite = disabled;
    button->SetSpriteState(st);
    Pointer(PointerPhase::Down, Screen({0, 0}));
    EXPECT_EQ(img->overrideSprite(), pressed);
    Pointer(PointerPhase::Up, Screen({0, 0}));
    EXPECT_EQ(img->overrideSprite(), normal);  // selected has no sprite of its own: the image's
    button->SetInteractable(false);
    EXPECT_EQ(img->overrideSprite(), disabled);
    EXPECT_EQ(img->sprite(), normal);
}

}  // namespace
}  // namespace uitest
