// UILongPressEventTrigger: raises onLongPress once when a press on its object is held longer than
// the threshold, in game time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

namespace Tarnel {

class UILongPressEventTrigger : public engine::Behaviour,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IPointerExitHandler {
  public:
    UILongPressEventTrigger() = default;
    UILongPressEventTrigger(const UILongPressEventTrigger&) = default;

    float durationThreshold = 1;  // seconds
    engine::Event<> onLongPress;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;  // seconds of game time

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void Update() override;
};

}  // namespace Tarnel
