// The input module: queue, pointer state and the per-frame dispatch.
#include "engine/input/Input.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Once a frame, Dispatch pumps the source into a queue, checks each item against the remembered
// state of its pointer and passes what remains to the subscribers, then to the gesture host.
// Everything lives in one State object reached through Registered(), which installs the step and
// reset hooks on first use. Frame events and the back flag last until the next Dispatch, while
// pointer state, the last position and a quit request carry over between frames.
InputQueue::Item MakeItem(InputQueue::Item::Kind kind) {
    InputQueue::Item i;
    i.kind = kind;
    return i;
}
InputQueue::Item MakePointer(int id, PointerPhase phase, Vector2 position, PointerButton button) {
    auto i = MakeItem(InputQueue::Item::Kind::Pointer);
    i.pointerId = id;
    i.phase = phase;
    i.position = position;
    i.button = button;
    return i;
}
}  // namespace

void InputQueue::PointerDown(int pointerId, Vector2 position, PointerButton button) {
    items_.push_back(MakePointer(pointerId, PointerPhase::Down, position, button));
}
// Left is only a filler here: DispatchPointer takes the button of a move from the stored pointer
// state.
void InputQueue::PointerMove(int pointerId, Vector2 position) {
    items_.push_back(MakePointer(pointerId, PointerPhase::Move, position, PointerButton::Left));
}
void InputQueue::PointerUp(int pointerId, Vector2 position, PointerButton button) {
    items_.push_back(MakePointer(pointerId, PointerPhase::Up, position, button));
}
// A cancel carries no position; DispatchPointer reports it at the pointer's last known one.
void InputQueue::PointerCancel(int pointerId) {
    items_.push_back(MakePointer(pointerId, PointerPhase::Cancel, {}, PointerButton::Left));
}
void InputQueue::Wheel(Vector2 position, float amount) {
    auto i = MakeItem(Item::Kind::Wheel);
    i.position = position;
    i.amount = amount;
    items_.push_back(i);
}
void InputQueue::Back() {
    items_.push_back(MakeItem(Item::Kind::Back));
}
void InputQueue::Quit() {
    items_.push_back(MakeItem(Item::Kind::Quit));
}
void InputQueue::KeyDown(int keycode) {
    auto i = MakeItem(Item::Kind::Key);
    i.keycode = keycode;
    items_.push_back(i);
}

// Replays the pending items in order through the queue's own calls, so scripted input takes the
// same path as input from any other source.
void ManualInputSource::Pump(InputQueue& queue) {
    for (auto& item : pending_.Items()) {
        switch (item.kind) {
            case InputQueue::Item::Kind::Pointer:
                switch (item.phase) {
                    case PointerPhase::Down:
                        queue.PointerDown(item.pointerId, item.position, item.button);
                        break;
                    case PointerPhase::Move:
                        queue.PointerMove(item.pointerId, item.position);
                        break;
                    case PointerPhase::Up:
                        queue.PointerUp(item.pointerId, item.position, item.button);
                        break;
                    case PointerPhase::Cancel:
                        queue.PointerCancel(item.pointerId);
                        break;
                }
                break;
            case InputQueue::Item::Kind::Wheel:
                queue.Wheel(item.position, item.amount);
                break;
            case InputQueue::Item::Kind::Back:
                queue.Back();
                break;
            case InputQueue::Item::Kind::Quit:
                queue.Quit();
                break;
            case InputQueue::Item::Kind::Key:
                queue.KeyDown(item.keycode);
                break;
        }
    }
    // Without this, the next frame would deliver the same items again.
    pending_.Clear();
}

