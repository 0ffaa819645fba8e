// TutorialSettingUtils: screen points, rotations and scales of the settings' targets.
#include "kit/Tutorial/StepEffectSetting/TutorialSettingUtils.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/UI/Scripts/UIPopup/UIManager.h"

namespace Tarnel {

// Reads a target's pose for the settings that place something on it. The point comes from the
// world position, so parents' transforms count, while rotation and scale are local and leave the
// parents out: a target at scale 1 under a parent at scale 2 still reports 1.
engine::Vector2 TutorialSettingUtils::TargetScreenPoint(const engine::RectTransform& target) {
    const engine::Camera* cam =
        Orvik::UIManager::IsInstanceValid() ? Orvik::UIManager::Instance()->UICamera.Get() : nullptr;
    return engine::RectTransformUtility::WorldToScreenPoint(cam, target.position());
}

float TutorialSettingUtils::TargetEulerZ(const engine::RectTransform& target) {
    return target.localEulerAngles().z;
}

engine::Vector2 TutorialSettingUtils::TargetScale(const engine::RectTransform& target) {
    const engine::Vector3 s = target.localScale();
    return {s.x, s.y};
}

}  // namespace Tarnel
