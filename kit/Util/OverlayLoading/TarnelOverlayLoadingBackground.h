// One background of the loading overlay.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

class TarnelOverlayLoadingBackground : public engine::Behaviour {
  public:
    TarnelOverlayLoadingBackground() = default;
    TarnelOverlayLoadingBackground(const TarnelOverlayLoadingBackground&) = default;

    engine::Ref<engine::RectTransform> RTrans;

    // Activate and deactivate this background's object.
    virtual void Show();
    virtual void Hide();
};

}  // namespace Tarnel
