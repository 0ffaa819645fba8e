// The three tooltip contents: text, text with a button, titled message with a button.
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "kit/Util/UI/UITooltip/UITooltip.h"
#include "kit/Util/UI/UITooltip/UITooltipMessage.h"
#include "kit/Util/UI/UITooltip/UITooltipText.h"
#include "kit/Util/UI/UITooltip/UITooltipTextButton.h"

namespace Tarnel {

namespace {
// Fills the tooltip contents from a std::any and handles their buttons. Each Show activates the
// object first, then unpacks the parameter into labels. The two button contents keep a copy of
// their parameter, which OnClick uses after closing the tooltip through the UITooltip singleton.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (auto* t = label.Get()) t->SetText(text);
}
void CloseTooltip() {
    if (UITooltip::IsInstanceValid())
        if (auto* tip = UITooltip::Instance()) tip->OnBtnOverlayClick();
}
}  // namespace

void UITooltipText::Show(const std::any& param) {
    gameObject()->SetActive(true);
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, which lets
    // the next type be tried.
    if (const auto* s = std::any_cast<std::string>(&param)) {
        SetLabel(_txt, *s);
    } else if (const auto* c = std::any_cast<const char*>(&param); c && *c) {
        SetLabel(_txt, *c);
    } else {
        engine::Debug::LogError("Param is not a string");
        SetLabel(_txt, "");
    }
}

void UITooltipTextButton::Show(const std::any& param) {
    gameObject()->SetActive(true);
    const auto* p = std::any_cast<Param>(&param);
    if (!p) {
        // Without the reset, a click would run the callback of the previous successful Show.
        _param.reset();
        engine::Debug::LogError("Param is null");
        return;
    }
    // Copied because the click comes later, when the caller's std::any may be gone.
    _param = *p;
    SetLabel(_tmpMessage, p->Message);
    SetLabel(_tmpButtonText, p->ButtonText);
}

void UITooltipTextButton::OnClick() {
    // Closing first lets the callback open another tooltip without this click closing it.
    CloseTooltip();
    if (_param && _param->OnClick) _param->OnClick();
}

void UITooltipMessage::Show(const std::any& param) {
    gameObject()->SetActive(true);
    const auto* p = std::any_cast<Param>(&param);
    if (!p) {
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
    CloseTooltip();
    if (_param && _param->OnClick) _param->OnClick();
}

}  // namespace Tarnel
