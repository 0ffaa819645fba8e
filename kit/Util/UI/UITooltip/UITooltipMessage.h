// Tooltip content of a title, a message and a button.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "kit/Util/UI/UITooltip/UITooltipContent.h"

namespace Tarnel {

class UITooltipMessage : public UITooltipContent {
  public:
    struct Param {
        std::string Title;
        std::string Message;
        std::string ButtonText;
        std::function<void()> OnClick;
    };

    UITooltipMessage() = default;
    UITooltipMessage(const UITooltipMessage&) = default;

    engine::Ref<engine::Text> _tmpTitle;
    engine::Ref<engine::Text> _tmpMessage;
    engine::Ref<engine::Text> _tmpButtonText;
    std::optional<Param> _param;

    // param: a UITooltipMessage::Param. Another type logs "Param is null" and keeps none.
    void Show(const std::any& param) override;
    // Bound to the button: closes the tooltip, then runs the parameter's OnClick when set.
    void OnClick();
};

}  // namespace Tarnel
