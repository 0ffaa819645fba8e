// TutorialOnOffObjectSetting: the off-then-on routine and the hide.
#include "kit/Tutorial/StepEffectSetting/TutorialOnOffObjectSetting.h"

#include "engine/core/GameObject.h"
#include "kit/Tutorial/Basic/TutorialElementUtils.h"

namespace Tarnel {

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& objs, bool active) {
    for (const auto& ref : objs)
        if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

// Takes the list by value: the routine runs on when the setting goes.
engine::Task<void> OnAfter(std::vector<engine::Ref<engine::GameObject>> objs, int milliseconds) {
    co_await TutorialElementUtils::WaitMilliseconds(milliseconds);
    SetAll(objs, true);
}

}  // namespace

engine::Task<void> TutorialOnOffObjectSetting::Show() {
    SetAll(_lstObjs, false);
    if (_delayMilisecond > 0)
        OnAfter(_lstObjs, _delayMilisecond).Forget();
    else
        SetAll(_lstObjs, true);
    co_return;
}

engine::Task<void> TutorialOnOffObjectSetting::Hide() {
    if (_isHide) SetAll(_lstObjs, false);
    co_return;
}

}  // namespace Tarnel
