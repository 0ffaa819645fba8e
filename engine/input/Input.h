// Pointer, back-button and quit input: sources, the per-frame queue and its dispatch in FrameStep::Input.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

// Screen coordinates used throughout the input module: pixels of the drawable (Platform::ScreenWidth
// by ScreenHeight), origin at the BOTTOM-LEFT corner, y pointing UP (the screen-point convention of
// the camera and the UI). The SDL source converts from SDL's top-left, y-down window coordinates.

enum class PointerPhase {
    Down,    // pressed (mouse button or finger down)
    Move,    // moved; for the mouse also while no button is held (hover)
    Up,      // released
    Cancel,  // the system took the pointer away (focus loss); treat as an up without a click
};

enum class PointerButton {
    Left,   // mouse left button, and every touch finger
    Right,  // mouse right button (the two-finger tap on desktop)
    Middle,
};

// Pointer 0 is the mouse; touch fingers are pointers 1, 2, ... (the lowest free id when the finger
// goes down, freed when it lifts).
constexpr int kMousePointerId = 0;

struct PointerEvent {
    int pointerId = kMousePointerId;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;                            // screen pixels, y up (see above)
    Vector2 delta;                               // movement since this pointer's previous event
    PointerButton button = PointerButton::Left;  // for Move: the button held, Left when hovering
    bool pressed = false;                        // a button or finger is held after this event
    double time = 0;                             // Time::unscaledTimeAsDouble() of the dispatching frame
};

// Mouse wheel: `amount` > 0 scrolled up / away from the user, in notches (fractions allowed).
struct WheelEvent {
    Vector2 position;  // mouse position, screen pixels, y up
    float amount = 0;
    double time = 0;
};

// What a source pushes into during Pump; the queued items are dispatched in arrival order.
class InputQueue {
  public:
    void PointerDown(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
    void PointerCancel(int pointerId);
    void Wheel(Vector2 position, float amount);
    void Back();                // Escape on desktop, the system back key on Android
    void Quit();                // the window was closed / the system asked the app to quit
    void KeyDown(int keycode);  // other keys, as SDL keycodes (the window backend's fullscreen toggle)

    struct Item {
        enum class Kind { Pointer, Wheel, Back, Quit, Key } kind = Kind::Pointer;
        int pointerId = 0;
        PointerPhase phase = PointerPhase::Down;
        PointerButton button = PointerButton::Left;
        Vector2 position;
        float amount = 0;
        int keycode = 0;
    };
    const std::vector<Item>& Items() const { return items_; }
    void Clear() { items_.clear(); }

  private:
    std::vector<Item> items_;
};

// A producer of raw input, pumped once a frame at the start of FrameStep::Input.
class InputSource {
  public:
    virtual ~InputSource() = default;
    virtual void Pump(InputQueue& queue) = 0;
};

// Tests and headless bots: calls between frames are queued and delivered at the next Input step.
class ManualInputSource : public InputSource {
  public:
    void PointerDown(int pointerId, Vector2 position, PointerButton button = PointerButton::Left) {
        pending_.PointerDown(pointerId, position, button);
    }
    void PointerMove(int pointerId, Vector2 position) { pending_.PointerMove(pointerId, position); }
    void PointerUp(int pointerId, Vector2 position, PointerButton button = PointerButton::Left) {
        pending_.PointerUp(pointerId, position, button);
    }
    void PointerCancel(int pointerId) { pending_.PointerCancel(pointerId); }
    void Wheel(Vector2 position, float amount) { pending_.Wheel(position, amount); }
    void Back() { pending_.Back(); }
    void Quit() { pending_.Quit(); }
    void KeyDown(int keycode) { pending_.KeyDown(keycode); }
    void Pump(InputQueue& queue) override;

  private:
    InputQueue pending_;
};

// The input module. Registers its FrameStep::Input hook on first use of any member; with no source
// set, a frame dispatches nothing. Everything runs on the main thread. Engine::ResetForTests drops the
// source, the subscribers, the pointer state and the gesture host's recognisers.
class Input {
  public:
    // Replaces the source (nullptr: none). The app sets an SdlInputSource; tests use UseManualSource.
    static void SetSource(std::unique_ptr<InputSource> source);
    // Installs a fresh ManualInputSource and returns it (valid until the source is replaced or reset).
    static ManualInputSource& UseManualSource();

    // Raised during the Input step, in arrival order. Pointer events also feed the gesture host
    // (after the handlers of OnPointer for the same event).
    static Event<const PointerEvent&>& OnPointer();
    static Event<const WheelEvent&>& OnWheel();
    static Event<>& OnBack();
    static Event<int>& OnKeyDown();

    // This frame's dispatched pointer events (cleared at the next Input step).
    static const std::vector<PointerEvent>& PointerEvents();
    // True when the back button was pressed this frame.
    static bool BackPressed();

    // Pointer state after this frame's events.
    static bool IsPointerDown(int pointerId);
    static std::optional<Vector2> PointerPosition(int pointerId);
    // Ids of the pointers currently held, ascending.
    static std::vector<int> PressedPointers();
    // Where the latest pointer event happened (the last touch on a touch screen); centre of the screen
    // before any event.
    static Vector2 LastPointerPosition();

    // A quit was requested (window closed); the app reads it and ends its loop.
    static bool QuitRequested();
    static void ClearQuitRequest();

    // Runs one Input step now (what the frame hook calls): pump, dispatch, update gestures.
    static void Dispatch();
};

}  // namespace engine
