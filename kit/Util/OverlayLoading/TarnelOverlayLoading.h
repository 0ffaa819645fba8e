// The full-screen loading overlay of a scene change: a background, a progress bar and its
// percentage, faded in and out as a whole.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "kit/Util/OverlayLoading/TarnelOverlayLoadingBackground.h"

namespace Tarnel {

class TarnelOverlayLoading : public engine::Behaviour {
  public:
    TarnelOverlayLoading() = default;
    TarnelOverlayLoading(const TarnelOverlayLoading&) = default;

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Transform> _bgContainer;
    engine::Ref<engine::Slider> _sliderLoad;
    engine::Ref<engine::Text> _txtPercent;
    float _tweenDuration = 0.2f;
    engine::Ref<TarnelOverlayLoadingBackground> _defaultBackgorund;
    engine::Ref<TarnelOverlayLoadingBackground> _curBackground;
    std::vector<engine::Ref<TarnelOverlayLoadingBackground>> _lstRandomizedBackgrounds;
    bool IsShowing = false;
    engine::Tween _tweener;

    // Nothing while showing. Otherwise shows bg (a random one when null) and fades in over
    // _tweenDuration (instant: at once). A background from elsewhere is adopted: moved under
    // _bgContainer to fill it, and destroyed when the overlay has hidden.
    void Show(bool instant, TarnelOverlayLoadingBackground* bg);
    // Nothing unless showing. Fades out (instant: at once), then deactivates the overlay and puts
    // the default background back in place of an adopted one.
    void Hide(bool instant);
    // The bar at percent / 100 and the label "<percent>%"; shows the bar again.
    void SetPercent(int percent);
    // A fraction: rounded up to a whole percent (float noise below 0.0001 percent is ignored, so
    // 0.9 x 0.1 shows 9%).
    void SetPercent(float value);
    void EnableSlider(bool value);
    // Uniformly one of _lstRandomizedBackgrounds; null when there is none.
    TarnelOverlayLoadingBackground* RandomBackground() const;

    void OnDisable() override;

  private:
    bool IsOneOff(const TarnelOverlayLoadingBackground* bg) const;
    void EndHide();
};

}  // namespace Tarnel
