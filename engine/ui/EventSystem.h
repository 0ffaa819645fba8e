// EventSystem: routes pointer events to the UI objects under the pointer (enter, exit, down, up,
// click, drag, scroll) and keeps the selected object.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

// Rules (per pointer):
// - Every event first raycasts all enabled GraphicRaycasters front to back (RaycastAll); the first
//   hit is the current raycast.
// - Move: exit is sent to every object left and enter to every object entered, in both cases from
//   the deepest object up to (not including) the common ancestor of the old and new objects.
// - Down: the press goes to the first IPointerDownHandler up from the hit; the click target is the
//   first IPointerClickHandler up from the hit (remembered as pointerPress even if no down handler
//   exists). The drag target is the first IDragHandler up from the hit; it gets
//   IInitializePotentialDragHandler at once.
// - Move while pressed: when the pointer has moved pixelDragThreshold pixels from the press (or the
//   target does not use the threshold), begin drag, then drag on every move.
// - Up: up to the pressed object; click when the object under the pointer has the same click
//   handler as the press; drop to the hit; end drag when dragging. Cancel sends up and end drag,
//   never a click. A touch pointer (id > 0) also exits its hovered objects on up.
// - Clicks within 0.3 s of the previous click on the same object count up clickCount.
// Exceptions thrown by handlers are logged; routing goes on. A handler may switch off, deactivate or
// destroy the event system itself: the press it is inside is released once, and the rest of the
// event goes on with the data it started with.
class EventSystem : public Behaviour {
  public:
    EventSystem() = default;
    EventSystem(const EventSystem&) = default;
    ~EventSystem() override;

    // The enabled event system most recently enabled; null when none.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const;
    // Sends deselect to the old object and select to the new one (handlers up the hierarchy).
    void SetSelectedGameObject(GameObject* go);

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int px) { pixelDragThreshold_ = px < 0 ? 0 : px; }

    // Everything under eventData.position, front to back (canvas layers by sort order, then
    // later siblings first), honouring raycast targets, canvas groups, masks and switched-off
    // raycasters. Runs the layout pass first when the layout changed.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // Same, for a screen point; the static form needs no event system.
    static std::vector<RaycastResult> RaycastScreenPoint(Vector2 screenPoint);

    // True when the pointer's last known position (any pointer when -1) is over a UI object that
    // blocks raycasts.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Routes one pointer event now. The current event system also takes every event of
    // Input::OnPointer (and OnWheel); tests may call this directly instead.
    void ProcessPointerEvent(const PointerEvent& e);
    void ProcessWheelEvent(const WheelEvent& e);

    // The data of a pointer seen so far (null when never seen).
    const PointerEventData* GetPointerData(int pointerId) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    // Shared so that the data of an event being routed outlives a ReleaseAll run by a handler.
    std::shared_ptr<PointerEventData> DataFor(int pointerId);
    void HandleEnterExit(PointerEventData& data, GameObject* newEnter);
    void ProcessPress(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, bool cancelled);
    void ProcessDrag(PointerEventData& data);
    void ReleaseAll();

    int pixelDragThreshold_ = 10;
    Ref<GameObject> selected_;
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    Subscription pointerSub_;
    Subscription wheelSub_;
};

}  // namespace engine
