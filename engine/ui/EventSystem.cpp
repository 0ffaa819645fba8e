// EventSystem: pointer routing (enter/exit, press, click, drag, drop, scroll) and selection.
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {
// Turns input events into calls on UI handler interfaces. Enabled event systems stand in one
// shared list, and only the last of them, current(), acts on Input. Each pointer id has its own
// PointerEventData, which carries hover, press and drag state from one event to the next. An event
// updates that data, raycasts, adjusts hover through HandleEnterExit, and then goes to
// ProcessPress, ProcessDrag or ProcessRelease. Handlers can destroy objects or this event system
// at any call, so state is held in Refs and tested again afterwards.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> list;
    return list;
}
constexpr double kDoubleClickSeconds = 0.3;

GameObject* CommonRoot(GameObject* a, GameObject* b) {
    // Tries a and then its ancestors, so the first match is the deepest shared one. An object
    // counts as its own ancestor: if b lies below a, the result is a.
    for (GameObject* x = a; x; x = x->parent())
        for (GameObject* y = b; y; y = y->parent())
            if (x == y) return x;
    return nullptr;
}

template <class H, class F>
void Send(GameObject* go, F f) {
    ExecuteEvents::Execute<H>(go, std::function<void(H&)>(f));
}

Camera* CameraOf(const RaycastResult& r) {
    Graphic* g = r.graphic.Get();
    Canvas* c = g ? g->canvas() : nullptr;
    return c ? c->eventCamera() : nullptr;
}
}  // namespace

std::vector<GameObject*> PointerEventData::hovered() const {
    std::vector<GameObject*> out;
    for (auto& r : hovered_)
        if (GameObject* g = r.Get()) out.push_back(g);
    return out;
}
Camera* PointerEventData::enterEventCamera() const {
    return CameraOf(currentRaycast_);
}
Camera* PointerEventData::pressEventCamera() const {
    return CameraOf(pressRaycast_);
}

EventSystem::~EventSystem() {
    auto& s = Systems();
    // The list holds raw pointers, so an object that is going away must take itself out.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

EventSystem* EventSystem::current() {
    auto& s = Systems();
    return s.empty() ? nullptr : s.back();
}

void EventSystem::OnEnable() {
    auto& s = Systems();
    // Removing before adding avoids a duplicate and moves this system to the end, where current()
    // looks.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
    Ref<EventSystem> self(this);
    pointerSub_ = Input::OnPointer().Subscribe([self](const PointerEvent& e) {
        // Every enabled system is subscribed; the test against current() keeps one event from
        // being routed by several of them.
        if (EventSystem* es = self.Get(); es && es == current()) es->ProcessPointerEvent(e);
    });
    wheelSub_ = Input::OnWheel().Subscribe([self](const WheelEvent& e) {
        if (EventSystem* es = self.Get(); es && es == current()) es->ProcessWheelEvent(e);
    });
}

void EventSystem::OnDisable() {
    Input::OnPointer().Unsubscribe(pointerSub_);
    Input::OnWheel().Unsubscribe(wheelSub_);
    pointerSub_ = {};
    wheelSub_ = {};
    // Runs while this system is still in the list, so handlers called from here can still find it
    // through current().
    ReleaseAll();
    auto& s = Systems();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

GameObject* EventSystem::currentSelectedGameObject() const {
    return selected_.Get();
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.Get() == go) return;
    GameObject* old = selected_.Get();
    // Stored before any handler runs, so a deselect handler that asks for the selection gets the
    // new object.
    selected_ = go;
    Ref<EventSystem> self(this);
    if (old) Send<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(nullptr); });
    // A deselect handler may have selected something else already, or freed this event system.
    if (go && self && selected_.Get() == go) Send<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(nullptr); });
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    detail::RaycastUI(eventData.position(), results);
}

