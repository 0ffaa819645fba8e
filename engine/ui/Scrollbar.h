// Scrollbar: a handle sliding along a track; value 0..1, handle size 0..1, optional steps.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

// The handle's anchors span `size` of its parent (the track) at `value`. Dragging the handle moves it
// with the pointer (grabbed where it was pressed); a ScrollRect linked to the bar keeps value and size
// in step with its content.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = Event<float>;

    Scrollbar() = default;
    Scrollbar(const Scrollbar&) = default;

    float value() const { return value_; }
    // Clamped to 0..1 and snapped to the steps; raises onValueChanged when it changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float size() const { return size_; }
    void SetSize(float s);
    // 0 or 1: continuous; otherwise the values are k / (steps - 1).
    int numberOfSteps() const { return steps_; }
    void SetNumberOfSteps(int n);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* handleRect() const;
    void SetHandleRect(RectTransform* rt);
    ScrollEvent& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEnable() override;

  private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    bool Local(const PointerEventData& e, RectTransform* rt, Vector2& out) const;
    int Axis() const {
        return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
    }
    bool Reversed() const {
        return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
    }

    float value_ = 0;
    float size_ = 0.2f;
    int steps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    float grabOffset_ = 0;  // pointer minus handle centre along the axis, at the drag's start
    ScrollEvent onValueChanged_;
};

}  // namespace engine
