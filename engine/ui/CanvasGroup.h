// CanvasGroup: alpha, interactable and raycast blocking for a whole subtree.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform;

// Groups multiply their alpha and AND their flags up the hierarchy until (and including) a group
// with ignoreParentGroups. A disabled group has no effect.
class CanvasGroup : public Behaviour {
  public:
    CanvasGroup() = default;
    CanvasGroup(const CanvasGroup&) = default;

    float alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v);

    // The combined effect of every group on `t` and above it.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Evaluate(const Transform* t);

    void OnEnable() override;
    void OnDisable() override;

  private:
    // Tells the selectables below that their effective interactability may have changed.
    void NotifyChanged();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
