// Tooltip content of a title, a message and a button.
#include "kit/Util/UI/UITooltip/UITooltipMessage.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "kit/Util/UI/UITooltip/UITooltip.h"

namespace Tarnel {

namespace {
// Shows a title, message and button text taken from a Param, and keeps a copy so that OnClick can
// close the tooltip and then run the stored callback.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}
void CloseTooltip() {
    if (UITooltip::IsInstanceValid())
        if (auto* tip = UITooltip::Instance()) tip->OnBtnOverlayClick();
}
}  // namespace

void UITooltipMessage::Show(const std::any& param) {
    gameObject()->SetActive(true);
    const auto* p = std::any_cast<Param>(&param);
    if (!p) {
        // Drops the earlier parameter, so its callback cannot run from this content.
        _param.reset();
        engine::Debug::LogError("Param is null");
        return;
    }
    _param = *p;
    SetLabel(_tmpTitle, p->Title);
    SetLabel(_tmpMessage, p->Message);
    SetLabel(_tmpButtonText, p->ButtonText);
}

void UITooltipMessage::OnClick() {
    // Comes before the callback, which may itself open a tooltip.
    CloseTooltip();
    if (_param && _param->OnClick) _param->OnClick();
}

}  // namespace Tarnel
