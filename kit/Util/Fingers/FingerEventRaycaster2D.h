// FingerEventRaycaster2D: routes taps, two-finger taps, long presses and pans to the world object under them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "kit/Util/Fingers/FingerEventObjectTrigger.h"
#include "kit/Util/Fingers/FingerEventSystem.h"

namespace Tarnel {

// Hits are the 2D colliders at the world point under the finger (through _cam), on every layer but
// IgnoreLayerMask, in the physics queries' order. A pan keeps its target from began to ended even when
// the finger leaves it. The long-press target is forgotten when the press ends.
class FingerEventRaycaster2D : public engine::Behaviour {
  public:
    using OnTapNullEvent = engine::Event<engine::Vector2>;
    // (layer of a new hit, layer of the current choice) -> whether the new hit takes precedence.
    using CompareLayerFunc = std::function<bool(int, int)>;

    FingerEventRaycaster2D() = default;
    FingerEventRaycaster2D(const FingerEventRaycaster2D&) = default;

    engine::Ref<engine::Camera> _cam;
    engine::Ref<FingerEventSystem> _fingerSystem;  // the singleton when empty at enable
    uint32_t IgnoreLayerMask = 0;
    OnTapNullEvent TapNullEvent;  // a tap on no trigger and not on the UI, with the screen point
    CompareLayerFunc IsHigherLayerFunc;
    engine::Ref<FingerEventObjectTrigger> _dragSelection;
    engine::Ref<FingerEventObjectTrigger> _longPressSelection;

    void SetDragSelected(FingerEventObjectTrigger* obj);
    virtual FingerEventObjectTrigger* Raycast(float screenX, float screenY);

    void TapGestureCallback(engine::GestureRecognizer& gesture);
    void DoubleTapGestureCallback(engine::GestureRecognizer& gesture);
    void LongPressGestureCallback(engine::GestureRecognizer& gesture);
    void PanGestureCallback(engine::GestureRecognizer& gesture);

    void OnEnable() override;
    void OnDisable() override;

  private:
    struct Listening {
        engine::Ref<FingerEventSystem> system;
        engine::Subscription tap, doubleTap, pan, longPress;
    };
    engine::NotCloned<Listening> _listening;
};

}  // namespace Tarnel
