// UIBaseComponent: base of animated UI elements: the start values resets return to, and sibling order.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Orvik {

class UIBaseComponent : public engine::Behaviour {
  public:
    UIBaseComponent() = default;
    UIBaseComponent(const UIBaseComponent&) = default;

    engine::Vector3 StartPosition{};      // anchored 3D position
    engine::Vector3 StartRotation{};      // local Euler angles
    engine::Vector3 StartScale{1, 1, 1};  // local scale
    float StartAlpha = 1;                 // alpha of the canvas group on this object

    virtual void ResetToStartValues();
    virtual void ResetPosition();
    virtual void ResetRotation();
    virtual void ResetScale();
    virtual void ResetAlpha();
    virtual void UpdateStartValues();
    virtual void UpdateStartPosition();
    virtual void UpdateStartRotation();
    virtual void UpdateStartScale();
    virtual void UpdateStartAlpha();
    // Creation hook: records the start values.
    void Awake() override { UpdateStartValues(); }
    // Logs "OnBackClick <name>"; true: the back press was handled.
    virtual bool OnBackClick();

    // Cached; null on an object without a rect transform.
    engine::RectTransform* RectTransform();
    int OrderInParent() const;
    void SetOrderInParent(int index);
    void BringForward();
    void BringBackward();
    // Last sibling: drawn above its siblings.
    void MoveToTop();
    void MoveToBack();

    // Interactable and blocks-raycasts of the group on `self`'s object; nothing without one.
    static void ResetCanvasGroup(engine::Component* self, bool interactable = true,
                                 bool blocksRaycasts = true);

  protected:
    engine::CanvasGroup* OwnCanvasGroup() const;
    // Runs a shown callback; anything it throws is logged as an error and goes no further.
    void CallShownLoggingErrors(const std::function<void()>& onShown) const;

  private:
    engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace Orvik
