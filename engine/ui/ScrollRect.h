// ScrollRect: drags, scrolls and flings a content rect inside a viewport, with clamping or elasticity.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;
class Scrollbar;

// Movement is in the viewport's local space (canvas units). Positions run in LateUpdate on unscaled
// time: inertia decays by decelerationRate per second; elastic content springs back over `elasticity`
// seconds. Normalized positions are 0 at the left / bottom and 1 at the right / top.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    using ScrollRectEvent = Event<Vector2>;

    ScrollRect() = default;
    ScrollRect(const ScrollRect&) = default;

    RectTransform* content() const;
    void SetContent(RectTransform* rt);
    // The viewport; the scroll rect's own rect when unset.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* rt);
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v > 0 ? v : 0.01f; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = Mathf::Clamp01(v); }
    // Canvas units per wheel notch.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }

    // Bars kept in step with the content (value = normalized position, size = view / content); moving
    // a bar scrolls the content.
    Scrollbar* horizontalScrollbar() const;
    void SetHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const;
    void SetVerticalScrollbar(Scrollbar* bar);

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    // Raised with the normalized position whenever the content moved (or its or the view's size changed).
    ScrollRectEvent& onValueChanged() { return onValueChanged_; }

    // The content's and the viewport's rects in the viewport's local space (content at least as large
    // as the view, grown around its pivot).
    Rect contentBounds() const;
    Rect viewBounds() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 p);
    bool LocalCursor(const PointerEventData& e, Vector2& out) const;
    void SetNormalized(float v, int axis);
    void NotifyIfChanged();
    void LinkBar(int axis, Scrollbar* bar);
    void UpdateScrollbars();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40;
    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStart_;
    Vector2 prevPosition_;
    Rect prevContent_{};
    Rect prevView_{};
    bool havePrev_ = false;
    ScrollRectEvent onValueChanged_;
    Ref<Scrollbar> bars_[2];
    // A subscription is the original's own: a copy starts without and links again when enabled.
    NotCloned<Subscription> barSubs_[2];
};

}  // namespace engine