std::vector<RaycastResult> EventSystem::RaycastScreenPoint(Vector2 screenPoint) {
    std::vector<RaycastResult> out;
    detail::RaycastUI(screenPoint, out);
    return out;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id matches whichever pointer is over something.
    for (auto& [id, d] : pointers_)
        if ((pointerId < 0 || id == pointerId) && d->pointerEnter()) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

std::shared_ptr<PointerEventData> EventSystem::DataFor(int pointerId) {
    // operator[] adds an empty slot for an unknown id, which is filled just below.
    auto& slot = pointers_[pointerId];
    if (!slot) {
        slot = std::make_shared<PointerEventData>();
        slot->pointerId_ = pointerId;
    }
    return slot;
}

void EventSystem::ProcessPointerEvent(const PointerEvent& e) {
    // Handlers may free this event system: `self` tells, and `data` keeps the pointer's data alive.
    Ref<EventSystem> self(this);
    std::shared_ptr<PointerEventData> data = DataFor(e.pointerId);
    PointerEventData& d = *data;
    // A pointer without earlier data has no previous position to measure from. A first touch at
    // (400, 300) gets delta 0 instead of a jump from the origin; the next event at (405, 300) gets
    // (5, 0).
    bool seen = d.position_ != Vector2{} || d.pressed_ || d.pointerEnter_;
    d.used_ = false;
    d.delta_ = seen ? e.position - d.position_ : Vector2{};
    d.position_ = e.position;
    d.button_ = e.button;
    d.scrollDelta_ = {};
    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.currentRaycast_ = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* hit = d.currentRaycast_.gameObject.Get();
    switch (e.phase) {
        case PointerPhase::Down:
            // Hover is settled before the press, so an object gets its enter before its down.
            HandleEnterExit(d, hit);
            if (d.pressed_) ProcessRelease(d, true);  // a down without its up: end the old press first
            if (!self) return;
            ProcessPress(d);
            break;
        case PointerPhase::Move:
            HandleEnterExit(d, hit);
            // Enter and exit handlers may have ended the press or freed this event system, so both
            // are tested after them.
            if (d.pressed_ && self) ProcessDrag(d);
            break;
        case PointerPhase::Up:
            HandleEnterExit(d, hit);
            if (d.pressed_ && self) {
                // Movement that arrives with the up is handled as a last drag step first, so it
                // can still pass the threshold and begin a drag.
                if (d.delta_.sqrMagnitude() > 0) ProcessDrag(d);
                ProcessRelease(d, false);
            }
            // The mouse goes on hovering after its button is up; other pointers leave the screen,
            // so their hovered objects get an exit.
            if (e.pointerId != kMousePointerId) HandleEnterExit(d, nullptr);
            break;
        case PointerPhase::Cancel:
            if (d.pressed_) ProcessRelease(d, true);
            HandleEnterExit(d, nullptr);
            break;
    }
}

void EventSystem::ProcessWheelEvent(const WheelEvent& e) {
    std::shared_ptr<PointerEventData> data = DataFor(kMousePointerId);
    PointerEventData& d = *data;
    d.position_ = e.position;
    d.scrollDelta_ = {0, e.amount};
    std::vector<RaycastResult> hits;
    RaycastAll(d, hits);
    d.currentRaycast_ = hits.empty() ? RaycastResult{} : hits.front();
    if (GameObject* hit = d.currentRaycast_.gameObject.Get())
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&d](IScrollHandler& h) { h.OnScroll(d); });
    // Reset so the amount does not linger in the data kept for this pointer.
    d.scrollDelta_ = {};
}

