// Placing, scaling in and out, and filling one tooltip placement.
#include "kit/Util/UI/UITooltip/UITooltipPosition.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/UI/Scripts/Utils/RectTransformExtension.h"
#include "kit/Util/UI/UITooltip/UITooltipContent.h"

namespace Tarnel {

// Places one tooltip frame and animates its scale. Show sizes, positions and reveals it before
// scaling in, AttachContent then fits a content to the sized slot, and Hide scales out before
// hiding. All of them share _tweener, so a new animation first kills the running one.
void UITooltipPosition::Show(const UITooltipPosSetting& setting) {
    // A scale-out left running would hide the newly opened placement when it completes.
    _tweener.Kill();
    if (auto* slot = _rTransContent.Get()) Orvik::RectTransformExtensions::SetSize(slot, setting.Size);
    if (auto* bg = _objBackground.Get()) bg->SetActive(setting.EnableBg);
    auto* rt = _rTrans.Get();
    if (rt) {
        auto* parent = engine::RectTransform::Of(rt->parent());
        const engine::Camera* cam = _canvas ? _canvas->worldCamera() : nullptr;
        // Stays at the origin when there is no parent rectangle to convert the point into.
        engine::Vector2 local{0, 0};
        if (parent)
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, setting.ScreenPoint, cam,
                                                                             local);
        rt->SetAnchoredPosition(local);
    }
    if (auto* t = _zunToggle.Get()) t->Show();
    if (rt) {
        // Reset on each Show, so reopening halfway through a scale-out starts from _fromScale
        // again.
        rt->SetLocalScale({_fromScale, _fromScale, 1});
        _tweener = engine::ScaleTo(rt, _toScale, _duration);
    }
}

void UITooltipPosition::Hide() {
    _tweener.Kill();
    auto* rt = _rTrans.Get();
    // With no rectangle to scale, there is no completion to wait for, so it hides at once.
    if (!rt) {
        if (auto* t = _zunToggle.Get()) t->SetVisible(false);
        return;
    }
    // The lambda holds a Ref and checks it, since the toggle may be destroyed before the tween
    // ends.
    engine::Ref<Orvik::ZunToggle> toggle = _zunToggle;
    _tweener = engine::ScaleTo(rt, _fromScale, _duration).OnComplete([toggle] {
        if (auto* t = toggle.Get()) t->SetVisible(false);
    });
}

void UITooltipPosition::AttachContent(UITooltipContent* content) {
    auto* slot = _rTransContent.Get();
    auto* rt = content ? content->RTrans() : nullptr;
    if (!slot || !rt) return;
    rt->SetParent(slot, false);
    rt->SetLocalScale({1, 1, 1});
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetAnchoredPosition({0, 0});
    Orvik::RectTransformExtensions::SetSize(rt, slot->size());
}

void UITooltipPosition::OnDisable() {
    _tweener.Kill();
}

}  // namespace Tarnel
