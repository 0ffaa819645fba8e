// UIZunTabFullEffect: applies a tab's normal or disabled look, list by list.
#include "framework/UI/Scripts/UITab/UIZunTabFullEffect.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvik {

// Gives a tab its normal or disabled look from five lists of records. Enable and Disable call
// Apply, which passes one flag to each record; true picks the normal values, false those of the
// selected tab. Records with no target do nothing.
void ImageEffect::SetIsNormal(bool v) const {
    if (auto* img = Img.Get()) img->SetColor(v ? NormalColor : DisableColor);
}

void ImageSpriteEffect::SetIsNormal(bool v) const {
    if (auto* img = Img.Get()) img->SetSprite(v ? NormalSprite : DisableSprite);
}

void TextEffect::SetIsNormal(bool v) const {
    engine::Color c = v ? NormalColor : DisableColor;
    // Lbl takes precedence: TxtTypeset gets the colour only when Lbl is not set.
    if (auto* l = Lbl.Get())
        l->SetColor(c);
    else if (auto* t = TxtTypeset.Get())
        t->SetColor(c);
    if (auto* o = Outline.Get()) o->SetOutlineColor(v ? OutNormalColor : OutDisableColor);
    // The flag is inverted: v false, the selected tab, turns the TxtTypeset object on.
    if (IsDisableText)
        if (auto* t = TxtTypeset.Get()) t->gameObject()->SetActive(!v);
}

void RectTranformEffect::SetIsNormal(bool v) const {
    auto* rt = RectTrans.Get();
    if (!rt) return;
    rt->SetAnchoredPosition(v ? LocalPosNormal : LocalPosDiable);
    rt->SetLocalScale(v ? ScaleNormal : ScaleDisable);
    rt->SetLocalEulerAngles(v ? LocalEulerAngelNormal : LocalEulerAngelDisable);
    if (IsResize) {
        // The size changes over 0.2 s, so both callbacks test the Ref in case the rect is
        // destroyed meanwhile.
        engine::Ref<engine::RectTransform> r(rt);
        engine::Tweens::To([r] { return r ? r->sizeDelta() : engine::Vector2{}; },
                           [r](engine::Vector2 s) {
                               if (r) r->SetSizeDelta(s);
                           },
                           v ? SizeEnable : SizeDisableble, 0.2f, rt);
    }
}

void ActiveEffect::SetIsNormal(bool v) const {
    if (auto* o = Obj.Get()) o->SetActive(v ? NormalActive : DisableActive);
}

// Active flags go last, so for an object also switched by IsDisableText the _lstActives record
// decides.
void UIZunTabFullEffect::Apply(bool normal) const {
    for (const auto& e : _lstImgs) e.SetIsNormal(normal);
    for (const auto& e : _lstSpriteImgs) e.SetIsNormal(normal);
    for (const auto& e : _lstTxts) e.SetIsNormal(normal);
    for (const auto& e : _lstRectTrans) e.SetIsNormal(normal);
    for (const auto& e : _lstActives) e.SetIsNormal(normal);
}

}  // namespace Orvik
