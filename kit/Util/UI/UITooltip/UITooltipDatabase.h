// The tooltip content templates, found by their object's name.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "kit/Util/UI/UITooltip/UITooltipContent.h"

namespace Tarnel {

class UITooltipDatabase {
  public:
    std::vector<engine::Ref<UITooltipContent>> _lstContents;

    // The first live template whose object name equals name exactly; null otherwise.
    UITooltipContent* GetContent(std::string_view name) const;
};

}  // namespace Tarnel
