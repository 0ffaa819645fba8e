// FingerEventObjectTrigger: the gesture events of one world object with a 2D collider.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Gestures.h"

namespace Tarnel {

// FingerEventRaycaster2D raises onTap, onDoubleTap (the two-finger tap), onPan and onLongPress with
// the recogniser; onScale, onSwipe and onRotate are for scenes to raise.
class FingerEventObjectTrigger : public engine::Behaviour {
  public:
    using FingerEventCallback = engine::Event<engine::GestureRecognizer&>;

    FingerEventObjectTrigger() = default;
    FingerEventObjectTrigger(const FingerEventObjectTrigger&) = default;

    FingerEventCallback onTap, onDoubleTap, onPan, onScale, onLongPress, onSwipe, onRotate;
};

}  // namespace Tarnel
