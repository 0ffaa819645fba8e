// TransformDoJump: camera conversion of the target, the jump and its end.
#include "kit/Util/Utils/UI/TweenEffect/TransformDoJump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"

namespace Tarnel {
namespace {

// Gives null while there is no UIManager instance. Across then returns its point unchanged, so the
// jump still runs, only without conversion.
engine::Camera* UICamera() {
    auto* ui = Orvik::UIManager::Instance();
    return ui ? ui->UICamera.Get() : nullptr;
}

// Through `first` to a screen point (its depth kept) and back through `second`; a missing camera
// leaves the point as it is.
engine::Vector3 Across(engine::Vector3 p, const engine::Camera* first, const engine::Camera* second) {
    if (!first || !second) return p;
    return second->ScreenToWorldPoint(first->WorldToScreenPoint(p));
}

}  // namespace

void TransformDoJump::Play() {
    if (!FromTrans || !ToTrans) return;
    Play(FromTrans->position(), ToTrans->position());
}

// Only the target is converted between cameras; fromPos is used as given. Offset is added before
// the conversion, so it is measured in the space toPos comes from. UIToUI and RealToReal skip the
// conversion.
void TransformDoJump::Play(engine::Vector3 fromPos, engine::Vector3 toPos) {
    // A jump still running would go on moving the same transform against the new one.
    KillJump();
    gameObject()->SetActive(true);
    engine::Vector3 target = toPos + Offset;
    if (Type == DoJumpType::UIToReal) target = Across(target, engine::Camera::main(), UICamera());
    if (Type == DoJumpType::RealToUI) target = Across(target, UICamera(), engine::Camera::main());
    transform()->SetPosition(fromPos);
    *_tweener = engine::JumpTo(transform(), target, _jumpPower, _jumpNumber, Duration)
                    .SetDelay(Delay)
                    .SetEase(_jumpEase)
                    .OnComplete([this] {
                        *_tweener = {};
                        // The handle is cleared above, so the OnDisable this triggers finds no
                        // jump to kill. The event comes last, so a listener that calls Play again
                        // does not have its new jump ended by this deactivation.
                        if (_inactiveAfterPlay) gameObject()->SetActive(false);
                        OnComplete.Invoke();
                    });
}

// Also false after a kill or a finished jump, because both leave an empty handle behind.
bool TransformDoJump::IsJumping() const {
    return _tweener->IsActive() && !_tweener->IsComplete();
}

void TransformDoJump::OnEnable() {
    if (_autoPlay) Play();
}

// The object stays wherever the jump had brought it; nothing moves it on to the target.
void TransformDoJump::OnDisable() {
    KillJump();
}

void TransformDoJump::OnDestroy() {
    KillJump();
}

void TransformDoJump::KillJump() {
    if (_tweener->IsActive()) _tweener->Kill(false);
    *_tweener = {};
}

}  // namespace Tarnel