// Handlers may destroy any object: everything kept across a handler call is a Ref, read again after.
void EventSystem::HandleEnterExit(PointerEventData& d, GameObject* newEnterRaw) {
    Ref<GameObject> newEnter(newEnterRaw);
    Ref<GameObject> old = d.pointerEnter_;
    // `old` is also null when the hovered object was destroyed. Its surviving ancestors then get
    // their exit here, and those above the new object get an enter again below.
    if (!newEnter || !old) {
        // Leave everything hovered, deepest first.
        auto hovered = d.hovered_;
        // Walks a copy, because an exit handler that disables the event system causes a nested
        // call that clears d.hovered_.
        for (auto it = hovered.rbegin(); it != hovered.rend(); ++it)
            if (GameObject* g = it->Get())
                Send<IPointerExitHandler>(g, [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
        d.hovered_.clear();
        d.pointerEnter_ = nullptr;
        if (!newEnter) return;
        old = nullptr;
    }
    if (old.Get() == newEnter.Get()) return;
    Ref<GameObject> root(old ? CommonRoot(old.Get(), newEnter.Get()) : nullptr);
    // Remembers that a common ancestor existed. After the exit handlers, an empty root alone could
    // mean either that there was none or that it was destroyed.
    bool hadRoot = static_cast<bool>(root);
    if (old) {
        std::vector<Ref<GameObject>> leaving;
        // Going from A/B/C to A/D, the common root is A: C and then B get an exit, D gets an
        // enter, and A gets neither.
        for (GameObject* t = old.Get(); t && t != root.Get(); t = t->parent()) leaving.emplace_back(t);
        for (auto& r : leaving) {
            if (GameObject* g = r.Get())
                Send<IPointerExitHandler>(g, [&d](IPointerExitHandler& h) { h.OnPointerExit(d); });
            // Drops the object just left, together with entries whose objects no longer exist.
            d.hovered_.erase(
                std::remove_if(d.hovered_.begin(), d.hovered_.end(),
                               [&](const Ref<GameObject>& h) { return !h || h.Get() == r.Get(); }),
                d.hovered_.end());
        }
    }
    // If the common ancestor was destroyed by a handler, the walk below would have no place to
    // stop and would enter objects that are already hovered.
    if (!newEnter || (hadRoot && !root)) {
        d.pointerEnter_ = nullptr;
        return;
    }
    d.pointerEnter_ = newEnter;
    // Hovered is kept outermost first; enter goes deepest first.
    std::vector<Ref<GameObject>> entering;
    for (GameObject* t = newEnter.Get(); t && t != root.Get(); t = t->parent()) entering.emplace_back(t);
    // Recorded in full before the first enter handler, so a nested call that clears the hover
    // finds every object being entered.
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) d.hovered_.push_back(*it);
    for (auto& r : entering)
        if (GameObject* g = r.Get())
            Send<IPointerEnterHandler>(g, [&d](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::ProcessPress(PointerEventData& d) {
    Ref<GameObject> hit = d.currentRaycast_.gameObject;
    d.eligibleForClick_ = true;
    d.delta_ = {};
    d.dragging_ = false;
    d.useDragThreshold_ = true;
    d.pressPosition_ = d.position_;
    // Kept apart from the current raycast, which later events overwrite; pressEventCamera() reads
    // this one.
    d.pressRaycast_ = d.currentRaycast_;
    d.pressed_ = true;

    // Pressing elsewhere than the selected object clears the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit.Get()) != selected_.Get())
        SetSelectedGameObject(nullptr);  // last use of this event system: handlers may free it

    Ref<GameObject> press(ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit.Get(), [&d](IPointerDownHandler& h) { h.OnPointerDown(d); }));
    Ref<GameObject> click(ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get()));
    // With no down handler, the click handler's object stands in, so it still gets the up and
    // takes part in click counting.
    if (!press) press = click;

    double now = Time::unscaledTimeAsDouble();
    // The time is measured from press to press. Presses on one object at 1.0, 1.2 and 1.6 s, each
    // released before the next, count 1, 2, 1, since the last gap of 0.4 s is over the limit.
    if (press && press.Get() == d.lastPress_.Get() && now - d.clickTime_ < kDoubleClickSeconds)
        ++d.clickCount_;
    else
        d.clickCount_ = 1;
    d.clickTime_ = now;

    d.pointerPress_ = press;
    d.rawPointerPress_ = hit;
    d.pointerClick_ = click;
    d.pointerDrag_ = ExecuteEvents::GetEventHandler<IDragHandler>(hit.Get());
    if (GameObject* drag = d.pointerDrag_.Get())
        Send<IInitializePotentialDragHandler>(
            drag, [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessDrag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag_.Get();
    if (!drag) return;
    if (!d.dragging_) {
        float t = static_cast<float>(pixelDragThreshold_);
        // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // starts the drag, while (6, 7) gives 85 and does not.
        bool start = !d.useDragThreshold_ || (d.position_ - d.pressPosition_).sqrMagnitude() >= t * t;
        if (!start) return;
        Send<IBeginDragHandler>(drag, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging_ = true;
    }
    // A drag takes the press away from a different object: it gets its up now and no click.
    if (GameObject* press = d.pointerPress_.Get(); press && press != d.pointerDrag_.Get()) {
        d.eligibleForClick_ = false;
        // Cleared before the up is sent, so a release triggered inside that handler does not send
        // it a second time.
        d.pointerPress_ = nullptr;
        d.rawPointerPress_ = nullptr;
        Send<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    }
    // Read again, because the begin drag or up handler may have destroyed the target.
    if (GameObject* g = d.pointerDrag_.Get()) Send<IDragHandler>(g, [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessRelease(PointerEventData& d, bool cancelled) {
    // Ended before any handler runs, so a release started by a handler (the event system switched
    // off) does not send this press's up again.
    d.pressed_ = false;
    Ref<GameObject> hit = d.currentRaycast_.gameObject;
    Ref<GameObject> press = d.pointerPress_;
    if (press) Send<IPointerUpHandler>(press.Get(), [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // Looked up after the up handlers, which may have changed the hierarchy.
    GameObject* clickUnder = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.Get());
    GameObject* click = d.pointerClick_.Get();
    // Handlers are compared, not the objects hit: pressing a button's label and releasing over its
    // icon is still a click.
    if (!cancelled && click && click == clickUnder && d.eligibleForClick_) {
        Send<IPointerClickHandler>(click, [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (!cancelled && d.dragging_ && d.pointerDrag_ && hit) {
        // The drop is sent before the end drag below, while pointerDrag_ still names the dragged
        // object.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit.Get(), [&d](IDropHandler& h) { h.OnDrop(d); });
    }
    d.eligibleForClick_ = false;
    // Remembered for the click count of the next press; an object destroyed meanwhile leaves the
    // earlier value.
    if (press) d.lastPress_ = press;
    d.pointerPress_ = nullptr;
    d.rawPointerPress_ = nullptr;
    d.pointerClick_ = nullptr;
    Ref<GameObject> drag = d.pointerDrag_;
    if (drag && d.dragging_) Send<IEndDragHandler>(drag.Get(), [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging_ = false;
    d.pointerDrag_ = nullptr;
    d.pressed_ = false;
}

void EventSystem::ReleaseAll() {
    // Handlers run here: walk a list of our own.
    auto all = std::move(pointers_);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    pointers_.clear();
    for (auto& [id, d] : all) {
        // The press ends as cancelled, so its objects get up and end drag but no click or drop.
        if (d->pressed_) ProcessRelease(*d, true);
        HandleEnterExit(*d, nullptr);
    }
}

}  // namespace engine
