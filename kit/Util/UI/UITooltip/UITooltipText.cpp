// Tooltip content of one plain text.
#include "kit/Util/UI/UITooltip/UITooltipText.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace Tarnel {

namespace {
// Puts a string from an untyped parameter into a single label, and clears the label when the type
// does not fit.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}
}  // namespace

void UITooltipText::Show(const std::any& param) {
    gameObject()->SetActive(true);
    // The match is on the exact stored type; a string literal put in a std::any is held as const
    // char*.
    if (const auto* s = std::any_cast<std::string>(&param)) {
        SetLabel(_txt, *s);
    } else if (const auto* c = std::any_cast<const char*>(&param); c && *c) {
        SetLabel(_txt, *c);
    } else {
        engine::Debug::LogError("Param is not a string");
        SetLabel(_txt, "");
    }
}

}  // namespace Tarnel