namespace {

// What the last accepted event left behind. The mouse keeps its entry while no button is held; a
// finger has one only while it is down.
struct PointerState {
    Vector2 position;
    bool pressed = false;
    PointerButton button = PointerButton::Left;
};

struct State {
    bool registered = false;
    std::unique_ptr<InputSource> source;
    InputQueue queue;
    Event<const PointerEvent&> onPointer;
    Event<const WheelEvent&> onWheel;
    Event<> onBack;
    Event<int> onKeyDown;
    std::vector<PointerEvent> frameEvents;
    std::map<int, PointerState> pointers;
    // Kept apart from `pointers`, because a finger's entry is erased on lift and its last position
    // must still be known. Empty until the first pointer or wheel event.
    std::optional<Vector2> lastPosition;
    bool backPressed = false;
    bool quitRequested = false;
};

State& S() {
    static State s;
    return s;
}

State& Registered() {
    auto& s = S();
    // The reset hook clears everything except `registered`, so the hooks are not added a second
    // time after a reset.
    if (!s.registered) {
        s.registered = true;
        Engine::AddStepHook(FrameStep::Input, [] { Input::Dispatch(); });
        Engine::AddResetHook([] {
            auto& st = S();
            st.source.reset();
            st.queue.Clear();
            st.onPointer.Clear();
            st.onWheel.Clear();
            st.onBack.Clear();
            st.onKeyDown.Clear();
            st.frameEvents.clear();
            st.pointers.clear();
            st.lastPosition.reset();
            st.backPressed = false;
            st.quitRequested = false;
            Gestures::ResetForTests();
        });
    }
    return s;
}

// Turns a queued item into an event, or drops it when it doesn't fit the pointer's state. With the
// mouse last seen at (10, 10), a move to (15, 10) goes out with delta (5, 0), and the same move
// repeated is dropped.
void DispatchPointer(State& s, const InputQueue::Item& item, double now) {
    PointerEvent e;
    e.pointerId = item.pointerId;
    e.phase = item.phase;
    e.time = now;
    auto it = s.pointers.find(item.pointerId);
    bool known = it != s.pointers.end();
    // A copy, since the map entry is overwritten or erased below. A pointer not seen before counts
    // as unpressed at the item's own position.
    PointerState prev = known ? it->second : PointerState{item.position, false, PointerButton::Left};
    switch (item.phase) {
        case PointerPhase::Down:
            if (prev.pressed) return;  // one button at a time; a repeated down adds nothing
            e.position = item.position;
            e.button = item.button;
            e.pressed = true;
            break;
        case PointerPhase::Move:
            // A pointer's first move passes even without movement, so that its position becomes
            // known.
            if (known && prev.position == item.position) return;
            e.position = item.position;
            e.button = prev.pressed ? prev.button : PointerButton::Left;
            e.pressed = prev.pressed;
            break;
        case PointerPhase::Up:
            // The button must match the one held: left down, right down, right up, left up yields
            // just the left down and the left up.
            if (!prev.pressed || prev.button != item.button) return;  // an up without its down
            e.position = item.position;
            e.button = item.button;
            e.pressed = false;
            break;
        case PointerPhase::Cancel:
            // A cancel for a mouse with no button held ends here, so sources may send one without
            // checking.
            if (!prev.pressed) return;
            e.position = prev.position;
            e.button = prev.button;
            e.pressed = false;
            break;
    }
    // A finger going down has no earlier entry, so its delta is zero even when its id was used
    // before.
    e.delta = known ? e.position - prev.position : Vector2{};
    if (item.pointerId != kMousePointerId && !e.pressed) {
        s.pointers.erase(item.pointerId);  // a lifted finger is gone
    } else {
        // Stored before the handlers run, so a handler calling IsPointerDown or PointerPosition
        // sees this event already applied.
        s.pointers[item.pointerId] = {e.position, e.pressed, e.button};
    }
    s.lastPosition = e.position;
    s.frameEvents.push_back(e);
    Engine::Guard("pointer event", [&] { s.onPointer.Invoke(e); });
    Engine::Guard("gesture", [&] { Gestures::Feed(e); });
}

}  // namespace

void Input::SetSource(std::unique_ptr<InputSource> source) {
    Registered().source = std::move(source);
}

