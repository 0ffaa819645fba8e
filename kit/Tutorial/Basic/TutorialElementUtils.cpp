// TutorialElementUtils: millisecond waits on the scaled clock and placement through the UI camera.
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/task/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"

namespace Tarnel {

// Converts seconds to milliseconds for the waits, which end in one scaled-clock delay, and
// separately places an element by projecting a screen point onto its parent's plane. WaitSeconds
// goes through ToMilliseconds, so fractions of a millisecond are dropped: 0.0125 s waits 12 ms.
int64_t TutorialElementUtils::ToMilliseconds(float seconds) {
    const float ms = seconds * 1000.f;
    if (!(ms == ms)) return 0;  // NaN
    // Limits both ends, infinities included, before the cast, because converting a float outside
    // the int64_t range is undefined.
    if (ms >= 9.0e15f) return static_cast<int64_t>(9.0e15);
    if (ms <= -9.0e15f) return static_cast<int64_t>(-9.0e15);
    return static_cast<int64_t>(ms);
}

engine::Task<void> TutorialElementUtils::WaitMilliseconds(int64_t milliseconds,
                                                          engine::CancellationToken token) {
    const double seconds = milliseconds > 0 ? static_cast<double>(milliseconds) / 1000.0 : 0.0;
    return engine::Delay(seconds, engine::DelayKind::Scaled, std::move(token));
}

engine::Task<void> TutorialElementUtils::WaitSeconds(float seconds, engine::CancellationToken token) {
    return WaitMilliseconds(ToMilliseconds(seconds), std::move(token));
}

bool TutorialElementUtils::PlaceOnScreenPoint(engine::RectTransform* rTrans, engine::Vector2 screenPoint) {
    if (!rTrans) return false;
    engine::Transform* parentT = rTrans->parent();
    // The cast also yields null for a null parent, so a root element and one under a plain
    // transform take the same exit.
    auto* parent = dynamic_cast<engine::RectTransform*>(parentT);
    if (!parent) return false;
    const engine::Camera* cam =
        Orvik::UIManager::IsInstanceValid() ? Orvik::UIManager::Instance()->UICamera.Get() : nullptr;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screenPoint, cam, local))
        return false;
    // Written only after the projection succeeded, which keeps the old position on failure.
    rTrans->SetAnchoredPosition(local);
    return true;
}

}  // namespace Tarnel
