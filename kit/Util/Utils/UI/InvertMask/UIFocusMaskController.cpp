// UIFocusMaskController: placing, closing in and opening the hole of the focus mask.
#include "kit/Util/Utils/UI/InvertMask/UIFocusMaskController.h"

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"

namespace Tarnel {

namespace {

// Scaled game time in whole milliseconds (seconds × 1000, truncated).
engine::Task<void> WaitWholeMilliseconds(float seconds, engine::CancellationToken token) {
    const float ms = seconds * 1000.f;
    // 0.0125 s is 12.5 ms and waits 0.012 s. Less than 1 ms, NaN or a value at or above the limit
    // waits 0, which also keeps the integer cast in range.
    const double wait =
        ms >= 1.f && ms < 9.0e15f ? static_cast<double>(static_cast<int64_t>(ms)) / 1000.0 : 0.0;
    return engine::Delay(wait, engine::DelayKind::Scaled, std::move(token));
}

// The hole's parent-plane point under the screen point, through the UI camera.
bool LocalPointOnParent(engine::RectTransform* rTrans, engine::Vector2 screenPoint, engine::Vector2& local) {
    auto* parent = dynamic_cast<engine::RectTransform*>(rTrans->parent());
    // A hole without a RectTransform parent has no plane to place it on, so local stays unwritten
    // and Show gives up.
    if (!parent) return false;
    const engine::Camera* cam =
        Orvik::UIManager::IsInstanceValid() ? Orvik::UIManager::Instance()->UICamera.Get() : nullptr;
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screenPoint, cam, local);
}

}  // namespace

void UIFocusMaskController::Awake() {
    ManualSingletonMono<UIFocusMaskController>::Awake();
    gameObject()->SetActive(false);
}

// Cancels the wait of the running call and makes the new source current. The caller keeps a copy,
// and comparing it with the stored one later tells whether that call is still the current one.
engine::CancellationTokenSource UIFocusMaskController::Restart() {
    if (*_cancelSource) (*_cancelSource)->Cancel();
    engine::CancellationTokenSource own;
    *_cancelSource = own;
    return own;
}

// A superseded call must not clear the newer call's source, or the next Restart would find nothing
// to cancel.
void UIFocusMaskController::ClearIfOwn(const engine::CancellationTokenSource& own) {
    if (*_cancelSource && **_cancelSource == own) *_cancelSource = std::nullopt;
}

engine::Task<void> UIFocusMaskController::Show(std::optional<Param> p, float delaySecond) {
    // The object can be destroyed while the coroutine is suspended, so self is tested after each
    // wait before members are touched.
    engine::Ref<UIFocusMaskController> self(this);
    const engine::CancellationTokenSource own = Restart();
    try {
        if (delaySecond > 0) {
            // A cancellation during the delay goes to the catch block, before the hole, its tween
            // or the shape has been touched.
            co_await WaitWholeMilliseconds(delaySecond, own.Token());
            if (!self) co_return;
        }
        engine::RectTransform* hole = _rTrans.Get();
        // Restart cancels only the wait, so the earlier call's tween runs on through the delay
        // until it is killed here. This comes before the test of p, so an empty p still stops the
        // tween.
        if (hole) engine::KillTweens(hole);
        if (!p || !hole) {
            ClearIfOwn(own);
            co_return;
        }
        const int shape = static_cast<int>(p->Shape);
        // The range test comes before the cast to size_t, so a negative or too large shape ends in
        // the error branch instead of indexing the list.
        Orvik::ZunToggle* toggle = shape >= 0 && shape < static_cast<int>(_lstZtgShapes.size())
                                       ? _lstZtgShapes[static_cast<size_t>(shape)].Get()
                                       : nullptr;
        if (!toggle) {
            engine::Debug::LogError("UIFocusMaskController has no shape toggle " + std::to_string(shape));
            ClearIfOwn(own);
            co_return;
        }
        toggle->Show();
        engine::Vector2 local;
        // The point is resolved before the object is activated, so a failed conversion leaves a
        // hidden mask hidden, though the shape toggle has already switched.
        if (!LocalPointOnParent(hole, p->ScreenPoint, local)) {
            ClearIfOwn(own);
            co_return;
        }
        hole->SetAnchoredPosition(local);
        gameObject()->SetActive(true);
        const engine::Vector3 target{p->Scale.x, p->Scale.y, 0};
        engine::ScaleTo(hole, target, _durSecond);
        // A newer call that took over ends this one here, its tween left to that call.
        if (!*_cancelSource || !(**_cancelSource == own)) co_return;
        // Lasts as long as the tween, so CancelSource() stays set while the hole is closing in.
        co_await WaitWholeMilliseconds(_durSecond, own.Token());
        if (!self) co_return;
    } catch (...) {
        // Cancelled or failed: ends quietly, the steps done so far stay done.
    }
    if (self) ClearIfOwn(own);
}

engine::Task<void> UIFocusMaskController::Hide() {
    engine::Ref<UIFocusMaskController> self(this);
    const engine::CancellationTokenSource own = Restart();
    try {
        if (engine::RectTransform* hole = _rTrans.Get()) {
            // The old tween must go first, or a closing one from Show would keep scaling the hole
            // against this one.
            engine::KillTweens(hole);
            const engine::Vector3 open{200, 200, 0};
            engine::ScaleTo(hole, open, _durSecond);
        }
        co_await WaitWholeMilliseconds(_durSecond, own.Token());
    } catch (...) {
    }
    if (self) ClearIfOwn(own);
}

}  // namespace Tarnel
