// TransformDoJump: an arc jump of an object between two transforms or points, across cameras.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/NotCloned.h"
#include "engine/core/Ref.h"
#include "engine/platform/Enum.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace Tarnel {

// The jump runs in scaled game time. Disabling the object kills a running jump without its event.
class TransformDoJump : public engine::Behaviour {
  public:
    // Which cameras the start and the target are seen through. Numbers are stored in authored data.
    enum class DoJumpType : int { UIToUI = 0, RealToReal = 1, UIToReal = 2, RealToUI = 3 };

    TransformDoJump() = default;
    TransformDoJump(const TransformDoJump&) = default;

    DoJumpType Type = DoJumpType::UIToUI;
    engine::Ref<engine::Transform> FromTrans;  // start of the parameterless Play
    engine::Ref<engine::Transform> ToTrans;    // target of the parameterless Play
    engine::Vector3 Offset{};                  // added to the target before the camera conversion
    float Duration = 0;
    float Delay = 0;
    float _jumpPower = 1;
    int _jumpNumber = 1;
    engine::Ease _jumpEase = engine::Ease::Linear;
    bool _autoPlay = false;
    bool _inactiveAfterPlay = true;
    engine::Event<> OnComplete;  // raised when a jump completes

    // Nothing without both transforms; else jumps between their world positions.
    void Play();
    // Restarts: kills a running jump, activates the object, puts it at fromPos and jumps it to
    // toPos + Offset (taken across the cameras by Type).
    void Play(engine::Vector3 fromPos, engine::Vector3 toPos);
    bool IsJumping() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void KillJump();

    engine::NotCloned<engine::Tween> _tweener;
};

VANTOR_ENUM_NAMES(TransformDoJump::DoJumpType, {TransformDoJump::DoJumpType::UIToUI, "UIToUI"},
                  {TransformDoJump::DoJumpType::RealToReal, "RealToReal"},
                  {TransformDoJump::DoJumpType::UIToReal, "UIToReal"},
                  {TransformDoJump::DoJumpType::RealToUI, "RealToUI"});

}  // namespace Tarnel
