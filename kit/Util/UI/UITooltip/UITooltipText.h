// Tooltip content of one plain text.
#pragma once

#include "engine/ui/Text.h"
#include "kit/Util/UI/UITooltip/UITooltipContent.h"

namespace Tarnel {

class UITooltipText : public UITooltipContent {
  public:
    UITooltipText() = default;
    UITooltipText(const UITooltipText&) = default;

    engine::Ref<engine::Text> _txt;

    // param: a std::string (or a C string). Another type logs "Param is not a string" and clears
    // the label.
    void Show(const std::any& param) override;
};

}  // namespace Tarnel
