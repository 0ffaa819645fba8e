// A blocking overlay in one of three looks: empty, a loading icon, or a progress bar.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/Utils/ManualSingletonMono.h"
#include "framework/Utils/ObjectToggle/ZunToggle.h"

namespace Tarnel {

class UILoadingOverlay : public Orvik::ManualSingletonMono<UILoadingOverlay> {
  public:
    enum class Option : int { Empty = 0, LoadingIcon = 1, LoadingProcess = 2 };

    UILoadingOverlay() = default;
    UILoadingOverlay(const UILoadingOverlay&) = default;

    // One toggle per look, all in one group.
    engine::Ref<Orvik::ZunToggle> _ztgEmpty;
    engine::Ref<Orvik::ZunToggle> _ztgLoadingIcon;
    engine::Ref<Orvik::ZunToggle> _ztgLoadingProcess;
    // Authored parts of the LoadingProcess look; no code drives them.
    engine::Ref<engine::Slider> _sliderProcess;
    engine::Ref<engine::Text> _txtProcess;
    Option _opt = Option::Empty;

    // Registers and hides.
    void Awake() override;
    // Shows the look of opt through the group (the others hide).
    void Show(Option opt);
    // Hides all three looks directly, without the group.
    void Hide();
};

}  // namespace Tarnel
