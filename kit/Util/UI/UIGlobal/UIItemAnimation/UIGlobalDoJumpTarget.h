// UIGlobalDoJumpTarget: a HUD element that icons aim at and that punches its scale when one lands.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"

namespace Tarnel {

class UIGlobalDoJumpTarget : public engine::Behaviour {
  public:
    UIGlobalDoJumpTarget() = default;
    UIGlobalDoJumpTarget(const UIGlobalDoJumpTarget&) = default;

    engine::Ref<engine::Transform> _transTarget;  // punched, and aimed at
    float _originalScale = 1;                     // rest scale of x and y
    float _punchPower = 0.2f;
    float _dur = 1;
    int _elasticity = 1;  // vibrations of the punch
    engine::Tween _tweener;

    engine::Transform* Target() const { return _transTarget.Get(); }

    // Restarts the punch from the rest scale; ends after its duration back at rest.
    engine::Task<void> Play();
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SetRest();
    uint64_t punch_ = 0;  // the latest punch; an earlier one's end leaves it alone
};

}  // namespace Tarnel
