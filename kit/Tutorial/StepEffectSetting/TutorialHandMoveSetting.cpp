// TutorialHandMoveSetting: the path built from the targets and the hand's move along it.
#include "kit/Tutorial/StepEffectSetting/TutorialHandMoveSetting.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "kit/Tutorial/Basic/TutorialHand.h"
#include "kit/Tutorial/StepEffectSetting/TutorialSettingUtils.h"

namespace Tarnel {

// Turns the list of targets into a path of poses and hands it to the shared hand, which does the
// moving. All poses are read up front, before the delay, so the path stays as it was at that
// moment even if the targets move.
engine::Task<void> TutorialHandMoveSetting::Show() {
    if (!TutorialHand::IsInstanceValid()) co_return;
    TutorialHand::MoveParam p;
    p.DurSecond = _durSecond;
    p.IsLoop = _isLoop;
    for (const auto& ref : _lstPoints) {
        const engine::RectTransform* point = ref.Get();
        if (!point) {
            engine::Debug::LogError("TutorialHandMoveSetting " + gameObject()->name() +
                                    " has a missing point");
            // Skipping joins the neighbours: with three points and the middle one missing, the
            // path has two points and a single segment from the first to the third.
            continue;
        }
        TutorialHand::MovePoint m;
        m.ScreenPoint = TutorialSettingUtils::TargetScreenPoint(*point);
        m.EulerAngleZ = TutorialSettingUtils::TargetEulerZ(*point);
        m.LocalScale = TutorialSettingUtils::TargetScale(*point);
        p.LstPoints.push_back(m);
    }
    // Named locals: a coroutine must not build the awaited call's arguments as temporaries.
    const std::optional<TutorialHand::MoveParam> param(std::move(p));
    // The whole seconds become a float here, in a local that lives across the await.
    const float delay = static_cast<float>(_delaySecond);
    co_await TutorialHand::Instance()->ShowMove(param, delay);
}

engine::Task<void> TutorialHandMoveSetting::Hide() {
    if (TutorialHand::IsInstanceValid()) TutorialHand::Instance()->Hide();
    co_return;
}

}  // namespace Tarnel
