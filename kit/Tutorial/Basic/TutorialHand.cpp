// TutorialHand: the touch and move routines and the hide.
#include "kit/Tutorial/Basic/TutorialHand.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

namespace Tarnel {

// Shows the hand through two coroutines that share _cancelSource. Each one stores a fresh source
// there, waits out its delay on it, poses the hand and activates the object; ShowMove then glides
// segment by segment. Hide cancels the stored source, which ends the pending wait with an
// exception that the show swallows. The hand may be destroyed during a wait, so `self` is checked
// after each one before members are touched.
void TutorialHand::Awake() {
    ManualSingletonMono<TutorialHand>::Awake();
    gameObject()->SetActive(false);
}

engine::Task<void> TutorialHand::ShowTouch(std::optional<TouchParam> p, float delaySecond) {
    if (!p) co_return;
    engine::Ref<TutorialHand> self(this);
    // A local copy keeps this show's delay tied to its own source, even when a newer show replaces
    // the stored one.
    const engine::CancellationTokenSource own;
    *_cancelSource = own;
    try {
        if (delaySecond > 0) {
            co_await TutorialElementUtils::WaitSeconds(delaySecond, own.Token());
            if (!self) co_return;
        }
        engine::RectTransform* hand = _rTrans.Get();
        if (hand) {
            // A glide left over from ShowMove would otherwise carry the hand away from the point
            // set below.
            engine::KillTweens(hand);
            hand->SetLocalEulerAngles(engine::Vector3{0, 0, p->EulerAngleZ});
            hand->SetLocalScale(engine::Vector3{p->LocalScale.x, p->LocalScale.y, 0});
        }
        if (auto* animator = _animator.Get()) animator->SetEnabled(true);
        for (const auto& circle : _lstObjCircles)
            if (auto* go = circle.Get()) go->SetActive(p->ShowCircle);
        TutorialElementUtils::PlaceOnScreenPoint(hand, p->ScreenPoint);
        // Activated last, so the hand does not appear in its old pose first.
        gameObject()->SetActive(true);
    } catch (...) {
        // Cancelled by Hide, or failed: the steps done stay done.
    }
    if (self) *_cancelSource = std::nullopt;
}

engine::Task<void> TutorialHand::ShowMove(std::optional<MoveParam> p, float delaySecond) {
    if (!p || p->LstPoints.size() < 2) co_return;
    engine::Ref<TutorialHand> self(this);
    const engine::CancellationTokenSource own;
    *_cancelSource = own;
    try {
        if (delaySecond > 0) {
            co_await TutorialElementUtils::WaitSeconds(delaySecond, own.Token());
            if (!self) co_return;
        }
        if (auto* animator = _animator.Get()) animator->SetEnabled(false);
        for (const auto& circle : _lstObjCircles)
            if (auto* go = circle.Get()) go->SetActive(false);
        if (auto* hand = _rTrans.Get()) engine::KillTweens(hand);
        gameObject()->SetActive(true);

        const size_t count = p->LstPoints.size();
        // Refers into the coroutine's own copy of `p`, so it stays valid across the waits.
        const MovePoint& pose = p->LstPoints.front();
        size_t i = 0;
        // One segment fewer than points: with three points, i = 0 glides to point 1, i = 1 to
        // point 2, and i = 2 ends the loop.
        while (i < count - 1) {
            // The hand's current source: a newer show that finished leaves none, Hide cancels it.
            const auto& current = *self->_cancelSource;
            if (!current || current->IsCancellationRequested()) break;
            // Taken anew for each segment, because Hide cancels the stored source, which may by
            // now belong to a newer show.
            const engine::CancellationToken token = current->Token();
            engine::RectTransform* hand = _rTrans.Get();
            if (hand) {
                hand->SetLocalEulerAngles(engine::Vector3{0, 0, pose.EulerAngleZ});
                hand->SetLocalScale(engine::Vector3{pose.LocalScale.x, pose.LocalScale.y, 0});
                // The target's local point, found by placing and putting the hand back.
                const engine::Vector2 from = hand->anchoredPosition();
                // If the point cannot be placed the hand stays where it is, yet the wait below
                // still runs, so later segments keep their timing.
                if (TutorialElementUtils::PlaceOnScreenPoint(hand, p->LstPoints[i + 1].ScreenPoint)) {
                    const engine::Vector2 to = hand->anchoredPosition();
                    hand->SetAnchoredPosition(from);
                    engine::AnchorPosTo(hand, to, p->DurSecond);
                }
            }
            // This wait paces the path, not the tween's end; both are given DurSecond.
            co_await TutorialElementUtils::WaitSeconds(p->DurSecond, token);
            if (!self) co_return;
            ++i;
            if (i == count && p->IsLoop) i = 0;  // never reached: a call makes one pass
        }
    } catch (...) {
    }
    if (self) *_cancelSource = std::nullopt;
}

void TutorialHand::Hide() {
    if (*_cancelSource) {
        (*_cancelSource)->Cancel();
        *_cancelSource = std::nullopt;
    }
    // Cancelling ends only the wait; a tween already started has to be killed separately.
    if (auto* hand = _rTrans.Get()) engine::KillTweens(hand);
    gameObject()->SetActive(false);
}

}  // namespace Tarnel
