// Lookup of tooltip content templates by name.
#include "kit/Util/UI/UITooltip/UITooltipDatabase.h"

#include "engine/core/GameObject.h"

namespace Tarnel {

UITooltipContent* UITooltipDatabase::GetContent(std::string_view name) const {
    for (const auto& c : _lstContents)
        if (auto* t = c.Get(); t && t->gameObject()->name() == name) return t;
    return nullptr;
}

}  // namespace Tarnel
