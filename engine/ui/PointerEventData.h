// Pointer event data, raycast results, the pointer handler interfaces and ExecuteEvents.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace engine {

class GameObject;
class Graphic;
class Camera;
class Component;

// One hit of a UI raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;  // of the canvas layer
    int depth = 0;         // draw order inside the layer (higher is on top)
    int index = 0;         // place in the front-to-back list
    bool isValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer as the event system routes it. Objects are held weakly: they read as
// null once destroyed.
class PointerEventData {
  public:
    int pointerId() const { return pointerId_; }
    PointerButton button() const { return button_; }
    // Screen pixels, origin bottom-left, y up.
    Vector2 position() const { return position_; }
    Vector2 delta() const { return delta_; }
    Vector2 pressPosition() const { return pressPosition_; }
    Vector2 scrollDelta() const { return scrollDelta_; }
    int clickCount() const { return clickCount_; }
    // Unscaled time of the last click.
    double clickTime() const { return clickTime_; }
    bool dragging() const { return dragging_; }
    bool eligibleForClick() const { return eligibleForClick_; }
    // A drag target may turn the threshold off (e.g. a slider reacts to the first move).
    bool useDragThreshold() const { return useDragThreshold_; }
    void SetUseDragThreshold(bool v) { useDragThreshold_ = v; }
    bool IsPointerMoving() const { return delta_.sqrMagnitude() > 0; }
    bool IsPressed() const { return pressed_; }

    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    GameObject* lastPress() const { return lastPress_.Get(); }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    GameObject* pointerClick() const { return pointerClick_.Get(); }
    const RaycastResult& pointerCurrentRaycast() const { return currentRaycast_; }
    const RaycastResult& pointerPressRaycast() const { return pressRaycast_; }
    // Objects the pointer is inside, outermost first.
    std::vector<GameObject*> hovered() const;
    // Camera of the canvas the pointer is over / was pressed on (null: overlay).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    // A handler marks the event used; the routing of this event does not change.
    void Use() { used_ = true; }
    bool used() const { return used_; }

    // The fields, for the event system and tests that build data by hand.
    int pointerId_ = 0;
    PointerButton button_ = PointerButton::Left;
    Vector2 position_;
    Vector2 delta_;
    Vector2 pressPosition_;
    Vector2 scrollDelta_;
    int clickCount_ = 0;
    double clickTime_ = -1e9;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    bool useDragThreshold_ = true;
    bool pressed_ = false;
    bool used_ = false;
    Ref<GameObject> pointerEnter_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> pointerDrag_;
    Ref<GameObject> pointerClick_;
    RaycastResult currentRaycast_;
    RaycastResult pressRaycast_;
    std::vector<Ref<GameObject>> hovered_;
};

// Handler interfaces: a component implements them to receive the events of its object (and of
// descendants that have no handler of their own).
struct IEventSystemHandler {
    virtual ~IEventSystemHandler() = default;
};
struct IPointerEnterHandler : virtual IEventSystemHandler {
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : virtual IEventSystemHandler {
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IPointerDownHandler : virtual IEventSystemHandler {
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : virtual IEventSystemHandler {
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : virtual IEventSystemHandler {
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler : virtual IEventSystemHandler {
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : virtual IEventSystemHandler {
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : virtual IEventSystemHandler {
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : virtual IEventSystemHandler {
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct IDropHandler : virtual IEventSystemHandler {
    virtual void OnDrop(PointerEventData& eventData) = 0;
};
struct IScrollHandler : virtual IEventSystemHandler {
    virtual void OnScroll(PointerEventData& eventData) = 0;
};
struct ISelectHandler : virtual IEventSystemHandler {
    virtual void OnSelect(PointerEventData* eventData) = 0;
};
struct IDeselectHandler : virtual IEventSystemHandler {
    virtual void OnDeselect(PointerEventData* eventData) = 0;
};

namespace ExecuteEvents {
// Calls `fn` on every active and enabled component of `go` that implements H; returns whether any
// did. Exceptions are logged.
template <class H>
bool Execute(GameObject* go, const std::function<void(H&)>& fn);
// The object itself or the nearest ancestor with an active H handler; null when none.
template <class H>
GameObject* GetEventHandler(GameObject* go);
// Execute on GetEventHandler(go); returns the object that handled it, or null (also when the handler
// destroyed it).
template <class H>
GameObject* ExecuteHierarchy(GameObject* go, const std::function<void(H&)>& fn);
template <class H>
bool CanHandle(GameObject* go);
}  // namespace ExecuteEvents

}  // namespace engine

#include "engine/ui/ExecuteEvents.inl"
