// Opening and closing the tooltip, and its content instances by name.
#include "kit/Util/UI/UITooltip/UITooltip.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "framework/Utils/ZunUtils.h"

namespace Tarnel {

// Coordinates one overlay, a list of placements and a cache of content instances. Start hides the
// placements. Show picks a placement, gets the content by name, fills it and hands it to the
// placement, while a click on the overlay starts the closing.
void UITooltip::Start() {
    for (auto& p : _lstPos)
        if (auto* pos = p.Get()) pos->gameObject()->SetActive(false);
}

void UITooltip::Show(Position pos, const PosSetting& setting, const std::string& contentType,
                     const std::any& message) {
    const int index = static_cast<int>(pos);
    UITooltipPosition* placement = index >= 0 && index < static_cast<int>(_lstPos.size())
                                       ? _lstPos[static_cast<size_t>(index)].Get()
                                       : nullptr;
    // Checked before any state changes, so a bad position leaves an open tooltip as it was.
    if (!placement) {
        engine::Debug::LogError("Not found tooltip position " + std::to_string(index));
        return;
    }
    // The same content may come back from GetContent below; it is then activated again.
    if (auto* c = _curContent.Get()) c->gameObject()->SetActive(false);
    _curPosition = placement;
    placement->Show(setting);
    _curContent = GetContent(contentType);
    if (auto* o = _objOverlay.Get()) o->SetActive(true);
    _isActive = true;
    auto* content = _curContent.Get();
    if (!content) {
        engine::Debug::LogError("Not found tooltip content " + contentType);
        return;
    }
    content->gameObject()->SetActive(true);
    // Filled before it is attached, so the content already holds its new text when it is fitted to
    // the slot.
    content->Show(message);
    placement->AttachContent(content);
}

void UITooltip::OnBtnOverlayClick() {
    if (auto* o = _objOverlay.Get()) o->SetActive(false);
    if (auto* p = _curPosition.Get()) {
        p->Hide();
        _isActive = false;
    }
}

UITooltipContent* UITooltip::GetContent(const std::string& name) {
    if (auto it = _dctContent.find(name); it != _dctContent.end()) {
        if (auto* c = it->second.Get()) return c;
        _dctContent.erase(it);  // destroyed since: make it again
    }
    const UITooltipContent* templ = _database.GetContent(name);
    // A miss is not cached, so a template added to the database later is found.
    if (!templ) return nullptr;
    auto* content = Orvik::ZunUtils::InstantiateObject(templ, transform());
    if (content) _dctContent[name] = content;
    return content;
}

}  // namespace Tarnel
