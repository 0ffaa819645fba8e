// Base of a tooltip's content: a panel filled from an untyped parameter.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel {

class UITooltipContent : public engine::Behaviour {
  public:
    UITooltipContent() = default;
    UITooltipContent(const UITooltipContent&) = default;

    engine::Ref<engine::RectTransform> _rTrans;

    engine::RectTransform* RTrans() const { return _rTrans.Get(); }
    // Activates the content and fills it; a parameter of the wrong type logs an error.
    virtual void Show(const std::any& param) = 0;
};

}  // namespace Tarnel
