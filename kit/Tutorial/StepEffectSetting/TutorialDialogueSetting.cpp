// TutorialDialogueSetting: its two sides, which complete at once.
#include "kit/Tutorial/StepEffectSetting/TutorialDialogueSetting.h"

namespace Tarnel {

engine::Task<void> TutorialDialogueSetting::Show() {
    co_return;
}

engine::Task<void> TutorialDialogueSetting::Hide() {
    co_return;
}

}  // namespace Tarnel
