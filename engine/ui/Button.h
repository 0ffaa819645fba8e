// Button: a Selectable that raises onClick when clicked.
#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Clicks (left button or touch) raise onClick while the button is active and interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    using ButtonClickedEvent = Event<>;

    Button() = default;
    Button(const Button&) = default;

    ButtonClickedEvent& onClick() { return onClick_; }
    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick as a click would (nothing when inactive or not interactable).
    void Press();

  private:
    ButtonClickedEvent onClick_;
};

}  // namespace engine