// The reference is taken before the move; the object stays at its heap address when ownership
// passes to the state.
ManualInputSource& Input::UseManualSource() {
    auto src = std::make_unique<ManualInputSource>();
    auto& ref = *src;
    Registered().source = std::move(src);
    return ref;
}

Event<const PointerEvent&>& Input::OnPointer() {
    return Registered().onPointer;
}
Event<const WheelEvent&>& Input::OnWheel() {
    return Registered().onWheel;
}
Event<>& Input::OnBack() {
    return Registered().onBack;
}
Event<int>& Input::OnKeyDown() {
    return Registered().onKeyDown;
}
// Refers to the live vector, which Dispatch empties and refills; copy events that must outlast the
// frame.
const std::vector<PointerEvent>& Input::PointerEvents() {
    return Registered().frameEvents;
}
bool Input::BackPressed() {
    return Registered().backPressed;
}

bool Input::IsPointerDown(int pointerId) {
    auto& s = Registered();
    auto it = s.pointers.find(pointerId);
    return it != s.pointers.end() && it->second.pressed;
}

// Empty for a finger that has lifted or was never seen. The mouse has a position from its first
// accepted event on, hovering included.
std::optional<Vector2> Input::PointerPosition(int pointerId) {
    auto& s = Registered();
    auto it = s.pointers.find(pointerId);
    if (it == s.pointers.end()) return std::nullopt;
    return it->second.position;
}

std::vector<int> Input::PressedPointers() {
    std::vector<int> ids;
    // The map is sorted by id, which gives the ascending order.
    for (auto& [id, p] : Registered().pointers)
        if (p.pressed) ids.push_back(id);
    return ids;
}

// Wheel events count too. Before any event, an 800 by 600 screen gives (400, 300).
Vector2 Input::LastPointerPosition() {
    auto& s = Registered();
    if (s.lastPosition) return *s.lastPosition;
    return {Platform::ScreenWidth() * 0.5f, Platform::ScreenHeight() * 0.5f};
}

// Unlike the back flag, this stays set over later frames until ClearQuitRequest or a reset.
bool Input::QuitRequested() {
    return Registered().quitRequested;
}
void Input::ClearQuitRequest() {
    Registered().quitRequested = false;
}

// The order matters: last frame's results are cleared, the source is pumped, the items are
// dispatched, and gesture timers tick last.
void Input::Dispatch() {
    auto& s = Registered();
    s.frameEvents.clear();
    s.backPressed = false;
    s.queue.Clear();
    if (s.source) s.source->Pump(s.queue);
    // Read once, so all events of a frame and the gesture tick share the same time.
    double now = Time::unscaledTimeAsDouble();
    // Handlers may pump or inject again; walk a copy.
    auto items = s.queue.Items();
    s.queue.Clear();
    for (auto& item : items) {
        switch (item.kind) {
            case InputQueue::Item::Kind::Pointer:
                DispatchPointer(s, item, now);
                break;
            case InputQueue::Item::Kind::Wheel: {
                WheelEvent w{item.position, item.amount, now};
                // Moves only the last position; the mouse's own entry, and so its next delta, is
                // untouched.
                s.lastPosition = item.position;
                Engine::Guard("wheel event", [&] { s.onWheel.Invoke(w); });
                Engine::Guard("gesture", [&] { Gestures::FeedWheel(w); });
                break;
            }
            case InputQueue::Item::Kind::Back:
                // Set before the handlers, so BackPressed() is already true inside them.
                s.backPressed = true;
                Engine::Guard("back button", [&] { s.onBack.Invoke(); });
                break;
            case InputQueue::Item::Kind::Quit:
                s.quitRequested = true;
                break;
            case InputQueue::Item::Kind::Key:
                Engine::Guard("key event", [&] { s.onKeyDown.Invoke(item.keycode); });
                break;
        }
    }
    // Runs even in a frame without input, because a long press or the end of a wheel gesture
    // depends on time passing with no new event. Coming after the items, it sees touches that went
    // down or lifted in this frame.
    Engine::Guard("gesture", [&] { Gestures::Tick(now); });
}

}  // namespace engine
